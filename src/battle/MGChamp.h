#pragma once
// The register of the enemy champions on the field, made empty with every match manager. It keeps them by
// side and by kind and side, grows the champions' own WP while champion mode runs, pays for and starts a
// champion skill, and heals every champion of a side. A fallen champion stays registered until the next
// lobby build.
#include "foundation/GameEnums.h"
#include "foundation/Prefabs.h"

#include "engine/core/Handle.h"

#include <map>
#include <utility>
#include <vector>

class CONChamp;

class MGChamp final : public wg::Tracked {
public:
    using ChampList = std::vector<wg::Weak<CONChamp>>;
    static constexpr float kBaseOffset = 3.5f; // in front of the monsters' castle, where `setChampToBase` puts them

    MGChamp();

    // Registers a champion of Team2 once per kind, and loads its skill's numbers.
    void addChampDicList(ePrefabs inChamp, CONChamp& champEn);
    // The match manager's frame step: the champions' WP grows while champion mode runs.
    void frameStep();
    void generateWP();
    // Pays the champion's skill price from its side's WP and starts its skill; the caller compared the WP.
    void pushedChamp(ePrefabs inChamp, eTeam inTeam);
    // Starts the champion's skill without paying.
    void useSkill(CONChamp& champ);
    CONChamp* getChamp(ePrefabs kind, eTeam team) const;
    bool isChampAlive(ePrefabs kind, eTeam team) const { return getChamp(kind, team) != nullptr; }
    void champDead(CONChamp& champ, eTeam team);
    const ChampList& getChampList(eTeam team) const;
    int getChampCount(eTeam team) const { return static_cast<int>(getChampList(team).size()); }
    float getChampSKillCoolTime(ePrefabs kind, eTeam team) const;
    float getChampSkillCoolRate(ePrefabs kind, eTeam team) const;
    float getChampHpRate(ePrefabs kind, eTeam team) const;
    bool getChampSkillAble(ePrefabs kind, eTeam team) const;
    // Whether any champion of Team2 gets a skill ready; the side asked about is not read.
    bool isSkillReadyChamp(eTeam team) const;
    void healAllChamp(eTeam inTeam, float percent);
    void setChampToBase();
    // Whether the champion casts a skill that catches.
    static bool bSkip(const CONChamp& champ);

    std::map<eTeam, ChampList> _conChampList;
    std::map<std::pair<ePrefabs, eTeam>, wg::Weak<CONChamp>> _conChampDic;
};
