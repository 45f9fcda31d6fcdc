/*
 * Decides what a stage costs, opens and pays, working directly on the player's stored records and
 * the balance tables. A match passes through in two halves: startStage spends the stamina and
 * leaves the stage in `_selectStage`, and recordStageWin takes it out again, marks the clear and
 * pays. Claims are split the same way: the `Claim` functions only answer whether a reward fits,
 * and the `take` functions change the lists and save without asking again, so callers must check
 * first.
 */
#include "lobby/stages/StageRules.h"

#include "lobby/stages/StageLooks.h"

#include "foundation/Global.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/player/UtilStorage.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/tables/ItemRecords.h"
#include "gamedata/tables/WaveRecords.h"
#include "gamedata/wallet/CurrencyChange.h"

#include <algorithm>

namespace stages {

namespace {

// Positions of the four amounts in a stage row's reward lists.
constexpr std::size_t kGold = 0, kRes = 1, kStones = 2, kExp = 3;
// Each storage page holds this many pieces or jewels, on top of the base.
constexpr std::int32_t kPerStoragePage = 25, kStorageBase = 20;

// Free places left: 2 pages with 60 held give 2 * 25 + 20 - 60 = 10. The result goes negative when
// more is held than fits, which is why the count is cast to a signed type first.
std::int32_t room(std::int32_t pages, std::size_t held) {
    return pages * kPerStoragePage + kStorageBase - static_cast<std::int32_t>(held);
}

// The currency bar redraws what the wallet holds; without one (a test, a screen change) the rules alone pay.
void pay(const StageAmounts& amounts) {
    // The one `res` amount is passed twice, once as wood and once as jewels.
    currency::addGoldWoodJewel(amounts.gold, amounts.res, amounts.res);
    currency::addEnhanceStone(amounts.stones);
    if (amounts.exp != 0) UserData::UpdateTalExp(amounts.exp);
}

} // namespace

std::int32_t stageCost(std::int32_t diff) {
    return entryOf(DBLoader::etcStage().NeedStageStamina, difficultyIndex(diff));
}

bool isCleared(std::int32_t stage) {
    const StageData* record = UserStageData::GetStageData(stage);
    return record && record->_clear;
}

bool difficultyOpen(std::int32_t diff) {
    if (diff == kHard) return isCleared(kHardGate);
    if (diff == kExpert) return isCleared(kExpertGate);
    return true;
}

StageAmounts shownAmounts(const StageDt& row, bool cleared) {
    const std::vector<std::int32_t>& list = cleared ? row.StageRewardMoney2 : row.StageRewardMoney1;
    return {static_cast<double>(entryOf(list, kGold)), entryOf(list, kRes), entryOf(list, kStones),
            entryOf(list, kExp)};
}

eClaim chestClaim() {
    if (static_cast<std::int32_t>(UserItemData::_myItemBoxList.size()) >= Util::GetBoxStorageCnt())
        return eClaim::BoxListFull;
    return eClaim::None;
}

// The order of the checks decides which reason the player gets when several apply. A box number
// without a table row is refused as NoRoom.
eClaim starBoxClaim(std::int32_t boxNo, bool starsReached) {
    if (!starsReached) return eClaim::TooFewStars;
    if (chestClaim() != eClaim::None) return eClaim::BoxListFull;
    RowRef<ItemBoxDt> box = DBLoader::GetItemBoxData(boxNo);
    if (!box) return eClaim::NoRoom;
    if (room(UserItemData::_itemStorageCnt, UserItemData::_myItemList.size()) < box->ItemCnt ||
        room(UserItemData::_gemStorageCnt, UserItemData::_myGemList.size()) < box->GemCnt)
        return eClaim::NoRoom;
    return eClaim::None;
}

void takeChest(StageData& stage, std::int32_t chestNo) {
    Item chest;
    chest._iNo = chestNo;
    chest._newIcon = true;
    // Taken before the push, so that the index equals the chest's place in the list: with 4 boxes
    // held the new one gets 4.
    chest._idx = static_cast<std::int32_t>(UserItemData::_myItemBoxList.size());
    UserItemData::_myItemBoxList.push_back(chest);
    stage._rewarded = true;
    UserStageData::SaveData();
    UserItemData::SaveData();
}

// Page offset plus box index makes one key for all pages: box 1 of HARD is stored as 50 + 1 = 51,
// that of NORMAL as 1.
bool starBoxTaken(std::int32_t diff, std::int32_t index) {
    const std::vector<std::int32_t>& taken = UserStageData::_starReward;
    return std::find(taken.begin(), taken.end(), diff + index) != taken.end();
}

void takeStarBox(std::int32_t diff, std::int32_t index) {
    if (!starBoxTaken(diff, index)) UserStageData::_starReward.push_back(diff + index);
    UserStageData::SaveData();
    UserItemData::SaveData();
}

bool startStage(std::int32_t stage) {
    const StageData* record = UserStageData::GetStageData(stage);
    const std::int32_t cost = stageCost(UserStageData::_selectDiff);
    // Both refusals come before any change, so a failed start leaves the stamina and the earlier
    // stage choice alone.
    if (!record || UserStageData::_staminaCnt < cost) return false;
    UserStageData::_selectStage = *record;
    UserStageData::UseStamina(cost);
    return true;
}

std::optional<StageAmounts> recordStageWin() {
    if (!UserStageData::_selectStage || Global::_bDuringChampMode) return std::nullopt;
    const std::int32_t stage = UserStageData::_selectStage->_idx;
    // Cleared before the lookups, so the choice is used up even when the record or the row is not
    // found.
    UserStageData::_selectStage.reset();
    StageData* record = UserStageData::GetStageData(stage);
    RowRef<StageDt> row = DBLoader::GetStageData(stage);
    if (!record || !row) return std::nullopt;
    // The amounts are those the detail showed when the match started: the first set on the first clear.
    StageAmounts amounts = shownAmounts(*row, record->_clear);
    // Must stay below the shownAmounts call, which would otherwise pick the second reward set on a
    // first clear.
    record->_clear = true;
    // A replay never lowers the best stage: winning 3 with a best of 12 keeps 12.
    UserStageData::_bestStageIdx = std::max(UserStageData::_bestStageIdx, stage);
    pay(amounts);
    UserStageData::SaveData();
    return amounts;
}

} // namespace stages
