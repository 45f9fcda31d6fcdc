/*
 * Carries a wave from the stored record to monsters on the field. SetNextWaveGroupNum writes the
 * group count and pattern row into UserData::_myWaveData, and InitAutoWaveData builds _waveList
 * from that record, so a new wave needs them in this order. processAutoWaveData then counts down
 * and releases one group at a time to generateMonster, which creates it through the team manager.
 * Neither frame step makes progress unless Global::_bDuringStage is set.
 */
#include "battle/MGWave.h"

#include "battle/MGGame.h"
#include "battle/MGStage.h"
#include "battle/MGTeam.h"
#include "battle/WaveRules.h"
#include "foundation/Environments.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/tables/DBLoader.h"
#include "units/core/CONCharacter.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace {

constexpr float kIdleTimer = 1; // what the spawn timer rests at while no wave spawns

MGGame* waveGame() { return GameSceneClass::_gMGGame.get(); }

float itemSpawnBonus() { return UserItemData::_itemBaseData._itemWaveSpawPercent; }

// The selected stage's enhance level for a stage match; 0 in a champion match or with no stage selected.
std::int32_t stageEnhanceLevel() {
    if (!UserStageData::_selectStage || Global::_bDuringChampMode) return 0;
    RowRef<StageDt> stage = DBLoader::GetStageData(UserStageData::_selectStage->_idx);
    return stage ? stage->EnhanceLv : 0;
}

} // namespace

MGWave::MGWave() {
    std::copy(WaveRules::kSpawnSizes.begin(), WaveRules::kSpawnSizes.end(), _spwanDtList.begin());
    // InitAutoWaveData passes PTRN_MAX_NUM to buildGroups, so it has to be set before the call
    // below.
    PTRN_MAX_NUM = DBLoader::extraValue().BossIdNum;
    InitAutoWaveData();
}

void MGWave::SetNextWaveGroupNum() {
    WaveData& wave = UserData::_myWaveData;
    const WaveRules::Tuning tuning = WaveRules::tuningOf(DBLoader::extraValue());
    _groupAccumNum = static_cast<float>(tuning.groupStart) + tuning.groupBasic * static_cast<float>(wave.idx);
    // The stored count is an input to its own successor, so the result can depend on earlier
    // calls.
    wave.groupMaxCount = WaveRules::groupCount(wave.idx, wave.groupMaxCount, tuning);
    wave.groupPtrnType = WaveRules::patternRow(wave.idx, tuning.bossIdNum);
}

void MGWave::InitAutoWaveData() {
    WaveData& wave = UserData::_myWaveData;
    monMaxNumInWave = 0;
    _waveDone = false;
    _waveTimer = 0;
    _wavePrsIdx = 0;
    _monKindList = WaveRules::activeKinds(DBLoader::autoWaveDts(), wave.idx, wave.monLevel);
    _waveList.clear();
    const std::vector<WavePatternDt>& patterns = DBLoader::wavePtrnDts();
    // A pattern row outside the table leaves the list empty: the error is logged, the monster
    // total is 0 and the first spawn step ends the wave.
    if (wave.groupPtrnType >= 0 && static_cast<std::size_t>(wave.groupPtrnType) < patterns.size()) {
        const std::vector<std::int32_t>& pattern = patterns[static_cast<std::size_t>(wave.groupPtrnType)].PtrnList;
        _waveList = WaveRules::buildGroups(_monKindList, pattern, wave.groupMaxCount, PTRN_MAX_NUM, wave.monSpwanType);
    }
    if (_waveList.empty()) wg::log().error("wave {} has no monster group", wave.idx);
    monMaxNumInWave = WaveRules::monsterTotal(_waveList);
    remainWaveTime = 0;
    remainWaveMaxTime = WaveRules::waveMaxTime(Environments::_WAVE_DELAY_TIME, itemSpawnBonus(), _waveList.size());
}

void MGWave::processWaveTimer() {
    if (!Global::_bDuringStage) return;
    // Counts up, stops at the maximum, and goes on after the last group has spawned.
    remainWaveTime = std::min(remainWaveTime + wg::Time::delta(), remainWaveMaxTime);
}

void MGWave::processAutoWaveData() {
    if (!Global::_bDuringStage || _waveDone) {
        // Holding the timer at 1 makes the first group come a second after the stage starts,
        // unless InitAutoWaveData has set it to 0 in between, which spawns the group on the next
        // running step.
        _waveTimer = kIdleTimer;
        return;
    }
    _waveTimer -= wg::Time::delta();
    if (_waveTimer > 0) return;
    _waveTimer = WaveRules::spawnInterval(Environments::_WAVE_DELAY_TIME, itemSpawnBonus());
    spawnNextGroup();
}

void MGWave::spawnNextGroup() {
    // A wave without groups has nothing to spawn; the content check keeps the shipped waves from that.
    if (static_cast<std::size_t>(_wavePrsIdx) < _waveList.size()) {
        const sGWD& group = _waveList[static_cast<std::size_t>(_wavePrsIdx)];
        generateMonster(group._kind, 0, group._Count, group._monType);
    }
    ++_wavePrsIdx;
    // The flag is set together with the last group: with three groups, the third call moves the
    // index to 3.
    if (static_cast<std::size_t>(_wavePrsIdx) >= _waveList.size()) _waveDone = true;
}

void MGWave::generateMonster(ePrefabs monName, std::int32_t /*level*/, std::int32_t monNum, eMonType ccType) {
    MGGame* match = waveGame();
    if (!match || !match->_gTeamManager) return;
    // Without a stage manager the monsters get level 1.
    const std::int32_t level = match->_gStageManager ? match->_gStageManager->_monAverageLevel : 1;
    for (std::int32_t i = 0; i < monNum; ++i) {
        const std::int32_t enhance = stageEnhanceLevel();
        CONCharacter* monster = match->_gTeamManager->createTeamCharacter(monName, eTeam::Team2);
        if (!monster) continue;
        monster->initChar(level, enhance);
        monster->initMonTypeDt(ccType);
        monster->changeColor(eHitColor::None);
    }
}
