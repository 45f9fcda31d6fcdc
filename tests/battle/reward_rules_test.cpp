// What a decided match pays, and the level of a wave's monsters.
#include "battle/MatchRewards.h"
#include "gamedata/tables/EconomyRecords.h"

#include <gtest/gtest.h>

namespace {

// Checks the payout arithmetic of MatchRewards with plain values and no stage or world. The tests
// for wins and losses share this row, whose BattleValue holds the bonus period 5, the win factor 2
// and the loss factor 3.
RewardDt rewardRow() {
    RewardDt r;
    r.WinGold = 100;
    r.DefeatGold = 20;
    r.BattleValue = {5, 2, 3};
    // The 99 turns up in no expected payout, so code that read the wrong entry would show at once.
    r.WoodOre = {10, 99, 4, 6};
    r.ExpVal = {2, 3, 20};
    return r;
}

// Wave 10 is a multiple of the period 5 and pays double; wave 11 is not and pays the plain 100 x
// 11.
TEST(MatchRewards, WinGoldIsPerWaveAndMoreOnEveryNthWave) {
    EXPECT_DOUBLE_EQ(MatchRewards::win(10, rewardRow(), 0, 0).gold, 2000); // 100 x 10 x 2
    EXPECT_DOUBLE_EQ(MatchRewards::win(11, rewardRow(), 0, 0).gold, 1100);
    MatchRewards::Payout won = MatchRewards::win(10, rewardRow(), 0, 0);
    EXPECT_EQ(won.wood, 10);
    EXPECT_EQ(won.jewel, 10);
    EXPECT_EQ(won.shown, 10);
}

TEST(MatchRewards, LossPaysDefeatGoldTheLossWoodAndOreAndNothingShown) {
    MatchRewards::Payout lost = MatchRewards::loss(10, rewardRow());
    EXPECT_DOUBLE_EQ(lost.gold, 600); // 20 x 10 x 3
    EXPECT_EQ(lost.wood, 4);
    EXPECT_EQ(lost.jewel, 6);
    EXPECT_EQ(lost.shown, 0);
    EXPECT_EQ(lost.talentExp, 0);
}

// champWin() starts from an ordinary win and replaces its gold, 2000 by 700, while the wood of
// that win is kept.
TEST(MatchRewards, ChampionWinPaysTheRowsRewardAndShowsItsSecond) {
    MatchRewards::Payout won = MatchRewards::champWin(MatchRewards::win(10, rewardRow(), 0, 0), {700, 40, 1, 1});
    EXPECT_DOUBLE_EQ(won.gold, 700);
    EXPECT_EQ(won.shown, 40);
    EXPECT_EQ(won.wood, 10);
}

TEST(MatchRewards, ShortOrZeroListsPayNothingInsteadOfFailing) {
    RewardDt bare;
    bare.WinGold = 100;
    MatchRewards::Payout won = MatchRewards::win(10, bare, 0, 0);
    EXPECT_DOUBLE_EQ(won.gold, 1000); // no bonus period: no bonus wave, and no division by zero
    EXPECT_EQ(won.wood, 0);
    EXPECT_EQ(won.talentExp, 0);
}

TEST(MatchRewards, TalentExperienceAndTheGoldBonusAreCutToWholeNumbers) {
    // 2 x 100 - 3 x 10 + 20 = 190, raised by 25 % x 2 = 50 %: 285.
    EXPECT_EQ(MatchRewards::talentExp(10, {2, 3, 20}, 25, 2), 285);
    // 2 x 9 - 3 x 3 + 20 = 29. The cut comes after the bonus.
    EXPECT_EQ(MatchRewards::talentExp(3, {2, 3, 20}, 10, 1), 31); // 29 x 1.1 = 31.9
    EXPECT_EQ(MatchRewards::talentExp(10, {2, 3, 20}, 0, 0), 190);
    EXPECT_DOUBLE_EQ(MatchRewards::paidGold(1100, 0.25f), 1375);
    EXPECT_DOUBLE_EQ(MatchRewards::paidGold(333, 0.1f), 366); // 366.3
}

// The level is freeSet plus rate times the sum of the waves from freeSet up to wave - 1. The cases
// at 4.5 and 8.5 would fail if halves went up, and the one at 11.5 would fail if the fraction were
// just cut off.
TEST(MatchRewards, MonsterLevelRoundsHalvesToEven) {
    struct Case {
        std::int32_t wave, freeSet;
        float rate;
        std::int32_t level;
    };
    const Case cases[] = {
        {1, 1, 0.5f, 1},  // an empty sum
        {6, 2, 0.5f, 9},  // 2 + 0.5 x (2 + 3 + 4 + 5)
        {4, 2, 0.5f, 4},  // 2 + 0.5 x (2 + 3) = 4.5: down to the even 4
        {6, 1, 0.5f, 8},  // 1 + 0.5 x 15 = 8.5: down to 8
        {7, 1, 0.5f, 12}, // 1 + 0.5 x 21 = 11.5: up to 12
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchRewards::monsterLevel(c.wave, c.freeSet, c.rate, 0), c.level) << c.wave << " " << c.freeSet;
}

} // namespace
