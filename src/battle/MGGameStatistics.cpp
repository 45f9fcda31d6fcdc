/*
 * Pays out for enemy deaths in batches: sendMessage only queues, and update hands the queue to
 * checkMsgs, which takes each Team2 death through its drop, the kill count and the test for the
 * end of the wave, in that order. Bonus pickups come last, because they need the final size of the
 * batch. Drops write straight into the player's lists in UserItemData and are saved at once
 * through foundSaved. Global::genWPObj is defined here too and works on the same pickup count that
 * initData clears.
 */
#include "battle/MGGameStatistics.h"

#include "battle/DropRules.h"
#include "battle/MGGame.h"
#include "battle/MGStage.h"
#include "battle/MGTeam.h"
#include "battle/MGWave.h"
#include "battle/MonGetItem.h"
#include "battle/ui/UIRootGame.h"
#include "foundation/Environments.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/UtilRandom.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UtilStorage.h"
#include "gamedata/tables/DBLoader.h"
#include "units/core/CONEntity.h"
#include "units/core/MGPool.h"
#include "units/pickups/CONWp.h"

#include "engine/scene/Object.h"

namespace {

constexpr std::string_view kMonster = "Monster", kBoss = "Boss", kChamp = "Champ";
constexpr std::int32_t kNewMark = 1;
constexpr std::int32_t kFoundRating = 1; // a dropped jewel is of the plain rating
constexpr std::int32_t kBossBoxShown = 2;

MGGame* statisticsGame() { return GameSceneClass::_gMGGame.get(); }
std::int32_t currentWave() { return UserData::_myWaveData.idx; }

// The unit type of a kind's row ("Monster", "Boss", "Champ"); empty for a kind without one.
std::string typeOf(ePrefabs kind) {
    // The dictionary is asked first; a kind that is missing there, or has a null row, is looked up
    // in the table by its enum name. An empty result matches none of the three types, so such a
    // unit drops nothing but still counts as a kill.
    auto found = Global::_charBasicDtDic.find(kind);
    if (found != Global::_charBasicDtDic.end() && found->second) return found->second->Type;
    RowRef<CharacterBasicDt> row = DBLoader::GetCharacterBasicData(enumName(kind));
    return row ? row->Type : std::string();
}

} // namespace

void MGGameStatistics::sendMessage(const sGSD& msg) { _msgQueue.push_back(msg); }

// Deaths still queued are discarded, so they cannot count towards the next wave.
// _killSameTimeCount and _senderList need no reset here: checkMsgs clears both at the start of a
// pass.
void MGGameStatistics::initData() {
    _userTeamKillCount = 0;
    _nowWpCount = 0;
    _msgQueue.clear();
}

void MGGameStatistics::update() {
    if (!_msgQueue.empty()) checkMsgs();
}

void MGGameStatistics::checkMsgs() {
    _killSameTimeCount = 0;
    _senderList.clear();
    while (!_msgQueue.empty()) {
        // The message leaves the queue before it is handled, so handling may queue further deaths;
        // the loop takes those in the same pass, and they count as simultaneous too.
        sGSD msg = std::move(_msgQueue.front());
        _msgQueue.pop_front();
        handle(msg);
    }
    checkWP();
}

void MGGameStatistics::handle(const sGSD& msg) {
    if (msg._msg != eMsg::CharacterDeath || msg._senderTeam != eTeam::Team2) return;
    CONEntity* unit = msg._senderEn.get();
    dropFor(msg, unit);
    countKill(unit);
    checkWaveEnd();
}

void MGGameStatistics::dropFor(const sGSD& msg, CONEntity* unit) {
    const std::string type = typeOf(msg._senderObj);
    // The champion's boxes come before the champion mode return, since that return shuts off the
    // jewel and boss drops for the whole mode.
    if (type == kChamp) champBoxDrop(unit);
    if (Global::_bDuringChampMode) return;
    if (type == kMonster) gemDrop(unit);
    if (type == kBoss) bossBoxDrop(unit);
}

void MGGameStatistics::countKill(CONEntity* unit) {
    ++_userTeamKillCount;
    ++_killSameTimeCount;
    // A unit that is already gone counts at the last stored point. The first kill of a pass fixes
    // _stPos, from which checkWP lays the bonus pickups.
    const wg::Vec3 where = unit ? unit->position() : _stPos;
    if (_senderList.empty()) _stPos = where;
    if (DropRules::killLeavesPickup(_userTeamKillCount) && unit) Global::genWPObj(where);
    _senderList.emplace_back(unit);
}

// The kill that reaches the wave's total wins it; the stage manager ignores every later defeat message.
void MGGameStatistics::checkWaveEnd() {
    MGGame* match = statisticsGame();
    if (!match || Global::_bDuringChampMode || !match->_gWaveManager || !match->_gStageManager) return;
    // With monMaxNumInWave at 30 the 30th kill passes this test. defeatMessage then sets
    // _bDefeatCheckDone, so a 31st kill stops here and the win is paid once.
    if (_userTeamKillCount < match->_gWaveManager->monMaxNumInWave || match->_gStageManager->_bDefeatCheckDone) return;
    match->_gStageManager->defeatMessage(eTeam::Team2);
    if (match->_gTeamManager) match->_gTeamManager->killDefeatedTeam(eTeam::Team2);
}

void MGGameStatistics::checkWP() {
    if (_killSameTimeCount == 0) return;
    std::int32_t bonus = DropRules::bonusWp(DBLoader::bonusWPDts(), _killSameTimeCount);
    // Pickup i lies i steps towards negative x from _stPos: a bonus of 3 puts them at x, x - step
    // and x - 2 steps.
    for (std::int32_t i = 0; i < bonus; ++i)
        Global::genWPObj(_stPos - wg::Vec3{DropRules::kBonusPickupStep * static_cast<float>(i), 0, 0});
}

// The shared pickup call lives beside the count it keeps, so that the lower layer need not know the statistics.
void Global::genWPObj(wg::Vec3 position) {
    MGGameStatistics& self = MGGameStatistics::instance();
    MGPool* pool = GameSceneClass::_gMGPool.get();
    // At the cap, or without a pool, no pickup appears and the count stays as it is, so
    // _nowWpCount rises only for pickups that were created.
    if (self._nowWpCount >= Environments::MAX_WP_COUNT || !pool) return;
    CONEntity& pickup = pool->createObj(ePrefabs::WpObj, position - wg::Vec3{0, MGGameStatistics::kPickupDrop, 0});
    if (auto* wp = dynamic_cast<CONWp*>(&pickup)) wp->setTimer();
    ++self._nowWpCount;
}

// ---- drops ----

void MGGameStatistics::gemDrop(CONEntity* unit) {
    if (!DropRules::gemDrops(DBLoader::etcValues().MonGemRate, DropRules::drawGemChance())) return;
    const GemBoxDt* row = DropRules::gemRowFor(DBLoader::gemBoxDts(), currentWave());
    std::int32_t gem = row ? DropRules::pickGem(row->GemNo) : 0;
    if (gem == 0) return;
    std::vector<Item>& gems = UserItemData::_myGemList;
    // Two storage extensions give 20 + 25 x 2 = 70 places: the 70th jewel still fits, the 71st
    // only brings the notice.
    const std::int32_t slots = kGemStorageBase + kGemStoragePage * UserItemData::_gemStorageCnt;
    auto capacity = static_cast<std::size_t>(slots);
    if (gems.size() >= capacity) return storageFull(true);
    Item found;
    found._iNo = gem;
    found._rating = kFoundRating;
    found._slotIdx = Util::GetItemSlotNo(gems);
    found._newIcon = true;
    found._unknown = false;
    gems.push_back(found);
    showFind(unit, gem, 1);
    UserItemData::_newGem = kNewMark;
    if (UIRootGame* screen = GameSceneClass::_gGameUiRoot.get()) screen->_gemCnt += 1;
    foundSaved();
}

void MGGameStatistics::bossBoxDrop(CONEntity* unit) {
    if (UserItemData::_myItemBoxList.size() >= static_cast<std::size_t>(Util::GetBoxStorageCnt()))
        return storageFull(false);
    auto [first, second] = DropRules::bossBoxes(DBLoader::bossBoxDts(), currentWave());
    // Without a box row for the wave there is nothing to drop: a box of number 0 is no box at all.
    if (first == 0 && second == 0) return;
    // Either number may be 0 on its own; addBoxes skips it.
    addBoxes(first, 1);
    addBoxes(second, 1);
    showFind(unit, second, kBossBoxShown);
    UserItemData::_newBox = kNewMark;
    foundSaved();
}

void MGGameStatistics::champBoxDrop(CONEntity* unit) {
    const ChampWaveDt* champ = UserData::_selectChampData.get();
    if (!champ) return;
    const std::int32_t count = champ->DropBoxEa;
    const auto boxes = static_cast<std::int64_t>(UserItemData::_myItemBoxList.size());
    // All or nothing: with 10 places and 3 boxes to give, 7 held boxes pass (7 + 3 - 1 = 9), while
    // 8 reach 10 and the whole drop is refused.
    if (boxes + count - 1 >= Util::GetBoxStorageCnt()) return storageFull(false);
    std::int32_t box = kDefaultChampBox;
    std::int32_t drawn = Util::GetRandomRange(champ->DropBoxRate);
    // The draw is an index into DropBoxList; one outside the list, negative or too large, leaves
    // the default box.
    if (drawn >= 0 && static_cast<std::size_t>(drawn) < champ->DropBoxList.size())
        box = champ->DropBoxList[static_cast<std::size_t>(drawn)];
    addBoxes(box, count);
    showFind(unit, box, count);
    UserItemData::_newBox = kNewMark;
    foundSaved();
}

void MGGameStatistics::addBoxes(std::int32_t boxNo, std::int32_t count) {
    if (boxNo == 0) return;
    for (std::int32_t i = 0; i < count; ++i) {
        Item box;
        box._iNo = boxNo;
        box._newIcon = true;
        // The size before the push is the index this box is about to take.
        box._idx = static_cast<std::int32_t>(UserItemData::_myItemBoxList.size());
        UserItemData::_myItemBoxList.push_back(box);
        UserItemData::_waveGetItem.push_back(box);
    }
}

void MGGameStatistics::showFind(CONEntity* unit, std::int32_t iNo, std::int32_t cnt) {
    MGPool* pool = GameSceneClass::_gMGPool.get();
    // Only the popup needs the pool and the unit. The find is already in the player's list by now,
    // so returning early loses nothing.
    if (!pool || !unit) return;
    CONEntity& popup = pool->createObj(ePrefabs::MonGetItem, unit->position());
    popup.object().setLocalScale({1, 1});
    if (auto* shown = dynamic_cast<MonGetItem*>(&popup)) shown->GetItem(iNo, cnt);
}

// The notice shows once per kind since the last start button; what does not fit is lost.
void MGGameStatistics::storageFull(bool gem) {
    UIRootGame* screen = GameSceneClass::_gGameUiRoot.get();
    if (!screen) return;
    // Jewels and boxes have separate flags, so a full jewel storage does not silence the notice
    // for boxes.
    bool& shown = gem ? screen->_maxGem : screen->_maxBox;
    if (shown) return;
    shown = true;
    screen->OnStorageMaxPopup();
}

// A find is saved in the frame it is made, and the battle screen's counters follow it.
void MGGameStatistics::foundSaved() {
    // The drops call this last, after the list, the new mark and the screen's jewel count have
    // changed, so that the save and the refreshed text include them.
    UserItemData::SaveData();
    if (UIRootGame* screen = GameSceneClass::_gGameUiRoot.get()) screen->UpdateText();
}
