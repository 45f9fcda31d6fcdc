// The small records of the player state: star grades from kind names, item ratings and slot types by number,
// and the level-up price formula with its worked figure.

#include "gamedata/player/records/Item.h"
#include "gamedata/player/records/LevelUpCost.h"
#include "gamedata/player/records/TowerData.h"
#include "gamedata/tables/DBLoader.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A name without a digit at its end, such as Paladin, gives grade 0.
TEST(PlayerRecords, AStarGradeIsTheLastDigitOfTheKindsName) {
    EXPECT_EQ(starGradeOf(ePrefabs::RedCannon1), 1);
    EXPECT_EQ(starGradeOf(ePrefabs::BlueFrost2), 2);
    EXPECT_EQ(starGradeOf(ePrefabs::PurpleGuard3), 3);
    EXPECT_EQ(starGradeOf(ePrefabs::Paladin), 0);
}

// The limit applies on reading: a stored 7 comes back as 4, while 4 and below pass unchanged.
TEST(PlayerRecords, RatingsAboveUniqueReadAsUnique) {
    Item item;
    for (auto [stored, read] : {std::pair{7, 4}, {4, 4}, {2, 2}, {0, 0}}) {
        item._rating = stored;
        EXPECT_EQ(enumValue(item.GetRating()), read) << stored;
    }
}

TEST(PlayerRecords, AnItemsSlotTypeFollowsFromItsNumber) {
    // The cases sit on the edges of the number ranges: 10023 is still a weapon and 10024 is
    // nothing, 59999 is still a gem and 60000 is nothing.
    const std::pair<std::int32_t, eEquipment> cases[] = {
        {0, eEquipment::Res},        {6, eEquipment::Res},
        {7, eEquipment::None},       {-1, eEquipment::None},
        {10001, eEquipment::Weapon}, {10023, eEquipment::Weapon},
        {10024, eEquipment::None},   {20020, eEquipment::Armory},
        {20021, eEquipment::None},   {30025, eEquipment::Accessories},
        {30026, eEquipment::None},   {50001, eEquipment::Gem},
        {59999, eEquipment::Gem},    {60000, eEquipment::None},
    };
    for (auto [number, type] : cases) EXPECT_EQ(equipmentTypeOf(number), type) << number;
}

// The figures follow first + increase x shape[0] x t, with q = level / 10 in whole numbers and t =
// q x q / shape[1] + q. Level 1 has q = 0 and so costs just the first price.
TEST(PlayerRecords, TheLevelUpPriceBendsEveryTenLevels) {
    UpgradeDt curve;
    curve.CostFirst = 100;
    curve.CostIncrease = 10;
    const float shape[] = {1.5f, 4};
    EXPECT_EQ(levelUpCost(curve, shape, 1), 100);
    EXPECT_EQ(levelUpCost(curve, shape, 25), 145); // q = 2, t = 4 / 4 + 2 = 3, 100 + 15 x 3
    EXPECT_EQ(levelUpCost(curve, shape, 10), 119); // q = 1, t = 1.25: 118.75 rounds up
    const float quarter[] = {0.25f, 1};            // at level 10: t = 2, so the price is 100 + increase / 2
    curve.CostIncrease = 1;
    // Halves round to the even number, not always up: an increase of 1 gives 100.5 and so 100, an
    // increase of 3 gives 101.5 and so 102.
    EXPECT_EQ(levelUpCost(curve, quarter, 10), 100) << "100.5 goes to the even neighbour";
    curve.CostIncrease = 3;
    EXPECT_EQ(levelUpCost(curve, quarter, 10), 102) << "101.5 goes to the even neighbour";
    EXPECT_EQ(levelUpCost(curve, quarter, 2'000'000'000), std::numeric_limits<std::int32_t>::max())
        << "a price past 32 bits saturates";
}

} // namespace
