// The tower draw list: each row of the draw table stands in it as often as its chance, in shuffled order, and an
// index past its end reads its first entry.
#include "battle/BattleWorld.h"
#include "battle/MGTowerGacha.h"

#include <algorithm>

namespace wg::test {
namespace {

struct TowerDrawTest : ::testing::Test, BattleWorld {
    void drawRow(const std::string& name, int chance) {
        TowerGatchaDt r;
        r.RowKey = r.Name = name;
        r.Chance = chance;
        row(r);
    }
};

TEST_F(TowerDrawTest, EachTowerStandsAsOftenAsItsChance) {
    drawRow("RedCannon1", 3);
    drawRow("BlueFrost1", 1);
    load();
    MGTowerGacha draw;
    const auto& list = draw.randomTowerShuffleList;
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(std::count(list.begin(), list.end(), "RedCannon1"), 3);
    EXPECT_EQ(std::count(list.begin(), list.end(), "BlueFrost1"), 1);
    EXPECT_EQ(draw.shuffleCount, 0);

    const ePrefabs first = parseEnum<ePrefabs>(list[0]).value();
    EXPECT_EQ(draw.GetRandomTowerShuffleList(4), first); // past the end: the first again
    EXPECT_EQ(draw.eTowerKind, first);
    EXPECT_EQ(draw.GetRandomTowerShuffleList(-1), first);
}

} // namespace
} // namespace wg::test
