/*
 * Runs AdsManager on top of HouseAdProvider frame by frame and checks when a showing is ready,
 * when it pays and what the rest of the game notices. The fixture hands the provider over before
 * the manager component exists and keeps a plain pointer to it, so that a test can ask whether a
 * card is up or close it early. The checks read the recorded events, the pauses a probe component
 * heard and the game's time scale. The last test needs no world, since its rule depends only on
 * two texts and a time.
 */
#include "services/AdNetworkManager.h"
#include "services/AdsManager.h"
#include "services/HouseAdProvider.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include "services_fixture.h"

namespace services_test {
namespace {

// Hears what every component hears when the game goes to the background and comes back.
struct PauseProbe final : wg::Component {
    // One entry for each call, in order, so a missing return or a doubled pause gives a different
    // list.
    std::vector<bool> pauses;
    void onApplicationPause(bool paused) override { pauses.push_back(paused); }
};

struct AdsTest : ServicesTest {
    explicit AdsTest(const std::string& settingsText = "{}") : ServicesTest(settingsText) {}
    // Null until make() has run, and not an owner: the provider itself has been moved away by
    // then.
    HouseAdProvider* house = nullptr;
    PauseProbe* probe = nullptr;

    AdsManager& make(HouseAdProvider::Options options = {}) {
        auto provider = std::make_unique<HouseAdProvider>(options);
        // Taken before the move, which leaves the unique_ptr empty.
        house = provider.get();
        AdsManager::useProvider(std::move(provider));
        probe = &world.createObject("Probe").addComponent<PauseProbe>();
        return world.createObject("AdsManager").addComponent<AdsManager>();
    }
};

TEST_F(AdsTest, ARewardedAdvertisementIsReadyWithinASecondOffline) {
    AdsManager& ads = make();
    EXPECT_FALSE(ads.isRewardVideoAvaiable());
    // The limit of three seconds is looser than the one second asserted, so a slow load fails with
    // its measured time.
    float took = runUntil([&] { return ads.isRewardVideoAvaiable(); }, 3.0f);
    EXPECT_LE(took, 1.0f);
    EXPECT_TRUE(ads.isInterstalAdsReady());
    EXPECT_TRUE(recorded("LoadAds", "Video"));
    EXPECT_TRUE(recorded("LoadedAds", "Video"));
}

TEST_F(AdsTest, ARewardedShowingPaysAtOnceThenRunsInTheBackgroundUntilItCloses) {
    AdsManager& ads = make();
    runUntil([&] { return ads.isRewardVideoAvaiable(); }, 2.0f);
    int paid = 0;
    ads.ShowRewardVideo([&] { ++paid; });
    EXPECT_EQ(paid, 1) << "the reward does not wait for the end";
    EXPECT_FALSE(ads.isRewardVideoAvaiable());
    EXPECT_TRUE(recorded("ShowAds", "Video"));
    frames(2);
    EXPECT_EQ(probe->pauses, std::vector<bool>{true});
    EXPECT_EQ(wg::Time::timeScale(), 0.0f) << "game time stands still behind the card";
    ads.ShowRewardVideo([&] { ++paid; });
    EXPECT_EQ(paid, 1) << "nothing is loaded while the card shows";

    runUntil([&] { return !house->showing(); }, 10.0f);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(wg::Time::timeScale(), 1.0f);
    EXPECT_TRUE(recorded("CallbackAds", "Video"));
    EXPECT_TRUE(recorded("CloseAds", "Video"));
    EXPECT_EQ(count("LoadAds", "Video"), 3) << "the first load, then one after earning and one after closing";
    EXPECT_EQ(paid, 1);
    EXPECT_LE(runUntil([&] { return ads.isRewardVideoAvaiable(); }, 3.0f), 1.0f);
}

TEST_F(AdsTest, ACardClosedEarlyIsNotWatched) {
    AdsManager& ads = make();
    runUntil([&] { return ads.isRewardVideoAvaiable(); }, 2.0f);
    ads.ShowRewardVideo([] {});
    frames(2);
    // An early close records CloseAds without CallbackAds, while a card that runs its full time
    // records both.
    house->closeNow();
    EXPECT_FALSE(house->showing());
    EXPECT_FALSE(recorded("CallbackAds", "Video"));
    EXPECT_TRUE(recorded("CloseAds", "Video"));
    EXPECT_EQ(wg::Time::timeScale(), 1.0f);
}

TEST_F(AdsTest, AdvertisementsRemovedShowNothingAndPayNothing) {
    store.setInt("removeAds", 1);
    store.commitFrame();
    AdsManager& ads = make();
    // The result is not looked at: ready or not after two seconds, both show calls below must do
    // nothing.
    runUntil([&] { return ads.isRewardVideoAvaiable(); }, 2.0f);
    int paid = 0;
    ads.ShowRewardVideo([&] { ++paid; });
    ads.ShowInterstitialAds();
    frames(2);
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(house->showing());
    EXPECT_FALSE(recorded("ShowAds"));
}

TEST_F(AdsTest, FailedLoadsAreRecordedAndRetriedAfterSixSeconds) {
    HouseAdProvider::Options failing;
    failing.failLoads = true;
    AdsManager& ads = make(failing);
    frames(60);
    EXPECT_TRUE(recorded("LoadFailAds", "Video"));
    EXPECT_TRUE(recorded("LoadFailAds", "Interstitial"));
    // The failure is on record while the count is still one, so the retry does not follow at once.
    EXPECT_EQ(count("LoadAds", "Video"), 1);
    int paid = 0;
    ads.ShowRewardVideo([&] { ++paid; });
    EXPECT_EQ(paid, 0);
    frames(6 * 60);
    EXPECT_EQ(count("LoadAds", "Video"), 2);
    EXPECT_FALSE(ads.isRewardVideoAvaiable());
}

TEST_F(AdsTest, InterstitialsKeepMoreThanTwentySecondsApart) {
    AdsManager& ads = make();
    runUntil([&] { return ads.isInterstalAdsReady(); }, 2.0f);
    // The last close is set by hand instead of waited for. Exactly 20 seconds is still too soon
    // and 21 is enough, so the comparison is strict.
    ads.lastTimeCloseInter = clock.now() - 20;
    ads.ShowInterstitialAds();
    frames(1);
    EXPECT_FALSE(house->showing());
    ads.lastTimeCloseInter = clock.now() - 21;
    ads.ShowInterstitialAds();
    frames(1);
    EXPECT_TRUE(house->showing());
    EXPECT_TRUE(recorded("ShowAds", "Interstitial"));
    runUntil([&] { return !house->showing(); }, 10.0f);
    EXPECT_TRUE(recorded("AdsClose", "Interstitial"));
    EXPECT_EQ(ads.lastTimeCloseInter, clock.now());
}

TEST_F(AdsTest, TheAppOpenFlagIsArmedByOneReturnAndTakenByTheNext) {
    AdsManager& ads = make();
    EXPECT_FALSE(ads.isReadyToShowOpenAppAds);
    // A pause and its return make one trip to the background: the first trip sets the flag and the
    // second uses it up.
    world.sendPause(true);
    world.sendPause(false);
    EXPECT_TRUE(ads.isReadyToShowOpenAppAds);
    world.sendPause(true);
    world.sendPause(false);
    EXPECT_FALSE(ads.isReadyToShowOpenAppAds) << "shown, and taken";

    runUntil([&] { return ads.isRewardVideoAvaiable(); }, 2.0f);
    ads.ShowRewardVideo([] {});
    EXPECT_FALSE(ads.isReadyToShowOpenAppAds);
    runUntil([&] { return !house->showing(); }, 10.0f);
    EXPECT_TRUE(ads.isReadyToShowOpenAppAds) << "the return from a rewarded card only arms it";
}

TEST(AdNetworkRules, AnInterstitialByFixedTimeWaitsForItsSeconds) {
    const int64_t auth = 1767614400; // 2026-01-05 12:00:00
    struct Case {
        const char* authTime;
        const char* timing;
        int64_t now;
        bool due;
    };
    // With a wait of 60, second 59 is too early and second 60 is due. A wait of 0 is due at once,
    // and either separator between date and time reads. An empty start or a wait that is no number
    // is not due even 1000 seconds later.
    for (const Case& c :
         {Case{"2026-01-05 12:00:00", "60", auth + 59, false}, Case{"2026-01-05 12:00:00", "60", auth + 60, true},
          Case{"2026-01-05T12:00:00", "0", auth, true}, Case{"", "60", auth + 1000, false},
          Case{"2026-01-05 12:00:00", "soon", auth + 1000, false}}) {
        SCOPED_TRACE(std::string(c.authTime) + " / " + c.timing);
        EXPECT_EQ(AdNetworkManager::fixedTimePassed(c.authTime, c.timing, c.now), c.due);
    }
}

} // namespace
} // namespace services_test
