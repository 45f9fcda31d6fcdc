// Prices, times, completion and gathering of the town, on a small building table of their own.
#include "town/TownRules.h"

#include "collection/CollectionFixture.h"
#include "gamedata/player/UserData.h"

#include <gtest/gtest.h>

namespace {

using namespace wg::test;

// Builds small building rows and checks the town's arithmetic on them: prices, durations, payment
// and the completion of constructions. The fixture loads the rows into DBLoader and clears the
// static UserData, and record() then turns a row into a building at a chosen level. Constructions
// must be started, stored with SetBldg and only then ticked, because completion works on the
// stored buildings. The last three tests pass plain numbers and need neither tables nor a save.
// One resource figure serves as both the wood and the jewel price.
BldgDt row(std::int32_t index, std::string name, std::int32_t max, std::int32_t time, float timeFactor,
           std::int32_t gold, float goldFactor, std::int32_t res, float resFactor, std::int32_t stone = 0) {
    BldgDt r;
    r.Index = index;
    r.IndexName = std::move(name);
    r.UpgradeCnt = max;
    r.Time = time;
    r.MagnifyTime = timeFactor;
    r.NeedGold = gold;
    r.MagnifyGold = goldFactor;
    r.NeedWood = res;
    r.NeedJewel = res;
    r.MagnifyRes = resFactor;
    r.NeedStone = stone;
    r.Type = "bldg";
    return r;
}

// A save with a small town: a hall, a hut, a plain building and a guild, each priced by simple numbers.
class TownRules : public ::testing::Test {
protected:
    TownRules() {
        TestTables tables;
        RewardDt reward;
        reward.HerosVal = {200, 1000};
        reward.UpgradeVal = {1.5f, 4, 1.5f, 2};
        reward.WinGold = 25;
        ExtraValueDt tuning;
        tuning.StorageCnt = 500;
        tables.add(reward).add(tuning);
        UpgradeDt cost;
        cost.CostFirst = 100;
        for (std::int32_t kind = 0; kind < 7; ++kind) tables.add(cost);
        tables.add(row(0, "bldg_townhall", 3, 100, 1.5f, 5, 1.3f, 5, 1.3f));
        tables.add(row(1, "bldg_workerhut", 5, 60, 2, 800, 2, 80, 2));
        tables.add(row(2, "bldg_barrack", -1, 100, 1.5f, 100, 2, 10, 2, 200));
        tables.add(row(4, "bldg_guild", 3, 600, 2, 10000, 2.5f, 500, 2));
        tables.add(row(12, "bldg_workerhut_02", 5, 0, 1, 1500, 1.8f, 100, 1.8f));
        tables.add(row(11, "bldg_workerhut_01", 5, 0, 1, 2000, 1.8f, 100, 1.8f));
        tables.load();
        UserData::_buildInstantly = 0;
        UserData::_BldgCnt = 0;
        UserData::_myBldgData = {};
        UserData::_myHeroData = {};
    }
    // The flag is static and would otherwise shorten the building times of whatever test runs
    // next.
    ~TownRules() override { UserData::_buildInstantly = 0; }

    // The index is the row's own Index, not its position: row 11 is added after row 12. The level
    // is set after the copy, so it holds whatever the row brings along.
    static Bldg record(std::int32_t index, std::int32_t level) {
        Bldg b;
        b.CopyData(*DBLoader::GetBldgData(index));
        b._upgradeCnt = level;
        return b;
    }

    // Members are constructed before the constructor's body runs, so the save exists by the time
    // the body touches UserData.
    SaveState _save;
};

// The third price shows the carried fraction: 5 x 1.3 x 1.3 = 8.45 gives 8, whereas cutting 6.5 to
// 6 first would give 7.
TEST_F(TownRules, SmallPricesCarryTheirFractionUntilTheyPassNine) {
    std::vector<std::int32_t> gold, wood;
    for (std::int32_t level = 0; level <= 5; ++level) {
        Bldg hall = record(0, level);
        gold.push_back(hall.GetNeedGold());
        wood.push_back(hall.GetNeedWood());
    }
    // At level 3 the hall is at its maximum and costs nothing.
    EXPECT_EQ(gold, (std::vector<std::int32_t>{5, 6, 8, 0, 0, 0}));
    EXPECT_EQ(wood, (std::vector<std::int32_t>{5, 6, 8, 0, 0, 0}));
    EXPECT_EQ(Bldg::grownPrice(5, 1.3, 5), 18);
    EXPECT_EQ(Bldg::grownGold(5, 1.3f, 4), 14);
    EXPECT_EQ(Bldg::grownGold(5, 1.3f, 3), 10);
}

TEST_F(TownRules, TimesMultiplyAtLeastOnceAndBuildInstantlySparesOnlyTheFirstHut) {
    std::vector<std::int32_t> times;
    for (std::int32_t level = 0; level <= 4; ++level) times.push_back(record(2, level).GetNeedTime());
    // Unlike the small prices, times drop their fraction at every step: 225 x 1.5 = 337.5 becomes
    // 337, and 337 x 1.5 = 505.5 becomes 505. Carrying the fraction would give 506. Levels 0 and 1
    // both multiply once, hence 150 twice.
    EXPECT_EQ(times, (std::vector<std::int32_t>{150, 150, 225, 337, 505}));
    EXPECT_EQ(record(0, 3).GetNeedTime(), 0) << "at the maximum";
    EXPECT_EQ(record(1, 0).GetNeedTime(), 3);
    EXPECT_EQ(record(12, 0).GetNeedTime(), 0);
    UserData::_buildInstantly = 1;
    EXPECT_EQ(record(2, 2).GetNeedTime(), 0);
    EXPECT_EQ(record(1, 0).GetNeedTime(), 3);
}

TEST_F(TownRules, TheFirstHutAndTheFirstGoldWorkerAreFreeAndStonesAreAskedOnce) {
    EXPECT_EQ(record(1, 0).GetNeedGold() + record(1, 0).GetNeedWood() + record(1, 0).GetNeedJewel(), 0);
    // Level 1 multiplies the row's price once: 800 x 2 here, and 1500 x 1.8 = 2700 for row 12.
    // Only level 0 is free.
    EXPECT_EQ(record(1, 1).GetNeedGold(), 1600);
    EXPECT_EQ(record(12, 0).GetNeedGold(), 0);
    EXPECT_EQ(record(12, 1).GetNeedGold(), 2700);
    EXPECT_EQ(record(11, 0).GetNeedGold(), 2000) << "the jewel worker is charged from the first";
    EXPECT_EQ(record(2, 0).GetNeedStone(), 200);
    EXPECT_EQ(record(2, 1).GetNeedStone(), 0);
}

TEST_F(TownRules, TheGuildsGoldFollowsTheCubeOfOwnedHeroes) {
    for (ePrefabs kind : {ePrefabs::Paladin, ePrefabs::Warrior, ePrefabs::Monk, ePrefabs::Archer}) {
        HeroData hero(kind);
        // The Archer has a record but is not owned, so three heroes count: 3 cubed is 27. Counting
        // records would give 64.
        hero._bOwned = kind != ePrefabs::Archer;
        UserData::_myHeroData.set(kind, hero);
    }
    // Both levels give the same price, so neither the level nor the row's own 10000 and 2.5 enters
    // into it.
    for (std::int32_t level : {0, 2}) {
        Bldg guild = record(4, level);
        EXPECT_EQ(guild.GetNeedGold(), 1000 + 27 * 200);
        EXPECT_EQ(guild._needGold, 1000 + 27 * 200) << "kept in the record";
    }
    EXPECT_EQ(record(4, 3).GetNeedGold(), 0) << "at the maximum";
}

TEST_F(TownRules, PayingTakesGoldWoodAndJewelsButLeavesTheStones) {
    UserData::_myRealGold = 1000;
    UserData::_myWood = UserData::_myJewel = 100;
    UserData::_myRealEnhanceStone = 300;
    Bldg barrack = record(2, 0);
    barrack.UpdateUserData();
    EXPECT_EQ(UserData::_myRealGold, 900);
    EXPECT_EQ(UserData::_myWood, 90);
    EXPECT_EQ(UserData::_myJewel, 90);
    EXPECT_EQ(UserData::_myRealEnhanceStone, 300);
    EXPECT_EQ(SaveState::storedGold(), 900);
}

TEST_F(TownRules, AConstructionEndsOneSecondAfterItsEndAndRaisesTheLevelOnce) {
    // At level 1 the barrack takes 100 x 1.5 = 150 seconds, so a start at 1000 ends at 1150.
    Bldg barrack = record(2, 1);
    barrack._slotNo = 3;
    town::startConstruction(barrack, 1000);
    EXPECT_EQ(barrack._endTime, 1150);
    UserData::SetBldg(barrack);
    EXPECT_TRUE(town::completeDueConstructions(1150).empty()) << "at the end's own second it still runs";
    EXPECT_EQ(town::completeDueConstructions(1151), std::vector<std::int32_t>{2});
    // Completion sets the end time to kStanding, which keeps later ticks from raising the level
    // again.
    EXPECT_TRUE(town::completeDueConstructions(1152).empty());
    EXPECT_TRUE(town::completeDueConstructions(99999).empty());
    EXPECT_EQ(UserData::_myBldgData.at(2)._upgradeCnt, 2);
    EXPECT_EQ(UserData::_myBldgData.at(2)._endTime, town::kStanding);
    EXPECT_EQ(UserData::_BldgCnt, 1);
    // Reopening the save makes the check read what was stored, not what is still in memory.
    _save.reopen();
    auto stored = PlayerPrefEx::getDic<std::int32_t, Bldg>("_myBldgData");
    EXPECT_EQ(stored.at(2)._upgradeCnt, 2) << "saved with its completion";
    EXPECT_EQ(stored.at(2)._endTime, town::kStanding);
}

TEST_F(TownRules, BuildInstantlyEndsAtTheNextTickButTheFirstHutWaitsItsThreeSeconds) {
    Bldg hut = record(1, 0), hall = record(0, 2);
    town::startConstruction(hut, 50);
    town::startConstruction(hall, 50);
    UserData::SetBldg(hut);
    UserData::SetBldg(hall);
    // Switched on after both starts, so it also acts on constructions already running. The hall
    // would have needed 225 seconds but ends at 50; the hut keeps its end at 53 and completes at
    // 54.
    UserData::_buildInstantly = 1;
    EXPECT_EQ(town::completeDueConstructions(50), std::vector<std::int32_t>{0});
    EXPECT_EQ(UserData::_myBldgData.at(0)._upgradeCnt, 3);
    EXPECT_TRUE(town::completeDueConstructions(53).empty());
    EXPECT_EQ(town::completeDueConstructions(54), std::vector<std::int32_t>{1});
}

// The first argument is the time left, so an overdue -1 of 150 is held at 1. A total of 0 has to
// be answered without dividing.
TEST(TownBar, TheBarIsFullWhenTheLevelTakesNoTime) {
    EXPECT_FLOAT_EQ(town::constructionShare(0, 0), 1);
    EXPECT_FLOAT_EQ(town::constructionShare(-3, 0), 1);
    EXPECT_FLOAT_EQ(town::constructionShare(75, 150), 0.5f);
    EXPECT_FLOAT_EQ(town::constructionShare(-1, 150), 1);
}

TEST(TownWorkers, GainsAndCycles) {
    EXPECT_EQ(town::workerGain(eWorkerType::JewelWorker, 0, 0), 1);
    // The gain is 1 plus the bonus, with halves going to the even number: 2.5 and 1.5 both give 2.
    EXPECT_EQ(town::workerGain(eWorkerType::WoodWorker, 1.5f, 0), 2) << "2.5 rounds to even";
    EXPECT_EQ(town::workerGain(eWorkerType::WoodWorker, 0.5f, 0), 2);
    EXPECT_EQ(town::workerGain(eWorkerType::GoldWorker, 0, 130), 6);
    EXPECT_EQ(town::workerGain(eWorkerType::GoldWorker, 1, 130), 12);
    EXPECT_EQ(town::workerGain(eWorkerType::None, 1, 130), 0);
    EXPECT_EQ(town::workerCycleSeconds(60, 0, false), 60);
    // A bonus divides the cycle by 1 plus itself, 60 / 1.5 = 40, while the flag halves it.
    EXPECT_EQ(town::workerCycleSeconds(60, 0.5f, false), 40);
    EXPECT_EQ(town::workerCycleSeconds(60, 0, true), 30);
    EXPECT_EQ(town::firstCycleSeconds(61, true), 30);
}

TEST(TownAwayReward, PeriodsAreCappedAndGoldFollowsTheWave) {
    town::WorkerCounts workers{.gold = 1, .wood = 2, .jewels = 0};
    // Three hours hold 18 periods of 600 seconds, capped at 12. Gold is cut to a whole 37 per
    // period before multiplying, so 12 periods give 444.
    town::AwayReward threeHours = town::awayReward(3 * 3600, 600, 12, 0.5f, 3, 25, workers);
    EXPECT_EQ(threeHours.periods, 12);
    EXPECT_EQ(threeHours.goldPerWorker, 12 * 37);
    EXPECT_EQ(town::awayReward(3600, 600, 12, 0.5f, 3, 25, workers).periods, 6);
    // The 599 seconds left over pay nothing, as only full periods count. Each total is periods
    // times workers: 5 x 2 = 10 wood.
    town::AwayReward five = town::awayReward(5 * 600 + 599, 600, 12, 0.5f, 3, 25, workers);
    EXPECT_EQ(five.periods, 5);
    EXPECT_EQ(five.wood, 10);
    EXPECT_EQ(five.jewels, 0);
    EXPECT_EQ(five.gold, 5 * 37);
    // The reward is due once a full period has passed, with the boundary included: 599 seconds are
    // too few, 600 are enough.
    EXPECT_FALSE(town::awayRewardDue(1000, 1599, 600, workers));
    EXPECT_TRUE(town::awayRewardDue(1000, 1600, 600, workers));
    EXPECT_FALSE(town::awayRewardDue(0, 99999, 600, workers)) << "no time of leaving";
    EXPECT_FALSE(town::awayRewardDue(1000, 99999, 600, {})) << "no workers";
}

} // namespace
