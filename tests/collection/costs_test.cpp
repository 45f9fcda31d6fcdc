// The prices of levels and enhancement: one level, ten and a hundred at once, the enhancement curve with the lab,
// which curve and column each kind takes, and prices too large for 32 bits.
#include "collection/UpgradeCosts.h"

#include "gamedata/tables/EconomyRecords.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();

UpgradeDt curve(std::int32_t first, std::int32_t increase) {
    UpgradeDt row;
    row.CostFirst = first;
    row.CostIncrease = increase;
    return row;
}

TEST(UpgradeCosts, LevelPricesOneTenAndAHundredAtATime) {
    const UpgradeDt c = curve(100, 20);
    const float shape[] = {1.5f, 4};
    struct Case {
        std::int32_t level, count, price;
    };
    const Case cases[] = {
        {1, 1, 100},      {9, 1, 100}, // below level 10 a level costs the first cost
        {10, 1, 138},                  // 100 + 30 x 1.25 = 137.5, to the even neighbour
        {25, 1, 190},                  // q = 2: 100 + 30 x (4 / 4 + 2)
        {1, 10, 1900},                 // 10 x 100 + 45 x 20
        {7, 10, 3100},                 // 10 x 100 + 20 x (10 x 7 + 35)
        {1, 100, 109000},              // 100 x 100 + 4950 x 20
        {7, 100, 121000},              // 100 x 100 + 20 x (6 + 7 + ... + 105)
    };
    for (const Case& k : cases) {
        std::int32_t got = k.count == 1 ? levelUpCost(c, shape, k.level) : bulkLevelCost(c, k.level, k.count);
        EXPECT_EQ(got, k.price) << k.count << " from level " << k.level;
    }
}

TEST(UpgradeCosts, EnhancementRoundsEvenThenTheLabRoundsUp) {
    const float shape[] = {1.5f, 4, 1.5f, 2};
    EXPECT_EQ(enhanceCost(20, 10, shape, 0, 1), 20);
    EXPECT_EQ(enhanceCost(20, 10, shape, 10, 1), 42) << "20 + 15 x 1.5 = 42.5 goes to the even neighbour";
    EXPECT_EQ(enhanceCost(20, 10, shape, 25, 1), 80);
    float lab = labFactor(0.05f, 2);
    EXPECT_GT(static_cast<double>(lab), 1.1) << "the factor is taken in single precision";
    EXPECT_EQ(enhanceCost(110, 0, shape, 0, lab), 122) << "110 x 1.10000002 is rounded up";
    EXPECT_EQ(enhanceCost(110, 0, shape, 0, labFactor(0.05f, 0)), 110);
}

TEST(UpgradeCosts, PricesTooLargeFor32BitsStayAtTheLargest) {
    EXPECT_EQ(bulkLevelCost(curve(100, 100'000'000), 1, kBulkHundred), kMaxInt); // 4950 steps of the increase
    EXPECT_EQ(bulkLevelCost(curve(kMaxInt / 50, 0), 1, kBulkHundred), kMaxInt);  // a hundred first costs
}

TEST(UpgradeCosts, EachKindHasItsCurveAndEnhancementColumn) {
    struct Case {
        ePrefabs kind;
        std::optional<int> row, column;
    };
    const Case cases[] = {
        {ePrefabs::Castle, 0, 0},
        {ePrefabs::MinionHumanBow, 1, 1},
        {ePrefabs::MinionHumanSword, 2, 2},
        {ePrefabs::MinionHumanBomb, 3, 3}, // within the towers' numbers, yet a troop
        {ePrefabs::MinionCatapult, 4, 4},
        {ePrefabs::Paladin, 5, 5},
        {ePrefabs::FireMage, 5, 5},
        {ePrefabs::RedCannon1, 6, std::nullopt}, // a tower's column follows its star grade
        {ePrefabs::UILevelUp, std::nullopt, std::nullopt},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(costRowOf(k.kind), k.row) << enumName(k.kind);
        EXPECT_EQ(enhanceIndexOf(k.kind), k.column) << enumName(k.kind);
    }
    const std::pair<std::int32_t, int> grades[] = {{1, 6}, {2, 7}, {3, 8}, {0, 0}, {4, 0}};
    for (auto [grade, column] : grades) EXPECT_EQ(towerEnhanceIndex(grade), column) << "grade " << grade;
}

TEST(UpgradeCosts, AStockOfExactlyThePriceAffordsIt) {
    EXPECT_TRUE(affords(190, 190));
    EXPECT_FALSE(affords(189.5, 190));
}

} // namespace
