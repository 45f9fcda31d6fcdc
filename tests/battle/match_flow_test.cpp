// A match is decided once, by its first defeat message, which pays the rewards through the wallet in the same
// frame and saves them; the outcome comes two seconds later; after a won automatic wave the next one starts,
// at once when no interstitial advertisement shows.
#include "battle/MGStage.h"

#include "battle/BattleFixture.h"
#include "gamedata/wallet/Wallet.h"

#include "engine/scene/Object.h"

namespace battle_test {
namespace {

// Drives MGStage through a match by hand: playing() opens a fresh decision, defeatMessage() names
// the losing side and pays, and checkWinTeam() later turns that decision into wave progress. The
// results land in static fields of UserData and Global, which the tests read directly and then,
// after reopen(), again through PlayerPrefEx to see what was stored. AutoWaveTest adds
// afterVictory(), which either starts another wave or leaves the result standing.
struct MatchFlowTest : BattleTest {
    explicit MatchFlowTest(const std::string& buildType = "LIVE") : BattleTest(buildType) {}
    MGStage stage;

    // The old decision has to be cleared before each match, since a stage that is already decided
    // ignores defeat messages. A test that plays two matches therefore calls this twice.
    void playing() {
        stage.resetDecision();
        Global::_bDuringStage = true;
    }
    // A missing key reads as -1, which no payout gives, so a balance that was never saved cannot
    // pass for a saved zero.
    double savedGold() { return PlayerPrefEx::getDouble(Wallet::kGoldKey).value_or(-1); }
    WaveData savedWave() { return PlayerPrefEx::getClass<WaveData>("_myWaveData").value_or(WaveData{}); }
};

// No time passes between the message and the checks, so the payment has to happen inside
// defeatMessage() itself. The team in the message is the loser: Team2 means that the player won.
TEST_F(MatchFlowTest, AWinIsPaidAtTheDecisionAndSavedInThatFrame) {
    playing();
    stage.defeatMessage(eTeam::Team2);
    EXPECT_TRUE(stage._bDefeatCheckDone);
    EXPECT_FALSE(Global::_bDuringStage);           // spawning and WP growth stop at once
    EXPECT_DOUBLE_EQ(UserData::_myRealGold, 2000); // 100 x 10, doubled on every fifth wave
    EXPECT_EQ(UserData::_myWood, 10);
    EXPECT_EQ(UserData::_myJewel, 10);
    EXPECT_DOUBLE_EQ(stage._rewardGoldTemp, 2000);
    EXPECT_EQ(stage._victoryRewardJewel, 10);
    EXPECT_EQ(UserData::_rewardExp, 5);
    reopen();
    EXPECT_DOUBLE_EQ(savedGold(), 2000);
    EXPECT_EQ(PlayerPrefEx::getInt(Wallet::kWoodKey), 10);
}

TEST_F(MatchFlowTest, OnlyTheFirstDefeatMessageCounts) {
    playing();
    stage.defeatMessage(eTeam::Team2);
    stage.defeatMessage(eTeam::Team1); // the castle falls after the last monster died
    stage.defeatMessage(eTeam::Team2);
    EXPECT_EQ(stage._defeatTeam, eTeam::Team2);
    EXPECT_DOUBLE_EQ(UserData::_myRealGold, 2000);
    EXPECT_DOUBLE_EQ(stage._rewardGoldTemp, 2000);
}

// With wood already at kStorage nothing is added, yet the gold and jewels of the same payout still
// come through. The six jewels are no victory reward, so _victoryRewardJewel stays 0.
TEST_F(MatchFlowTest, ALossPaysDefeatGoldAndAFullStorageRefusesWoodWhole) {
    UserData::_myWood = kStorage;
    UserItemData::_itemBaseData._itemVictoryAddGoldPercent = 0.5f;
    playing();
    stage.defeatMessage(eTeam::Team1);
    EXPECT_DOUBLE_EQ(UserData::_myRealGold, 900); // 20 x 10 x 3, and half again by the item bonus
    EXPECT_EQ(UserData::_myWood, kStorage);
    EXPECT_EQ(UserData::_myJewel, 6);
    EXPECT_EQ(stage._victoryRewardJewel, 0);
    EXPECT_EQ(UserData::_rewardExp, 0);
    reopen();
    EXPECT_DOUBLE_EQ(savedGold(), 900);
}

TEST_F(MatchFlowTest, TheOutcomeComesTwoSecondsAfterTheDecision) {
    playing();
    stage.defeatMessage(eTeam::Team2);
    passSeconds(1.5f);
    stage.checkWinTeam();
    EXPECT_FALSE(stage._bWinTeamDone);
    EXPECT_EQ(UserData::_myWaveData.idx, kWave);
    // 1.5 + 0.5 makes exactly two seconds, and that is already enough: the limit is inclusive.
    passSeconds(0.5f);
    stage.checkWinTeam();
    EXPECT_TRUE(stage._bWinTeamDone);
    EXPECT_TRUE(stage._bVictory);
    EXPECT_EQ(UserData::_myWaveData.idx, kWave + 1);
    EXPECT_EQ(UserData::_myWaveData._myBestWaveIdx, kWave + 1);
    EXPECT_EQ(UserData::_myAutoBalData.winCount, 1);
    passSeconds(5);
    stage.checkWinTeam(); // applied once
    EXPECT_EQ(UserData::_myWaveData.idx, kWave + 1);
    reopen();
    EXPECT_EQ(savedWave().idx, kWave + 1);
    EXPECT_EQ(PlayerPrefEx::getClass<AutoBalanceData>("_myAutoBalData")->winCount, 1);
}

// A loss ends the run of wins: winCount falls from 4 to 0 while lossCount becomes 1.
TEST_F(MatchFlowTest, ALossKeepsTheWaveAndTheBestWaveOnlyGrows) {
    UserData::_myAutoBalData.winCount = 4;
    playing();
    stage.defeatMessage(eTeam::Team1);
    passSeconds(2);
    stage.checkWinTeam();
    EXPECT_FALSE(stage._bVictory);
    EXPECT_EQ(UserData::_myWaveData.idx, kWave);
    EXPECT_EQ(UserData::_myAutoBalData.lossCount, 1);
    EXPECT_EQ(UserData::_myAutoBalData.winCount, 0);

    // The win moves idx on, but copying it into a best of 40 would lower the record.
    UserData::_myWaveData._myBestWaveIdx = 40;
    playing();
    stage.defeatMessage(eTeam::Team2);
    passSeconds(2);
    stage.checkWinTeam();
    EXPECT_EQ(UserData::_myWaveData.idx, kWave + 1);
    EXPECT_EQ(UserData::_myWaveData._myBestWaveIdx, 40);
}

TEST_F(MatchFlowTest, ReachingTheChampionWaveOpensChampionMode) {
    // One short of the opening value, so this win brings idx exactly to ChampOpenVal; reaching it
    // is enough.
    UserData::_myWaveData.idx = rewardRow().ChampOpenVal - 1;
    playing();
    stage.defeatMessage(eTeam::Team2);
    passSeconds(2);
    stage.checkWinTeam();
    EXPECT_EQ(UserData::_bChampModeOpen, 1);
    reopen();
    EXPECT_EQ(PlayerPrefEx::getInt("_bChampModeOpen"), 1);
}

TEST_F(MatchFlowTest, AChampionWinPaysTheRowAndSavesTheClearWithThePayment) {
    auto champ = std::make_shared<ChampWaveDt>();
    champ->Index = 7;
    champ->RewardList = {700, 40, 1, 1};
    UserData::_selectChampData = champ;
    // Two wins on the same row add up to 2 x 700 = 1400 gold and 2 x 40 = 80 jewels, so
    // resetDecision() must leave _victoryRewardJewel alone. Index 7 still enters the clear list
    // only once.
    for (int match = 0; match < 2; ++match) {
        stage.resetDecision();
        Global::_bDuringChampMode = true;
        stage.defeatMessage(eTeam::Team2);
        passSeconds(2);
        stage.checkWinTeam();
    }
    EXPECT_DOUBLE_EQ(UserData::_myRealGold, 1400);
    EXPECT_EQ(stage._victoryRewardJewel, 80);
    EXPECT_EQ(UserData::_myWaveData.idx, kWave); // a champion win does not advance the wave
    reopen();
    EXPECT_EQ(PlayerPrefEx::getList<std::int32_t>("_champClearList"), std::vector<std::int32_t>{7});
}

// The battle background hands itself over so that its routines stop before the next wave.
struct FlowBackground final : wg::Component {};

// The world owns the background component, and the reference can be set here because the base
// class, with its world, is built first.
struct AutoWaveTest : MatchFlowTest {
    AutoWaveTest() : MatchFlowTest("TEST") {}
    FlowBackground& background = world.createObject("Bg").addComponent<FlowBackground>();
};

// afterVictory() itself has to clear the old decision and set _bDuringStage again. If
// _bDefeatCheckDone stayed true, the new wave could never be decided.
TEST_F(AutoWaveTest, WithNoInterstitialShownTheNextAutomaticWaveStartsAtOnce) {
    UserData::_autoBattleOnOff = 1;
    playing();
    stage.defeatMessage(eTeam::Team2);
    passSeconds(2);
    stage.checkWinTeam();
    stage.afterVictory(background);
    EXPECT_FALSE(stage._bAutoInstOn);
    EXPECT_TRUE(Global::_bDuringStage);
    EXPECT_FALSE(stage._bDefeatCheckDone);
    EXPECT_FALSE(stage._bVictory);
    EXPECT_EQ(UserStageData::_mapName, "BgStage001");
}

TEST_F(AutoWaveTest, WithAutomaticBattleOffTheRunEndsOnTheResult) {
    playing();
    stage.defeatMessage(eTeam::Team2);
    passSeconds(2);
    stage.checkWinTeam();
    stage.afterVictory(background);
    EXPECT_FALSE(Global::_bDuringStage);
    EXPECT_TRUE(stage._bDefeatCheckDone);
}

} // namespace
} // namespace battle_test
