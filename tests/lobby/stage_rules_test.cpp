// The stage map's rules without a screen: a stage start pays its difficulty's stamina and marks the stage; a won
// wave of that start records the clear, the best stage and the amounts the detail showed, once, in the frame of
// the win; chests and star boxes are refused in their order of checks and taken once.
#include "lobby/stages/StageRules.h"

#include "battle/BattleFixture.h"
#include "battle/MGStage.h"
#include "gamedata/player/UtilStorage.h"
#include "gamedata/tables/ItemRecords.h"
#include "gamedata/tables/WaveRecords.h"

namespace battle_test {
namespace {

constexpr std::int32_t kStarBox = 12, kChest = 23;

StageDt stageRow(std::int32_t idx) {
    StageDt row;
    row.StageIndex = row.LoadWave = idx;
    row.StageRewardChest = -1;
    row.StageRewardMoney1 = {300, 12, 6, 25};
    row.StageRewardMoney2 = {150, 6, 3, 12};
    return row;
}

void stageRows(wg::test::TestTables& tables) {
    for (std::int32_t idx : {1, 2, 51}) tables.add(stageRow(idx));
    EtcStageDt etc;
    etc.BaseStamina = 30;
    etc.TimeStamina = 300;
    etc.NeedStageStamina = {5, 6, 8};
    etc.NeedStarList = {10, 25, 50};
    tables.add(etc);
    ItemBoxDt box;
    box.Index = kStarBox;
    box.ItemCnt = 1;
    box.GemCnt = 2;
    tables.add(box);
}

struct StageRulesTest : BattleTest {
    StageRulesTest() : BattleTest("LIVE", stageRows) {
        UserStageData::_stageDataList.clear();
        for (std::int32_t idx = 1; idx <= UserStageData::kStageCount; ++idx)
            UserStageData::_stageDataList.push_back(StageData{idx, false, false});
        UserStageData::_staminaMax = 100; // above every count here: no refill time starts, which reads the clock
        UserStageData::_staminaCnt = 30;
        UserStageData::_selectDiff = stages::kNormal;
        UserStageData::_bestStageIdx = 1;
        UserStageData::_starReward.clear();
        UserItemData::_myItemList.clear();
        UserItemData::_itemStorageCnt = 1;
        UserItemData::_gemStorageCnt = 1;
        UserItemData::_boxStorageCnt = 5;
    }
    static std::vector<StageData> savedStages() { return PlayerPrefEx::getList<StageData>("_stageDataList"); }
};

TEST_F(StageRulesTest, AStartPaysItsDifficultysStaminaAndAShortCountStartsNothing) {
    struct Case {
        std::int32_t diff, stage, stamina;
        bool starts;
        std::int32_t left;
    };
    for (const Case& c : {Case{stages::kNormal, 1, 30, true, 25}, Case{stages::kHard, 51, 6, true, 0},
                          Case{stages::kExpert, 2, 7, false, 7}}) {
        UserStageData::_selectStage.reset();
        UserStageData::_selectDiff = c.diff;
        UserStageData::_staminaCnt = c.stamina;
        EXPECT_EQ(stages::startStage(c.stage), c.starts) << c.diff;
        EXPECT_EQ(UserStageData::_staminaCnt, c.left) << c.diff;
        EXPECT_EQ(UserStageData::_selectStage.has_value(), c.starts) << c.diff;
    }
}

TEST_F(StageRulesTest, AWonStageWaveRecordsTheClearAndPaysTheShownAmountsOnce) {
    ASSERT_TRUE(stages::startStage(2));
    MGStage stage;
    stage.resetDecision();
    stage.defeatMessage(eTeam::Team2);
    EXPECT_FALSE(UserStageData::_selectStage); // the next automatic wave of the run is a plain wave
    EXPECT_EQ(UserStageData::_bestStageIdx, 2);
    // The wave pays 2000 gold, 10 wood and jewels and 5 experience; the stage adds its first set on top.
    EXPECT_DOUBLE_EQ(UserData::_myRealGold, 2300);
    EXPECT_EQ(UserData::_myWood, 22);
    EXPECT_EQ(UserData::_myJewel, 22);
    EXPECT_DOUBLE_EQ(UserData::_myRealEnhanceStone, 6);
    EXPECT_DOUBLE_EQ(stage._rewardGoldTemp, 2300);
    EXPECT_EQ(stage._victoryRewardJewel, 22);
    EXPECT_EQ(UserData::_rewardExp, 30);
    reopen();
    EXPECT_TRUE(savedStages().at(1)._clear);
    EXPECT_EQ(PlayerPrefEx::getInt("_bestStageIdx"), 2);

    // Cleared, the stage pays its second set, and a clear of an earlier stage leaves the best where it is.
    ASSERT_TRUE(stages::startStage(1));
    EXPECT_DOUBLE_EQ(stages::recordStageWin()->gold, 300);
    ASSERT_TRUE(stages::startStage(2));
    EXPECT_DOUBLE_EQ(stages::recordStageWin()->gold, 150);
    EXPECT_EQ(UserStageData::_bestStageIdx, 2);
}

TEST_F(StageRulesTest, OnlyAStageStartIsTakenForAStageWin) {
    EXPECT_FALSE(stages::recordStageWin()); // a plain wave
    ASSERT_TRUE(stages::startStage(1));
    Global::_bDuringChampMode = true;
    EXPECT_FALSE(stages::recordStageWin());
    Global::_bDuringChampMode = false;
    // A plain battle started after a stage was chosen and left is no stage's match.
    MGStage stage;
    stage.runMatchStart(MGStage::eMatchStart::Battle);
    EXPECT_FALSE(UserStageData::_selectStage);
    EXPECT_FALSE(stages::isCleared(1));
}

TEST_F(StageRulesTest, ClaimsAreRefusedInTheirOrderAndAStarBoxIsTakenOnce) {
    EXPECT_EQ(stages::starBoxClaim(kStarBox, false), stages::eClaim::TooFewStars);
    EXPECT_EQ(stages::starBoxClaim(kStarBox, true), stages::eClaim::None);
    UserItemData::_itemStorageCnt = 0;
    UserItemData::_myItemList.assign(20, Item{});
    EXPECT_EQ(stages::starBoxClaim(kStarBox, true), stages::eClaim::NoRoom);
    UserItemData::_myItemBoxList.assign(static_cast<std::size_t>(Util::GetBoxStorageCnt()), Item{});
    EXPECT_EQ(stages::starBoxClaim(kStarBox, true), stages::eClaim::BoxListFull);
    EXPECT_EQ(stages::chestClaim(), stages::eClaim::BoxListFull);

    stages::takeStarBox(stages::kHard, 1);
    stages::takeStarBox(stages::kHard, 1);
    EXPECT_EQ(UserStageData::_starReward, std::vector<std::int32_t>{51});
    EXPECT_TRUE(stages::starBoxTaken(stages::kHard, 1));
    EXPECT_FALSE(stages::starBoxTaken(stages::kNormal, 1));
}

TEST_F(StageRulesTest, AChestGoesIntoTheBoxListMarkedNewAndTheStageRewarded) {
    UserItemData::_myItemBoxList.assign(2, Item{});
    StageData& record = *UserStageData::GetStageData(1);
    stages::takeChest(record, kChest);
    ASSERT_EQ(UserItemData::_myItemBoxList.size(), 3U);
    EXPECT_EQ(UserItemData::_myItemBoxList.back()._iNo, kChest);
    EXPECT_EQ(UserItemData::_myItemBoxList.back()._idx, 2);
    EXPECT_TRUE(UserItemData::_myItemBoxList.back()._newIcon);
    reopen();
    EXPECT_TRUE(savedStages().at(0)._rewarded);
}

} // namespace
} // namespace battle_test
