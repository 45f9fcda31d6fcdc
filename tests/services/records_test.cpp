/*
 * Checks the services that keep records: analytics events, notifications, the bounded line file
 * beneath them, and the timed reward. Analytics and notification cases write to the fixture's
 * temporary folder and then open the same file again, so the text on disk is checked beside the
 * list in memory. Times come from the fixture's pinned clock, which lets a test step to the exact
 * second a period ends.
 */
#include "services/AnalyticsManager.h"
#include "services/BoundedRecordFile.h"
#include "services/LocalNotifications.h"
#include "services/TimedRewards.h"

#include <filesystem>
#include <fstream>

#include "services_fixture.h"

namespace services_test {
namespace {

namespace fs = std::filesystem;

TEST(AnalyticsRules, BlanksAreRemovedFromNamesAndValues) {
    EXPECT_EQ(AnalyticsManager::removeBlanks("Win Game_ 12"), "WinGame_12");
    EXPECT_EQ(AnalyticsManager::removeBlanks("StartGame_3"), "StartGame_3");
    EXPECT_EQ(AnalyticsManager::removeBlanks("  "), "");
}

TEST_F(ServicesTest, EventsAreRecordedUnderTheirBlankFreeNamesInTheirParameterOrder) {
    AnalyticsManager::LogEvent("Purchased Product_ gold 1");
    // The keys b and a are given out of alphabetical order, so a container that sorts its keys
    // would fail the comparison below. Blanks go from keys and values alike: "Inter stitial" is
    // kept as "Interstitial".
    AnalyticsManager::LogEvent("LoadAds", {{"ads Type", "Inter stitial"}, {"b", "2"}, {"a", "1"}});
    AnalyticsManager::LogEvent("ShowAds", {});
    const auto& events = AnalyticsManager::recent();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "PurchasedProduct_gold1");
    EXPECT_TRUE(events[0].params.empty());
    EXPECT_EQ(events[1].params, (AnalyticsParams{{"adsType", "Interstitial"}, {"b", "2"}, {"a", "1"}}));
    EXPECT_TRUE(events[2].params.empty());
    auto lines = BoundedRecordFile(folder / "analytics.jsonl").lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[1].find(R"("event":"LoadAds")"), std::string::npos) << lines[1];
}

TEST_F(ServicesTest, EachManagerMadeRecordsASessionStartAndOnlyTheFirstIsKept) {
    auto& first = world.createObject("A").addComponent<AnalyticsManager>();
    world.createObject("B").addComponent<AnalyticsManager>();
    // After this frame the second manager's object is gone from the roots, yet its session start
    // stays recorded: two events, one manager.
    frames(1);
    EXPECT_EQ(AnalyticsManager::instance(), &first);
    EXPECT_EQ(world.roots().size(), 1u);
    ASSERT_EQ(AnalyticsManager::recent().size(), 2u);
    EXPECT_EQ(AnalyticsManager::recent()[1].name, "SessionStart");
}

TEST(BoundedRecords, TheFileNeverPassesItsBoundAndKeepsTheNewest) {
    wg::test::TempFolder folder;
    const size_t bound = 4 * BoundedRecordFile::kMaxLineBytes;
    BoundedRecordFile file(folder / "r.jsonl", bound);
    for (int i = 0; i < 500; ++i) {
        file.append("record " + std::to_string(i) + std::string(40, '.'));
        // Checked after each append, because a file that overshot and was trimmed later would pass
        // a single check at the end.
        ASSERT_LE(fs::file_size(file.file()), bound);
    }
    auto lines = file.lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().substr(0, 10), "record 499");
    // Guards against a trim that meets the bound by throwing away nearly everything but the newest
    // record.
    EXPECT_GT(lines.size(), 20u) << "about half the bound is kept at a trim";

    // The text after the line break must not become a record of its own: the whole append has to
    // come back as one line of exactly the maximum length.
    file.append(std::string(3 * BoundedRecordFile::kMaxLineBytes, 'x') + "\nforged line");
    lines = file.lines();
    EXPECT_EQ(lines.back().size(), BoundedRecordFile::kMaxLineBytes) << "a long record is cut, its line breaks go";
    EXPECT_LE(fs::file_size(file.file()), bound);
}

TEST(BoundedRecords, AFileGrownFarPastTheBoundIsStartedAfresh) {
    wg::test::TempFolder folder;
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before the
    // record file is used.
    std::ofstream(folder / "r.jsonl") << std::string(100000, 'z') << "\n";
    BoundedRecordFile file(folder / "r.jsonl", 2 * BoundedRecordFile::kMaxLineBytes);
    file.append("fresh");
    EXPECT_EQ(file.lines(), std::vector<std::string>{"fresh"});
}

TEST_F(ServicesTest, NotificationsAreRecordedAndCancelled) {
    // Cancelling with nothing pending still writes a line. The file therefore ends up with four:
    // cancel, Alarm, Now, cancel, which is why "Come back" is looked for at index 1.
    LocalNotifications::cancelAll();
    LocalNotifications::schedule(86400, "Alarm", "Come back", {0, 0.6f, 1, 1});
    // A negative delay is due five seconds before the pinned time, so it is left out of the
    // pending list though its line is still written.
    LocalNotifications::schedule(-5, "Now", "At once", {0, 0.6f, 1, 1});
    auto pending = LocalNotifications::pending();
    ASSERT_EQ(pending.size(), 1u) << "one due now has gone by";
    EXPECT_EQ(pending[0].due, kStartClock + 86400);
    LocalNotifications::cancelAll();
    EXPECT_TRUE(LocalNotifications::pending().empty());
    auto lines = BoundedRecordFile(folder / "notifications.jsonl").lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[1].find("Come back"), std::string::npos);
    EXPECT_NE(lines[3].find("cancelled"), std::string::npos);
}

struct TimedRewardTest : ServicesTest {
    TimedRewardTest() : ServicesTest(R"({"services": {"timedReward": {"amount": 70, "periodSeconds": 600}}})") {}
};

TEST_F(TimedRewardTest, TheSupplyComesOncePerPeriodAndTheStartChecksRunOnce) {
    int daily = 0, away = 0;
    TimedRewards::dailyCheck = [&] { ++daily; };
    TimedRewards::awayRewardCheck = [&] { ++away; };
    auto& rewards = world.createObject("TimedRewards").addComponent<TimedRewards>();
    // Called twice in a row to show that the second call leaves both counters at 1.
    rewards.runStartChecks();
    rewards.runStartChecks();
    EXPECT_EQ(daily, 1);
    EXPECT_EQ(away, 1);
    EXPECT_TRUE(rewards.initialized());
    // The hooks are static and hold references to this test's local counters, so they must be
    // emptied before it returns; a later start check would otherwise write to dead variables.
    TimedRewards::dailyCheck = {};
    TimedRewards::awayRewardCheck = {};

    EXPECT_EQ(rewards.reward(0).reward, 70);
    std::vector<int> claims;
    // The listener pays out from inside the claim by calling giveReward. A refused claim does not
    // reach it, so three attempts leave two entries in the list.
    rewards.onClaimPrize.add(nullptr, [&](int index) {
        claims.push_back(index);
        rewards.giveReward(index);
    });
    EXPECT_TRUE(rewards.claim(0));
    EXPECT_FALSE(rewards.claim(0));
    // No frame runs between these steps, so readiness has to follow the wall clock. With a period
    // of 600, the reward is still held back at 599 seconds and free one second later.
    clock.advance(599);
    EXPECT_FALSE(rewards.isReady(0));
    clock.advance(1);
    EXPECT_TRUE(rewards.claim(0));
    EXPECT_EQ(claims, (std::vector<int>{0, 0}));
}

} // namespace
} // namespace services_test
