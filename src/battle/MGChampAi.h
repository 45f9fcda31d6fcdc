#pragma once
// The enemy's "player" in champion mode: an endless run of random actions, Skill or Wait, that decides when a
// champion whose skill is ready really uses it, and spreads the skills over the champions. A Skill action waits
// until its champion can release its skill and the champions' WP pays for it; a Wait lets the WP cross three
// whole numbers and starts the spreading afresh. The one instance sits on the game manager and registers
// itself as it is created.
#include "foundation/EnumNames.h"
#include "foundation/Prefabs.h"

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

class CONChamp;

enum class eChampAiAction : std::int32_t { None = -1, Skill = 0, Wait = 1, Count = 2 };
inline constexpr EnumEntry<eChampAiAction> kChampAiActionNames[] = {{eChampAiAction::None, "None"},
                                                                    {eChampAiAction::Skill, "Skill"},
                                                                    {eChampAiAction::Wait, "Wait"},
                                                                    {eChampAiAction::Count, "Count"}};
constexpr EnumInfo<eChampAiAction> enumInfo(eChampAiAction) { return {"eChampAiAction", kChampAiActionNames}; }

class MGChampAi final : public wg::Component {
public:
    static constexpr int kBatch = 10;          // actions queued at a time
    static constexpr float kWaitCrossings = 3; // whole numbers of WP that a Wait lets pass

    // A new run for a champion match: nothing queued, counted or chosen.
    void StartAi();
    // Takes the next action (queuing a new batch when none is left) and starts its routine.
    void act();
    void selectSkillChamp();
    // The gauge of a Wait that starts with `wp` of `maxWp`: the whole numbers the WP must still cross.
    static float waitGauge(float wp, float maxWp);

    std::deque<eChampAiAction> _myActQueue;
    std::map<ePrefabs, std::int32_t> _champSkillCnt;
    std::vector<wg::Weak<CONChamp>> _selectedChampList;
    std::vector<wg::Weak<CONChamp>> _champList;
    wg::Weak<CONChamp> _selectedChamp;

protected:
    void awake() override;

    wg::Routine Skill();
    wg::Routine Wait();

private:
    std::int32_t countOf(ePrefabs kind) const;
};
