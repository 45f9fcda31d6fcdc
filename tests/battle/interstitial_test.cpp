// Between automatic waves an interstitial may be due: always in a test build, by the server's rules elsewhere.
// One that shows holds the next wave until the game comes back from it, which starts exactly one wave; one that
// the advertising service does not show lets the wave start at once.
#include "battle/MGStage.h"
#include "battle/WaveAdRules.h"

#include "battle/BattleFixture.h"
#include "services/AdsManager.h"
#include "services/HouseAdProvider.h"
#include "services/ServerRecords.h"
#include "services/interstitial_rule.h"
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

    explicit InterstitialTest(const std::string& buildType = "TEST") {
        loadBattleTables(buildType);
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
    ~InterstitialTest() override {
        leaveNoMatch();
        Global::_intstConditionDic.clear();
    }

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

constexpr auto rule = &services_test::interstitialRule;

TEST(WaveAdRules, TheServersRulesCountWinsAndClearedWaves) {
    struct Case {
        const char* name;
        WaveAdRules::Rules rules;
        std::int32_t wins, cleared;
        std::vector<std::string> due;
        std::int32_t winsAfter, clearedAfter;
    };
    const std::vector<Case> cases{
        {"no rule", {}, 3, 1, {}, 3, 1},
        {"three wins in a row", {{"2", rule("Y", "3", "10")}}, 3, 0, {"10"}, 0, 0},
        {"two wins of three", {{"2", rule("Y", "3", "10")}}, 2, 0, {}, 2, 0},
        {"not aimed here", {{"2", rule("N", "3", "10")}, {"3", rule("N", "1", "5")}}, 3, 0, {}, 3, 0},
        {"every second wave", {{"3", rule("Y", "2", "5")}}, 0, 1, {"5"}, 0, 0},
        {"first of two waves", {{"3", rule("Y", "2", "5")}}, 0, 0, {}, 0, 1},
        {"both at once", {{"2", rule("Y", "1", "10")}, {"3", rule("Y", "1", "5")}}, 1, 0, {"10", "5"}, 0, 0},
        {"every 0 waves", {{"3", rule("Y", "0", "5")}}, 0, 0, {}, 0, 1},
        {"not a number", {{"2", rule("Y", "", "10")}, {"3", rule("Y", "two", "5")}}, 0, 1, {}, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::int32_t wins = c.wins, cleared = c.cleared;
        EXPECT_EQ(WaveAdRules::afterWonWave(c.rules, wins, cleared), c.due);
        EXPECT_EQ(wins, c.winsAfter);
        EXPECT_EQ(cleared, c.clearedAfter);
    }
}

// Outside a test build, a won wave with no rule from the server lets the next wave start at once.
struct LiveBuildInterstitialTest : InterstitialTest {
    LiveBuildInterstitialTest() : InterstitialTest("LIVE") {}
};

TEST_F(LiveBuildInterstitialTest, WithoutAServerRuleTheNextWaveStartsAtOnce) {
    ASSERT_TRUE(ads->isInterstalAdsReady());
    wonAWave();
    EXPECT_FALSE(stage._bAutoInstOn);
    EXPECT_TRUE(Global::_bDuringStage);
    EXPECT_TRUE(ads->isInterstalAdsReady()) << "no advertisement was asked for";
}

} // namespace
} // namespace battle_test
