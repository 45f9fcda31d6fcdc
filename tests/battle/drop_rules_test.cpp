// What fallen enemies leave: the jewel chance and row, a boss's boxes, the extra pickups for several kills at
// once, and the pickup of every tenth kill.
#include "battle/DropRules.h"
#include "gamedata/tables/UnitRecords.h"
#include "gamedata/tables/WaveRecords.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// An end of -1 marks a row with no last wave. Fields not set here keep the record's defaults.
GemBoxDt gemRow(std::int32_t start, std::int32_t end, std::vector<std::int32_t> gems) {
    GemBoxDt r;
    r.WaveStart = start;
    r.WaveEnd = end;
    r.GemNo = std::move(gems);
    return r;
}

BossBoxDt bossRow(std::int32_t start, std::int32_t end, std::int32_t box1, std::int32_t box2) {
    BossBoxDt r;
    r.WaveStart = start;
    r.WaveEnd = end;
    r.BoxNo1 = box1;
    r.BoxNo2 = box2;
    return r;
}

BonusWPDt bonusRow(std::int32_t from, std::int32_t to, std::int32_t wp) {
    BonusWPDt r;
    r.CountFrom = from;
    r.CountTo = to;
    r.BounsWP = wp;
    return r;
}

// The chance times ten is the highest winning draw: a chance of 5 wins on draws 1 to 50 and loses
// on 51.
TEST(DropRules, JewelChanceIsInTenthsOfAPercent) {
    EXPECT_TRUE(DropRules::gemDrops(5, 1));
    EXPECT_TRUE(DropRules::gemDrops(5, 50));
    EXPECT_FALSE(DropRules::gemDrops(5, 51));
    // The fixed seed makes every run repeat the same draws. The loop checks only the bounds, both
    // of which are allowed values.
    wg::Random::seed(7);
    for (int i = 0; i < 2000; ++i) {
        std::int32_t draw = DropRules::drawGemChance();
        ASSERT_GE(draw, 1);
        ASSERT_LE(draw, DropRules::kGemDrawMax);
    }
}

TEST(DropRules, TheLastJewelRowCoversEveryWaveFromItsStart) {
    const std::vector<GemBoxDt> rows = {gemRow(1, 10, {101, 102, 103}), gemRow(11, -1, {201, 202})};
    // Comparing addresses shows that the result points into the caller's vector, so the rows must
    // outlive it. A wave before the first row, or an empty table, gives null.
    EXPECT_EQ(DropRules::gemRowFor(rows, 5), &rows[0]);
    EXPECT_EQ(DropRules::gemRowFor(rows, 12), &rows[1]);
    EXPECT_EQ(DropRules::gemRowFor(rows, 5000), &rows[1]);
    EXPECT_EQ(DropRules::gemRowFor(rows, 0), nullptr);
    EXPECT_EQ(DropRules::gemRowFor({}, 3), nullptr);
    // All entries but the last are drawn: wave 5 gives 101 or 102, wave 12 always 201.
    wg::Random::seed(11);
    std::set<std::int32_t> early, late;
    for (int i = 0; i < 200; ++i) {
        early.insert(DropRules::pickGem(rows[0].GemNo));
        late.insert(DropRules::pickGem(rows[1].GemNo));
    }
    // Comparing whole sets also proves that 103 and 202, the last entries, never came up in 200
    // draws.
    EXPECT_EQ(early, (std::set<std::int32_t>{101, 102}));
    EXPECT_EQ(late, (std::set<std::int32_t>{201}));
    // A lone entry is the exception: it is returned although it is also the last. An empty list
    // gives 0.
    EXPECT_EQ(DropRules::pickGem({301}), 301);
    EXPECT_EQ(DropRules::pickGem({}), 0);
}

TEST(DropRules, BossBoxesComeFromTheWavesRowOrTheOpenEndedOne) {
    const std::vector<BossBoxDt> rows = {bossRow(1, 10, 1, 2), bossRow(11, 20, 3, 4), bossRow(21, -1, 5, 6)};
    EXPECT_EQ(DropRules::bossBoxes(rows, 25), std::make_pair(5, 6));
    EXPECT_EQ(DropRules::bossBoxes(rows, 11), std::make_pair(3, 4));
    EXPECT_EQ(DropRules::bossBoxes(rows, 1), std::make_pair(1, 2));
    // Wave 11 lies past the only row, and no open-ended row catches it, so both box numbers are 0.
    EXPECT_EQ(DropRules::bossBoxes({bossRow(1, 10, 1, 2)}, 11), std::make_pair(0, 0));
}

TEST(DropRules, BonusPickupsForSeveralKillsTakeTheLastMatchingRow) {
    const std::vector<BonusWPDt> rows = {bonusRow(3, 5, 2), bonusRow(5, 7, 3), bonusRow(8, 999, 4)};
    EXPECT_EQ(DropRules::bonusWp(rows, 1), 0);
    EXPECT_EQ(DropRules::bonusWp(rows, 3), 2);
    // Five kills stand in both of the first two rows; the later one wins, giving 3 and not 2.
    EXPECT_EQ(DropRules::bonusWp(rows, 5), 3);
    // This table has no open end, so 1000 kills, just past 999, earn nothing.
    EXPECT_EQ(DropRules::bonusWp(rows, 1000), 0);
}

TEST(DropRules, EveryTenthKillLeavesAPickup) {
    for (std::int32_t kills : {10, 20, 30, 1000}) EXPECT_TRUE(DropRules::killLeavesPickup(kills)) << kills;
    // Zero is also a multiple of ten, so a bare remainder test would wrongly leave a pickup before
    // the first kill.
    for (std::int32_t kills : {0, 1, 9, 11, 19}) EXPECT_FALSE(DropRules::killLeavesPickup(kills)) << kills;
}

} // namespace
