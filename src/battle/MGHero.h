#pragma once
// The heroes on the field, by side and by kind; the player's wonder points (WP), which grow during a match and
// pay for skills; the summon cool-downs shown for fallen heroes; and the hero searches that skills use. The
// registration follows the unit on the field: a hero taken off by the deck screen leaves it, and the unit that
// comes back in its place is registered instead.
#include "foundation/GameEnums.h"
#include "foundation/Prefabs.h"

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <array>
#include <map>
#include <utility>
#include <vector>

class CONEntity;
class CONHero;

// One summon cool-down slot; a free slot has no side and no kind.
struct HeroCoolDown {
    eTeam _team = eTeam::None;
    ePrefabs _heroKind = ePrefabs::None;
    float _coolTime = 0;
    bool free() const { return _heroKind == ePrefabs::None; }
};

class MGHero final : public wg::Tracked {
public:
    static constexpr std::size_t kCoolDownSlots = 10;
    static constexpr float kTownManaSpeedStep = 0.1f; // per mana-speed town upgrade
    static constexpr float kBaseReturnOffset = 3.5f;  // where heroes stand in front of their castle between waves

    using HeroList = std::vector<wg::Weak<CONHero>>;

    // Empty lists for both sides, and a summon cool-down for every hero the player owns.
    MGHero();

    // A hero of the deck, created for Team1, registered and returned (null when the kind is not a hero).
    CONHero* createHeroInLobby(ePrefabs kind, int deckNum);
    // Registers a hero of the player's side; a unit that replaces a parked one of its kind takes its place.
    void addHeroDicList(ePrefabs kind, CONHero& hero);
    // The deck screen took the hero off the field: it leaves the registration, without a cool-down.
    void removeHeroFromField(ePrefabs kind, eTeam team);
    // A dead hero's body is gone: it leaves the registration and its summon cool-down starts.
    void heroDead(CONHero& hero, eTeam team);
    // The skill button or the automatic skill: pays the WP and readies the skill, when the hero can use it.
    void pushedHero(ePrefabs kind, eTeam team);
    void sendPushed(ePrefabs kind);

    // The frame step of the match manager, only while a match runs.
    void frameStep();
    // WP(Team1) += frame time x rate x (1 + 0.1 x mana-speed upgrades + item bonus), within 0 .. max.
    void generateWP();
    static float wpGrowth(float seconds, float ratePerSecond, int manaSpeedUpgrades, float itemManaSpeed);
    void summonCoolDown();
    void addCoolDown(eTeam team, ePrefabs kind, float seconds);
    void setHerosToBase(eTeam team);
    // Moves the side's heroes from their lobby places to where a match starts them.
    void setHerosToSpawn(eTeam team);

    CONHero* getHero(ePrefabs kind, eTeam team) const;
    int getHeroCount(eTeam team) const;
    const HeroList& getHeroList(eTeam team) const;
    float getHeroSummonCoolTime(ePrefabs kind, eTeam team) const;
    float getHeroSKillCoolTime(ePrefabs kind, eTeam team) const;
    float getHeroSkillCoolRate(ePrefabs kind, eTeam team) const;
    float getHeroHpRate(ePrefabs kind, eTeam team) const;
    bool getHeroSkillAble(ePrefabs kind, eTeam team) const;
    bool isSkillReadyHero(eTeam team) const;

    // Skill searches (horizontal distance by position, strict range; only heroes standing on the field side of
    // their castle, not catching, not dead). Without such a hero the two single searches answer the castle of
    // side `opp` when it is in range and alive.
    CONEntity* findOneHero(eTeam opp, float range, wg::Vec3 pos) const;
    CONEntity* findSingleTargetNearHeroLowHP(eTeam opp, float range, wg::Vec3 pos) const;
    int findAllHeroInRange(eTeam opp, float range, wg::Vec3 pos, std::vector<wg::Weak<CONEntity>>& out) const;

    std::map<eTeam, HeroList> _conHeroList;
    std::map<std::pair<ePrefabs, eTeam>, wg::Weak<CONHero>> _conHeroDic;
    std::array<HeroCoolDown, kCoolDownSlots> _coolDownList{};

private:
    void unregister(ePrefabs kind, eTeam team);
    CONEntity* castleInRange(eTeam opp, float range, wg::Vec3 pos) const;
};
