// Between automatic waves an interstitial may be due. One that shows holds the next wave until the game comes
// back from it, which starts exactly one wave; one that the advertising service does not show lets the wave
// start at once.
#include "battle/MGStage.h"

#include "battle/BattleFixture.h"
#include "services/AdsManager.h"
#include "services/HouseAdProvider.h"
#include "services/services_fixture.h"

#include "engine/scene/Object.h"

namespace battle_test {
namespace {

// What the match manager does for the stage manager when the game leaves and comes back, and each frame.
struct MatchManagerStandIn final : wg::Component {
    MGStage* stage = nullptr;
    void onApplicationPause(bool paused) override {
        if (paused)
            stage->interstitialOpened();
        else
            stage->resumeAfterInterstitial();
    }
    void update() override { stage->checkInterstitialWait(); }
};

struct Background final : wg::Component {};

struct InterstitialTest : services_test::ServicesTest {
    MGStage stage;
    HouseAdProvider* house = nullptr;
    AdsManager* ads = nullptr;
    Background* background = nullptr;

    InterstitialTest() {
        loadBattleTables("TEST");
        freshPlayer();
        UserData::_autoBattleOnOff = 1;
        auto provider = std::make_unique<HouseAdProvider>(HouseAdProvider::Options{});
        house = provider.get();
        AdsManager::useProvider(std::move(provider));
        world.createObject("Match").addComponent<MatchManagerStandIn>().stage = &stage;
        background = &world.createObject("Bg").addComponent<Background>();
        ads = &world.createObject("AdsManager").addComponent<AdsManager>();
        runUntil([&] { return ads->isInterstalAdsReady(); }, 2.0f);
    }
    ~InterstitialTest() override { leaveNoMatch(); }

    // A won automatic wave whose outcome was applied; the background then takes the decision.
    void wonAWave() {
        stage._bDefeatCheckDone = stage._bWinTeamDone = stage._bVictory = true;
        stage.afterVictory(*background);
    }
};

TEST_F(InterstitialTest, AShownInterstitialHoldsTheWaveUntilTheGameIsBack) {
    ASSERT_TRUE(ads->isInterstalAdsReady());
    wonAWave();
    EXPECT_TRUE(stage._bAutoInstOn);
    EXPECT_FALSE(Global::_bDuringStage);
    runUntil([&] { return house->showing() && wg::Time::timeScale() == 0; }, 1.0f);
    frames(90); // well past the second an advertisement has to open
    EXPECT_FALSE(Global::_bDuringStage);
    runUntil([&] { return !house->showing(); }, 10.0f);
    EXPECT_TRUE(Global::_bDuringStage);
    EXPECT_FALSE(stage._bAutoInstOn);
    EXPECT_FALSE(stage._bDefeatCheckDone);
    // A second return starts nothing.
    UserStageData::_mapName.clear();
    stage.resumeAfterInterstitial();
    EXPECT_EQ(UserStageData::_mapName, "");
}

TEST_F(InterstitialTest, AnInterstitialTheServiceDoesNotShowLetsTheWaveStartAtOnce) {
    ads->lastTimeCloseInter = clock.now(); // too soon after the last one
    wonAWave();
    EXPECT_FALSE(stage._bAutoInstOn);
    EXPECT_TRUE(Global::_bDuringStage);
    EXPECT_EQ(UserStageData::_mapName, "BgStage001");
}

} // namespace
} // namespace battle_test
