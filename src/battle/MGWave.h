#pragma once
// The stage match's wave: turns the player's current wave number into monster groups (see `WaveRules`) and
// spawns them one group per spawn interval while a stage match runs. Its monster total is what the kills must
// reach to win. Made by the match manager at each lobby build, which builds the stored wave at once so that its
// total is known in the lobby already. Champion matches do not use it.
#include "battle/sGWD.h"

#include "engine/core/Handle.h"

#include <array>
#include <cstdint>
#include <vector>

class MGWave : public wg::Tracked {
public:
    MGWave();

    // The wave's group count and pattern row, into the wave record (a wave start calls it first).
    void SetNextWaveGroupNum();
    // Builds the wave's groups and totals from the wave record.
    void InitAutoWaveData();
    // Frame steps, in this order: the progress the wave timer shows, then the spawner.
    void processWaveTimer();
    void processAutoWaveData();
    // Spawns `monNum` monsters of one kind for the enemy side; `level` is not read (the stage manager's monster
    // level is).
    void generateMonster(ePrefabs monName, std::int32_t level, std::int32_t monNum, eMonType ccType);

    std::vector<sGWD> _monKindList; // the kinds of this wave, with no count
    std::vector<sGWD> _waveList;    // the groups in spawn order
    std::array<std::int32_t, 9> _spwanDtList{};
    std::int32_t PTRN_MAX_NUM = 0;
    float _groupAccumNum = 0;
    float _waveTimer = 0; // seconds to the next group
    std::int32_t _wavePrsIdx = 0;
    bool _waveDone = false;
    std::int32_t monMaxNumInWave = 0;
    float remainWaveTime = 0;
    float remainWaveMaxTime = 0;

private:
    void spawnNextGroup();
};
