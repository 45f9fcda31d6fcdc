// The return: its pay, the advertisement counter of the doubled return, the reset of the wave progress, and the
// popup in the headless lobby, which pays one return however often its buttons are pressed before the lobby is
// built again.
#include "foundation/GameSceneClass.h"
#include "foundation/MGLayer.h"
#include "gamedata/player/InfinityProgress.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/tables/EconomyRecords.h"
#include "gamedata/tables/WaveRecords.h"
#include "lobby/ReturnRules.h"
#include "lobby/UIPopupReturn.h"
#include "lobby/UIRootLobby.h"
#include "services/AdsManager.h"

#include "foundation/GameAppFixture.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <gtest/gtest.h>

namespace {

// The pay and index arithmetic is checked without a game, then the reset and the advertisement
// counter on the player's static state, and last the popup opened from the lobby. A return adds
// its stones, puts the wave and the levels back to their start, saves them, and then the lobby is
// built anew. The popup accepts one return, plain or doubled, and further presses or reward calls
// add nothing. Progress has to be set before the popup opens, as it shows the pay for the current
// wave.
TEST(ReturnPay, TheLabRaisesThePayInSinglePrecisionAndThePopupShowsItRoundedHalfToEven) {
    // Two lab upgrades make 1.2 in single precision, a little above 1.2.
    double normal = returns::stonesFor(750, 2);
    // 1.2f widened to double is about 1.2000000477, which makes 750 stones about 900.0000358. A
    // factor worked in double would give 900 and fall outside the bounds below.
    EXPECT_DOUBLE_EQ(normal, 750 * static_cast<double>(1.2f));
    EXPECT_GT(normal, 900.0000358 - 1e-7);
    EXPECT_LT(normal, 900.0000358 + 1e-7);
    EXPECT_EQ(returns::shownStones(normal), 900);
    // Doubling works on the unrounded pay; the rounding is for display.
    EXPECT_NEAR(normal * returns::ADS_DOUBLE_VAL, 1800.0000715, 1e-7);
    struct Case {
        double stones;
        std::int64_t shown;
    };
    // Ties go to the even neighbour, so 2.5 shows 2 where rounding half up would show 3, and 3.5
    // shows 4.
    for (Case c : {Case{0, 0}, Case{2.5, 2}, Case{3.5, 4}, Case{374.6, 375}})
        EXPECT_EQ(returns::shownStones(c.stones), c.shown) << c.stones;
    EXPECT_EQ(returns::stonesFor(375, 0), 375);
}

TEST(InfinityIndex, FollowsTheWaveLessTheOffsetAndNeverFallsBelowTheFirst) {
    struct Case {
        std::int32_t wave, plus, index;
    };
    // The offset is subtracted and the result held at 1 or more: 25 less 5 is 20, while 3 less 5
    // would be -2 and becomes 1.
    for (Case c : {Case{25, 0, 25}, Case{25, 5, 20}, Case{1, 0, 1}, Case{3, 5, 1}, Case{0, 0, 1}})
        EXPECT_EQ(infinity::indexForWave(c.wave, c.plus), c.index) << c.wave << " less " << c.plus;
}

struct ReturnTest : GameAppTest {
    ReturnTest() {
        wg::Time::setTimeScale(1); // the lobby's speed, whatever a test before left
        startApp(1);
        EXPECT_TRUE(until([] { return GameSceneClass::_gLobbyUiRoot.get() != nullptr; }, 30));
        if (wg::Object* gift = lobby().firstRewardPopupObj.get()) gift->setActive(false);
        frames(0.5);
    }
    UIRootLobby& lobby() { return *GameSceneClass::_gLobbyUiRoot; }
    // Looked up anew on each call, because the lobby and its popup are replaced after a return and
    // a reference kept from before would dangle.
    UIPopupReturn& popup() { return *lobby()._returnPopupObj->getComponent<UIPopupReturn>(); }
    // The stones a plain return pays at wave 25, worked from the table as the popup must.
    static double payAtWave25() {
        const RewardDt& reward = DBLoader::reward();
        // No lab factor is included, so this matches the popup only while the player has no lab
        // upgrades.
        return 25.0 * reward.ReturnBasic * (25 / reward.ReturnDivide + 1);
    }
    // Wave 25 with the best at 30, a gate, a hero, a tower and the bowmen above their first level.
    void progressed() {
        // The wave and level values differ from the 1 or 0 that a return writes, so a field left
        // out of the reset is noticed. The enhancement levels and ownership are set so that losing
        // them would show as well.
        UserData::_myWaveData.idx = 25;
        UserData::_myWaveData._myBestWaveIdx = 30;
        UserData::_myWaveData.monLevel = 9;
        UserData::_myAutoBalData.playCount = 7;
        UserData::_GateLevel = 12;
        HeroData& paladin = UserData::_myHeroData[ePrefabs::Paladin];
        paladin._myLv = 8, paladin._enhanceLv = 3, paladin._bOwned = true;
        TowerData& cannon = UserData::_myTowerData[ePrefabs::RedCannon1];
        cannon._myLv = 6, cannon._enhanceLv = 2, cannon._bOwned = true;
        UserData::_BowManData.lv = 5, UserData::_BowManData.enhanceLv = 4;
        UserData::_FirstReturn = 0;
        UserData::_myRealEnhanceStone = 100;
    }
    // Frames until the lobby has been built anew, through the loading screen.
    // The old lobby is known by a weak handle, as the new one may stand at the same address.
    bool lobbyRebuilt(const wg::Weak<UIRootLobby>& old) {
        // Both conditions are needed: the old handle empties when the old lobby is destroyed, and
        // for a while after that there may be no lobby at all.
        return until([&old] { return !old && GameSceneClass::_gLobbyUiRoot; }, 20);
    }
};

TEST_F(ReturnTest, AReturnStartsTheWavesAgainAndKeepsTheBestWaveEnhancementAndOwnership) {
    progressed();
    // The counter is not set by progressed(), so it is compared with its earlier value.
    std::int32_t returnsBefore = UserData::_intstiData._returnCnt;
    returns::applyReturn(375.5);
    // The fraction is kept in the balance: 100 + 375.5.
    EXPECT_DOUBLE_EQ(UserData::_myRealEnhanceStone, 475.5);
    const WaveData& wave = UserData::_myWaveData;
    EXPECT_EQ(wave.idx, 1);
    EXPECT_EQ(wave._myBestWaveIdx, 30);
    EXPECT_EQ(wave.groupMaxCount, DBLoader::extraValue().MonGroupStart);
    EXPECT_EQ(wave.monLevel, 1);
    EXPECT_EQ(UserData::_intstiData._returnCnt, returnsBefore + 1);
    // The saved copy is compared with memory, so a reset that was not written would fail. A
    // missing entry falls back to a default WaveData.
    EXPECT_EQ(PlayerPrefEx::getClass<WaveData>("_myWaveData").value_or(WaveData{}), wave);
    EXPECT_EQ(PlayerPrefEx::getClass<AutoBalanceData>("_myAutoBalData")->playCount, 0);
    EXPECT_EQ(PlayerPrefEx::getInt("_GateLevel"), 1);
    const HeroData& paladin = UserData::_myHeroData[ePrefabs::Paladin];
    EXPECT_EQ(paladin._myLv, 1);
    EXPECT_EQ(paladin._enhanceLv, 3);
    EXPECT_TRUE(paladin._bOwned);
    const TowerData& cannon = UserData::_myTowerData[ePrefabs::RedCannon1];
    EXPECT_EQ(cannon._myLv, 1);
    EXPECT_EQ(cannon._enhanceLv, 2);
    EXPECT_EQ(PlayerPrefEx::getClass<MinionData>("_BowManData")->lv, 1);
    EXPECT_EQ(PlayerPrefEx::getClass<MinionData>("_BowManData")->enhanceLv, 4);
    EXPECT_EQ(PlayerPrefEx::getInt("_FirstReturn"), 1);
    EXPECT_EQ(UserStageData::_ifIdx, 1) << "an infinity start no longer leads back to the old wave";
    EXPECT_EQ(PlayerPrefEx::getInt("_ifIdx"), 1);
}

TEST_F(ReturnTest, TheAdvertisementButtonCountsDownToTheVideoAndStartsOver) {
    // The sequence below is written for a count of 3, so another table value stops the test here.
    ASSERT_EQ(DBLoader::reward().ReturnAdsCnt, 3);
    UserData::_AdsReturnCnt = 3;
    using S = returns::eAdsStep;
    // The counter falls from 3 to 2 and from 2 to 1 with an interstitial each time. The press at 1
    // asks for the rewarded video and refills the counter to 3 instead of leaving 0.
    for (auto [step, left] : {std::pair{S::Interstitial, 2}, {S::Interstitial, 1}, {S::RewardedVideo, 3}}) {
        EXPECT_EQ(returns::pressAdsButton(), step);
        EXPECT_EQ(UserData::_AdsReturnCnt, left);
        EXPECT_EQ(PlayerPrefEx::getInt("_AdsReturnCnt"), left);
    }
    // The countdown itself never stops at 0, so this value is set by hand; a press then does
    // nothing.
    UserData::_AdsReturnCnt = 0;
    EXPECT_EQ(returns::pressAdsButton(), S::Nothing);
}

TEST_F(ReturnTest, ThePopupShowsThePayAndPaysOneReturnHoweverOftenItIsPressed) {
    progressed();
    lobby().btnClickType(UIRootLobby::eLobbyButtons::Return);
    frames(0.5);
    UIPopupReturn& shown = popup();
    ASSERT_TRUE(shown.object().activeInHierarchy());
    // The wave × ReturnBasic × (wave / ReturnDivide + 1), with no lab.
    const double pay = payAtWave25();
    EXPECT_EQ(shown._waveText->text(), "25");
    EXPECT_EQ(shown._returnRewardText->text(), std::to_string(static_cast<std::int64_t>(pay)));
    EXPECT_EQ(shown._txtDesc->text(), "1");
    EXPECT_EQ(shown._adsReturnCntText->text(), std::to_string(UserData::_AdsReturnCnt));

    // Taken before the first press, while the old lobby surely exists, so that its destruction can
    // be noticed later.
    wg::Weak<UIRootLobby> old(&lobby());
    // Each further way to a second payment is tried after the first press: the same button, the
    // video's reward call, and the advertisement button once some frames have run. The balance
    // must still be 100 plus a single pay.
    shown.btnReturn();
    shown.btnReturn();
    shown.rewardDone();
    MGLayer::instance().TopLayerClose();
    frames(0.1);
    shown.btnAdsReturn();
    EXPECT_TRUE(shown.object().activeInHierarchy()) << "the back key does not cut the fade short";
    EXPECT_DOUBLE_EQ(UserData::_myRealEnhanceStone, 100 + pay);
    EXPECT_EQ(UserData::_FirstReturn, 1);
    ASSERT_TRUE(lobbyRebuilt(old));
    EXPECT_EQ(UserData::_myWaveData.idx, 1);
    // Checked again after the rebuild, so that a payment arriving late, during the fade or the
    // loading, would be caught.
    EXPECT_DOUBLE_EQ(UserData::_myRealEnhanceStone, 100 + pay);
}

TEST_F(ReturnTest, TheVideoPaysTheDoubledReturnOnce) {
    progressed();
    AdsManager* ads = AdsManager::instance();
    ASSERT_NE(ads, nullptr);
    // The video has to be ready before the press, or the button would have nothing to show.
    ASSERT_TRUE(until([ads] { return ads->isRewardVideoAvaiable(); }, 5));
    // At 1 the next press is the video step, without the two interstitials before it.
    UserData::_AdsReturnCnt = 1;
    lobby().btnClickType(UIRootLobby::eLobbyButtons::Return);
    frames(0.5);
    UIPopupReturn& shown = popup();
    shown.btnAdsReturn();
    EXPECT_TRUE(shown.returnStarted());
    EXPECT_EQ(UserData::_AdsReturnCnt, 3);
    // A plain return and a repeated reward call follow the video. Had either paid, the total would
    // exceed 100 plus twice the pay.
    shown.btnReturn();
    shown.rewardDone();
    EXPECT_DOUBLE_EQ(UserData::_myRealEnhanceStone, 100 + 2 * payAtWave25());
}

} // namespace
