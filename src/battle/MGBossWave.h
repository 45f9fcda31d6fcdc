#pragma once
// The spawner of champion mode. In place of the numbered waves it brings the selected champion onto the field
// once and registers it, then sends a group of monsters from the champion row's lists every interval, going
// round the lists for as long as champion mode lasts. The champion's summon booster shortens the interval.
#include "foundation/BattleEnums.h"

#include "engine/core/Handle.h"

#include <cstdint>
#include <string>

class CONChamp;

class MGBossWave final : public wg::Tracked {
public:
    static constexpr float kIdleDelay = 1;      // the timer's value outside champion mode
    static constexpr float kBoostedTerm = 0.4f; // seconds between groups while the summon booster runs
    static constexpr float kChampionY = 3.5f;

    // The row's groups from the start, the first one a whole interval away.
    void setDefaultChampWaveData();
    // The match manager's frame step.
    void processWaveData();
    // `monNum` units of the kind named `monName` on the monsters' side; a champion is kept and put in place.
    void generateMonster(std::int32_t monNum, const std::string& monName, std::int32_t lv, std::int32_t enhaceLv,
                         eMonType eType);

    bool _bossSpwanDone = false;
    bool _groupDone = false;
    bool _waveDone = false;
    std::int32_t monGroupMaxCount = 0;
    std::int32_t monGroupCurIdx = 0;
    std::int32_t monSpwanNum = 0;
    float _groupDelayTimer = kIdleDelay;
    wg::Weak<CONChamp> _champEn;

private:
    void spawnChampion();
    void spawnGroup();
};
