/*
 * Loads and saves stage progress and stamina, and spends stamina and keys against their refill
 * timers. Init reads the store, fills defaults, brings older stage lists up to size and then saves
 * the result. Keys live in UserItemData, so the key methods change and save that class's state
 * instead of this one's.
 */
#include "gamedata/player/UserStageData.h"

#include "engine/core/Numbers.h"
#include "foundation/Util.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/tables/DBLoader.h"

#include <algorithm>

namespace {

using P = PlayerPrefEx;

// Stands in _staminaEndTime for no scheduled refill, unlike 0, which Init takes as a time never
// set.
constexpr std::int32_t kNoRefill = -1;
// Saves of the time when the map had fifty stages get the other hundred.
constexpr std::size_t kOldStageCount = 50;
// Star boxes that an old version of the game recorded by mistake.
constexpr std::int32_t kWrongStarBoxes[] = {108, 109};

// Removes the first match only; a value that is absent leaves the list as it was.
void removeOne(std::vector<std::int32_t>& list, std::int32_t value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

std::int32_t refillAt(std::int32_t period) { return wg::saturatingAdd(Util::GetUnixTime(), period); }

// Appends numbers from first through kStageCount inclusive, so the caller must pass the number
// that follows the list's last stage.
void addStages(std::vector<StageData>& list, std::int32_t first) {
    for (std::int32_t idx = first; idx <= UserStageData::kStageCount; ++idx) {
        StageData stage;
        stage.InitData(idx, false, false);
        list.push_back(stage);
    }
}

} // namespace

void UserStageData::Init() {
    _selectStage.reset();
    _staminaEndTime = P::getInt("_staminaEndTime");
    _mapInfoPopup = P::getInt("_mapInfoPopup");
    _bossSelectDiff = P::getInt("_bossSelectDiff");
    _bossSelectIdx = P::getInt("_bossSelectIdx");
    if (_bossSelectIdx == 0) _bossSelectIdx = 1;
    _newIcon = P::getInt("_newIcon");
    _champNewIcon = P::getInt("_champNewIcon");
    _selectDiff = P::getInt("_selectDiff");

    _ifIdx = P::getInt("_ifIdx");
    _ifBsetIdx = P::getInt("_ifBsetIdx");
    if (_ifBsetIdx == 0) {
        _ifBsetIdx = _ifIdx;
        P::setInt("_ifBsetIdx", _ifBsetIdx);
    }
    _bestStageIdx = P::getInt("_bestStageIdx");
    if (_bestStageIdx == 0) _bestStageIdx = 1;
    _ifReward = P::getInt("_ifReward");
    _mapTutorial = P::getInt("_mapTutorial");
    if (_ifIdx == 0) {
        _ifIdx = 1;
        P::setInt("_ifIdx", _ifIdx);
    }

    const EtcStageDt& stamina = DBLoader::etcStage();
    _staminaMax = stamina.BaseStamina;
    _staminaReloadTime = stamina.TimeStamina;
    _staminaCnt = P::getInt("_staminaCnt");
    // A time of 0 starts a first full period from now.
    if (_staminaEndTime == 0) {
        _staminaEndTime = refillAt(_staminaReloadTime);
        P::setInt("_staminaEndTime", _staminaEndTime);
    }
    // Needs the count and maximum loaded above: stamina below the maximum with no refill scheduled
    // gets a new timer.
    if (_staminaEndTime == kNoRefill && _staminaCnt < _staminaMax) _staminaEndTime = refillAt(_staminaReloadTime);

    _stageDataList = P::getList<StageData>("_stageDataList");
    // An empty list marks a new player, who gets full stamina and the complete stage list, so the
    // extension below then finds nothing to add.
    if (_stageDataList.empty()) {
        _staminaCnt = _staminaMax;
        addStages(_stageDataList, 1);
    }
    // A list of 50 stages continues with number 51.
    if (_stageDataList.size() <= kOldStageCount)
        addStages(_stageDataList, static_cast<std::int32_t>(kOldStageCount) + 1);

    _starBugCheck = P::getInt("_starBugCheck");
    _starReward = P::getList<std::int32_t>("_starReward");
    // The flag makes this removal happen once; the shortened list itself reaches the store through
    // SaveData at the end.
    if (_starBugCheck == 0) {
        for (std::int32_t box : kWrongStarBoxes) removeOne(_starReward, box);
        _starBugCheck = 1;
        P::setInt("_starBugCheck", _starBugCheck);
    }
    _champClearList = P::getList<std::int32_t>("_champClearList");
    SaveData();
}

void UserStageData::SaveData() {
    P::setList("_starReward", _starReward);
    P::setList("_champClearList", _champClearList);
    P::setList("_stageDataList", _stageDataList);
    P::setInt("_staminaEndTime", _staminaEndTime);
    P::setInt("_staminaCnt", _staminaCnt);
    P::setInt("_newIcon", _newIcon);
    P::setInt("_champNewIcon", _champNewIcon);
    P::setInt("_ifIdx", _ifIdx);
    P::setInt("_ifBsetIdx", _ifBsetIdx);
    P::setInt("_bestStageIdx", _bestStageIdx);
    P::setInt("_ifReward", _ifReward);
    P::setInt("_mapTutorial", _mapTutorial);
    P::setInt("_bossSelectDiff", _bossSelectDiff);
    P::setInt("_bossSelectIdx", _bossSelectIdx);
    P::setInt("_selectDiff", _selectDiff);
    P::setInt("_mapInfoPopup", _mapInfoPopup);
}

// The pointer leads into the vector, so adding or removing stages can invalidate it; an unknown
// number gives null.
StageData* UserStageData::GetStageData(std::int32_t idx) {
    for (StageData& stage : _stageDataList)
        if (stage._idx == idx) return &stage;
    return nullptr;
}

// start is a list position, not a stage number: 0 begins at the first stage. A negative start
// shortens the window, so -10 skips the ten positions before the list.
std::int32_t UserStageData::GetClearStarCnt(std::int32_t start) {
    // Positions past the list's end count as not cleared, whatever start a caller passes.
    std::int32_t cleared = 0;
    for (std::int32_t p = std::max(start, 0); p < start + kStagesPerDifficulty; ++p) {
        if (static_cast<std::size_t>(p) >= _stageDataList.size()) break;
        if (_stageDataList[static_cast<std::size_t>(p)]._clear) ++cleared;
    }
    return cleared;
}

// The sum may exceed _staminaMax, and the refill time stays untouched.
void UserStageData::AddStamina(std::int32_t cnt) {
    _staminaCnt = wg::saturatingAdd(_staminaCnt, cnt);
    SaveData();
}

// Too little stamina changes nothing and reports nothing, so callers check the count beforehand.
void UserStageData::UseStamina(std::int32_t cnt) {
    if (_staminaCnt < cnt) return;
    // The timer starts only when spending crosses from full to below full. With a maximum of 30,
    // going from 30 to 25 starts it, while 25 to 20 keeps the one already running. The test needs
    // the count before the subtraction.
    if (_staminaCnt >= _staminaMax && _staminaCnt - cnt < _staminaMax) _staminaEndTime = refillAt(_staminaReloadTime);
    _staminaCnt -= cnt;
    SaveData();
}

void UserStageData::AddKey(std::int32_t cnt) {
    UserItemData::_keyCnt = wg::saturatingAdd(UserItemData::_keyCnt, cnt);
    UserItemData::SaveData();
}

// Follows the same rule as UseStamina, with the upgraded key capacity as the limit. With capacity
// 10 and 12 keys, spending 1 leaves 11 and no new timer; spending 3 leaves 9 and starts one.
void UserStageData::UseKey(std::int32_t cnt) {
    std::int32_t& keys = UserItemData::_keyCnt;
    if (keys < cnt) return;
    std::int32_t capacity = UserItemData::GetKeyMaxCnt();
    if (keys >= capacity && keys - cnt < capacity)
        UserItemData::_keyEndTime = refillAt(DBLoader::etcValues().KeyCoolTime);
    keys -= cnt;
    UserItemData::SaveData();
}
