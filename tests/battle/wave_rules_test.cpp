// The make-up of generated waves: group counts, pattern rows, which kinds take part, group sizes, the boss, the
// timing, and that the shipped data gives every early wave monsters.
#include "battle/WaveRules.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/tables/WaveRecords.h"

#include <gtest/gtest.h>

namespace {

AutoWaveDt row(std::int32_t group, std::int32_t start, std::int32_t stream, std::int32_t term, std::string kind,
               std::string race) {
    AutoWaveDt r;
    r.GroupNum = group;
    r.StartNum = start;
    r.StreamNum = stream;
    r.Term = term;
    r.Kind = std::move(kind);
    r.Race = std::move(race);
    return r;
}

sGWD kind(std::int32_t group, std::string race, ePrefabs prefab = ePrefabs::SlimeGreen) {
    return {prefab, std::move(race), eMonType::Normal, group, 7, 0};
}

// Plays waves from..to in a row, carrying the stored count as the wave record does.
std::vector<std::int32_t> counts(const WaveRules::Tuning& tuning, std::int32_t stored, std::int32_t to) {
    std::vector<std::int32_t> out;
    for (std::int32_t wave = 1; wave <= to; ++wave) out.push_back(stored = WaveRules::groupCount(wave, stored, tuning));
    return out;
}

TEST(WaveRules, GroupCountGrowsWithTheWaveAndTheCapLooksAtTheStoredCount) {
    // A new record (or one the return set back to wave 1) stores the starting count.
    std::vector<std::int32_t> slow = counts({3, 0.5f, 10, 10}, 3, 16);
    EXPECT_EQ(slow[0], 3);
    EXPECT_EQ(slow[4], 5); // trunc(3 + 2.5)
    EXPECT_EQ(slow[12], 9);
    EXPECT_EQ(slow[13], 10);
    EXPECT_EQ(slow[15], 10);
    std::vector<std::int32_t> fast = counts({3, 2, 10, 10}, 3, 6);
    EXPECT_EQ(fast[2], 9);
    EXPECT_EQ(fast[3], 11); // the stored 9 is below the maximum, so this wave passes it
    EXPECT_EQ(fast[4], 10);
    EXPECT_EQ(fast[5], 10);
}

TEST(WaveRules, PatternRowIsTheWaveModuloThePatternCount) {
    EXPECT_EQ(WaveRules::patternRow(10, 10), 0);
    EXPECT_EQ(WaveRules::patternRow(20, 10), 0);
    EXPECT_EQ(WaveRules::patternRow(13, 10), 3);
    EXPECT_EQ(WaveRules::patternRow(7, 0), 0); // no pattern rows: no division by zero
}

TEST(WaveRules, RowJoinsAtItsStartAndRecursEveryTermForItsStream) {
    const AutoWaveDt r = row(1, 5, 2, 10, "SlimeGreen", "Slime");
    for (std::int32_t wave : {5, 6, 15, 16, 25, 26}) EXPECT_TRUE(WaveRules::rowActive(r, wave)) << wave;
    for (std::int32_t wave : {1, 4, 7, 10, 14, 17, 24}) EXPECT_FALSE(WaveRules::rowActive(r, wave)) << wave;
    // A term of 0 is bad data: the row plays its stream and never recurs, instead of dividing by zero.
    const AutoWaveDt once = row(1, 5, 2, 0, "SlimeGreen", "Slime");
    EXPECT_TRUE(WaveRules::rowActive(once, 6));
    EXPECT_FALSE(WaveRules::rowActive(once, 15));
}

TEST(WaveRules, ActiveKindsKeepTableOrderAndTheWavesLevel) {
    std::vector<AutoWaveDt> rows = {row(2, 1, 100, 1, "Bat", "Bat"), row(1, 50, 1, 1, "Golem", "Golem"),
                                    row(1, 1, 100, 1, "SlimeGreen", "Slime")};
    std::vector<sGWD> kinds = WaveRules::activeKinds(rows, 3, 7);
    ASSERT_EQ(kinds.size(), 2u);
    EXPECT_EQ(kinds[0], (sGWD{ePrefabs::Bat, "Bat", eMonType::Normal, 2, 7, 0}));
    EXPECT_EQ(kinds[1]._kind, ePrefabs::SlimeGreen);
}

TEST(WaveRules, GroupSizesFollowTheCursorExceptGolemsAndBats) {
    EXPECT_EQ(WaveRules::groupSize(kind(1, "Slime"), 1), 5);
    EXPECT_EQ(WaveRules::groupSize(kind(1, "Slime"), 9), 4);
    EXPECT_EQ(WaveRules::groupSize(kind(1, "Golem"), 3), 1);
    EXPECT_EQ(WaveRules::groupSize(kind(1, "Bat"), 3), 8);
    EXPECT_EQ(WaveRules::groupSize(kind(1, "Slime"), 0), 5); // a damaged cursor reads as the first size
    EXPECT_EQ(WaveRules::nextCursor(9), 1);
    EXPECT_EQ(WaveRules::nextCursor(4), 5);
}

TEST(WaveRules, GroupsFollowThePatternThenTheBossComesLast) {
    std::vector<sGWD> kinds = {kind(1, "Slime"), kind(2, "Golem", ePrefabs::Golem), kind(10, "Slime")};
    std::int32_t cursor = 9;
    // Group number 3 has no kind: skipped without moving the cursor.
    std::vector<sGWD> groups = WaveRules::buildGroups(kinds, {1, 3, 2}, 3, 10, cursor);
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0]._Count, 4); // cursor 9
    EXPECT_EQ(groups[1]._Count, 1); // the Golem, which still moves the cursor on
    EXPECT_EQ(groups[2]._Count, 4); // cursor 2
    EXPECT_EQ(groups[3], (sGWD{ePrefabs::SlimeGreen, "Slime", eMonType::Boss, 10, 7, 1}));
    EXPECT_EQ(cursor, 3);
    EXPECT_EQ(WaveRules::monsterTotal(groups), 10);
}

TEST(WaveRules, NoBossWithoutABossKindAndNoGroupsWithoutAMatchingKind) {
    std::vector<sGWD> kinds = {kind(1, "Slime"), kind(2, "Slime")};
    std::int32_t cursor = 1;
    std::vector<sGWD> groups = WaveRules::buildGroups(kinds, {1, 5}, 2, 10, cursor);
    EXPECT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups.back()._monType, eMonType::Normal);
    EXPECT_TRUE(WaveRules::buildGroups(kinds, {5, 6}, 4, 10, cursor).empty());
}

TEST(WaveRules, SpawnIntervalAndWaveLengthTakeTheItemBonus) {
    EXPECT_FLOAT_EQ(WaveRules::spawnInterval(2, 0.25f), 1.5f);
    EXPECT_FLOAT_EQ(WaveRules::waveMaxTime(2, 0.25f, 8), 13);
}

TEST(WaveRules, EachOfTheFirstThousandShippedWavesHasAGroup) {
    DBLoader::Init();
    DBLoader::Load("main", std::filesystem::path(WG_TEST_CONTENT_DIR) / "data");
    DBLoader::Load("relic", std::filesystem::path(WG_TEST_CONTENT_DIR) / "data");
    EXPECT_EQ(WaveRules::checkWaves(), "");
}

} // namespace
