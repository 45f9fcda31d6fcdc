#pragma once
// The enumerations of items: an item's rating and its slot type. (The champion difficulties, `eDifficulty`, live
// with the balance tables that name them.)
#include "foundation/EnumNames.h"

#include <cstdint>

enum class eRating : std::int32_t { Normal = 1, Magic = 2, Rare = 3, Unique = 4 };
inline constexpr EnumEntry<eRating> kRatingNames[] = {
    {eRating::Normal, "Normal"}, {eRating::Magic, "Magic"}, {eRating::Rare, "Rare"}, {eRating::Unique, "Unique"}};
constexpr EnumInfo<eRating> enumInfo(eRating) { return {"eRating", kRatingNames}; }

// Value 1 is unused; the item numbers of the balance data map onto the others.
enum class eEquipment : std::int32_t { None = -1, Weapon = 0, Armory = 2, Accessories = 3, Gem = 4, Res = 5 };
inline constexpr EnumEntry<eEquipment> kEquipmentNames[] = {
    {eEquipment::None, "None"},     {eEquipment::Weapon, "Weapon"},
    {eEquipment::Armory, "Armory"}, {eEquipment::Accessories, "Accessories"},
    {eEquipment::Gem, "Gem"},       {eEquipment::Res, "Res"}};
constexpr EnumInfo<eEquipment> enumInfo(eEquipment) { return {"eEquipment", kEquipmentNames}; }
