/*
 * Computes storage sizes, free item slots, stat ranges and stage limits from the player's static
 * state and the data tables. GetStorageMaxCheck and GetNextStageRimitIdx only gather that state
 * and pass it to storageFullBits and nextStageLimit, which hold the actual rules. Nothing here
 * changes the player's state.
 */
#include "gamedata/player/UtilStorage.h"

#include "gamedata/player/UserData.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/player/records/Item.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/wallet/Wallet.h"

#include "engine/core/Numbers.h"

#include <bitset>

namespace {

// List positions, one below the stage number, since position p holds stage p + 1.
constexpr std::size_t kStage50 = 49, kStage100 = 99;

} // namespace

// With a base of 50, 3 extensions and a size of 10 this gives 80. Both steps saturate, so extreme
// counts stop at the integer limit instead of wrapping to a negative capacity.
std::int32_t Util::GetBoxStorageCnt() {
    std::int32_t extension = wg::saturatingMul(UserItemData::_boxStorageUpCnt, DBLoader::etcValues().BoxUpCnt);
    return wg::saturatingAdd(UserItemData::_boxStorageCnt, extension);
}

// With a capacity of 100, wood 100 and jewels 40 give 2; both at 100 give 3.
std::int32_t Util::storageFullBits(std::int32_t wood, std::int32_t jewel, std::int32_t capacity) {
    return (wood >= capacity ? 2 : 0) | (jewel >= capacity ? 1 : 0);
}

// The capacity is the wallet's, so that "full" here is exactly when the wallet starts refusing wood and jewels.
std::int32_t Util::GetStorageMaxCheck() {
    return storageFullBits(UserData::_myWood, UserData::_myJewel, Wallet::storageCapacity());
}

// Slots 0, 1 and 3 in use give 2. Duplicate slots mark the same bit, and numbers outside the range
// are skipped, since setting such a bit would throw.
std::int32_t Util::GetItemSlotNo(const std::vector<Item>& items) {
    std::bitset<kItemSlotCount> used;
    for (const Item& item : items)
        if (item._slotIdx >= 0 && item._slotIdx < kItemSlotCount) used.set(static_cast<std::size_t>(item._slotIdx));
    for (std::size_t slot = 0; slot < used.size(); ++slot)
        if (!used.test(slot)) return static_cast<std::int32_t>(slot);
    return 0;
}

// Switches on the raw rating, not on Item::GetRating, so a rating above Unique gives an empty
// range instead of Unique's.
std::vector<float> Util::GetItemEqStatRange(const Item& item) {
    RowRef<EquipmentDt> row = DBLoader::GetEquipmentData(item._iNo);
    if (!row) return {};
    switch (static_cast<eRating>(item._rating)) {
    case eRating::Normal:
        return row->StatRangeNormal;
    case eRating::Magic:
        return row->StatRangeMagic;
    case eRating::Rare:
        return row->StatRangeRare;
    case eRating::Unique:
        return row->StatRangeUnique;
    }
    return {};
}

// Stage 50 is tested first, so clear100 has no effect without clear50. A list too short for the
// pick gives 0.
std::int32_t Util::nextStageLimit(const std::vector<std::int32_t>& limits, bool clear50, bool clear100) {
    std::size_t pick = !clear50 ? 0 : !clear100 ? 1 : 2;
    return pick < limits.size() ? limits[pick] : 0;
}

std::int32_t Util::GetNextStageRimitIdx() {
    // The size tests let a list shorter than 50 or 100 stages count as not cleared.
    const auto& stages = UserStageData::_stageDataList;
    bool clear50 = stages.size() > kStage50 && stages[kStage50]._clear;
    bool clear100 = stages.size() > kStage100 && stages[kStage100]._clear;
    return nextStageLimit(DBLoader::etcValues().RimitList, clear50, clear100);
}
