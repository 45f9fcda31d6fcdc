/*
 * Looks up an item's row, rating and slot type from its stored numbers.
 */
#include "gamedata/player/records/Item.h"

#include "gamedata/tables/DBLoader.h"

#include <algorithm>

namespace {

struct ItemNumberRange {
    std::int32_t first;
    std::int32_t last;
    eEquipment type;
};

// Both ends are inclusive and the ranges do not overlap, so their order is free. Numbers in the
// gaps, such as 10024, give None, while 0 counts as Res.
constexpr ItemNumberRange kItemNumberRanges[] = {
    {0, 6, eEquipment::Res},
    {10001, 10023, eEquipment::Weapon},
    {20001, 20020, eEquipment::Armory},
    {30001, 30025, eEquipment::Accessories},
    {50001, 59999, eEquipment::Gem},
};

} // namespace

eEquipment equipmentTypeOf(std::int32_t itemNo) {
    for (const ItemNumberRange& range : kItemNumberRanges)
        if (itemNo >= range.first && itemNo <= range.last) return range.type;
    return eEquipment::None;
}

RowRef<ItemDt> Item::GetItemData() const { return DBLoader::GetItemData(_iNo); }

// Only the upper end is capped; a negative rating passes through unchanged.
eRating Item::GetRating() const { return static_cast<eRating>(std::min(_rating, enumValue(eRating::Unique))); }

eEquipment Item::GetEquipmentType() const { return equipmentTypeOf(_iNo); }
