// The start-up's rules that need no scene: the daily reminder's steps and its stored time, the turn of the
// loading tips, the look-alike item icons and the loading label.
#include "app/UIGameAwake.h"
#include "foundation/ChangeSceneAsync.h"
#include "foundation/Environments.h"
#include "foundation/MGRes.h"
#include "lobby/UIRootLoading.h"

#include <gtest/gtest.h>

namespace {

// Calls static rule functions with fixed inputs and compares the results, so neither a world nor
// the machine's clock takes part. The reminder tests share kNow as their present moment: one
// compares whole plans, the other the text written for that moment and the moment read back from
// it. The tip test works through the static counter Environments::_tooltipCount, so it must set it
// to 0 before drawing.
constexpr std::int64_t kNow = 1'767'614'400; // 2026-01-05 12:00 UTC
constexpr std::int64_t kDay = 86'400;

TEST(DailyReminder, FollowsTheBuildTheCheckFlagAndTheStoredTime) {
    struct Case {
        const char* what;
        bool live;
        std::int32_t pushCheck;
        bool hasOld;
        std::int64_t old;
        ReminderPlan want;
    };
    // The day has to be exceeded: a time stored at kNow - kDay gives an empty plan, one second
    // earlier gives steps.
    const Case cases[] = {
        {"a test build never touches notifications", false, 0, false, 0, {}},
        {"a live build's first start", true, 0, false, 0, {true, true, true, true}},
        {"checked, but no time stored", true, 1, false, 0, {true, true, false, true}},
        {"less than a day since", true, 1, true, kNow - kDay + 60, {}},
        {"exactly a day since", true, 1, true, kNow - kDay, {}},
        {"more than a day since: one more, no cancelling", true, 1, true, kNow - kDay - 1, {false, true, false, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIGameAwake::planReminder(c.live, c.pushCheck, c.hasOld, c.old, kNow), c.want) << c.what;
}

TEST(DailyReminder, StoresItsTimeAsMarkedTicksAndReadsItBack) {
    // kNow lies 63,903,211,200 seconds after the year 1, which is 639,032,112,000,000,000 ticks;
    // the top bit counts as -2^63, and the sum is the number expected below.
    std::string stored = UIGameAwake::toStoredTime(kNow);
    // 100-nanosecond ticks since the year 1 with the top bit set: a negative number in decimal.
    EXPECT_EQ(stored, "-8584339924854775808");
    std::int64_t back = 0;
    ASSERT_TRUE(UIGameAwake::fromStoredTime(stored, back));
    EXPECT_EQ(back, kNow);
    for (const char* bad : {"", "soon", "12 34"}) EXPECT_FALSE(UIGameAwake::fromStoredTime(bad, back)) << bad;
}

TEST(LoadingTips, ShowInTurnAcrossLoadings) {
    Environments::_tooltipCount = 0;
    std::vector<std::int32_t> shown;
    shown.reserve(5);
    // With three tips the fourth draw wraps to 0, because the counter outlives the single call.
    for (int i = 0; i < 5; ++i) shown.push_back(UIRootLoading::takeTooltip(3));
    EXPECT_EQ(shown, (std::vector<std::int32_t>{0, 1, 2, 0, 1}));
    Environments::_tooltipCount = 0;
}

TEST(ItemIcons, LookAlikeNumbersShareAnIcon) {
    EXPECT_EQ(MGRes::lookAlike(30001), 30003);
    EXPECT_EQ(MGRes::lookAlike(30002), 30003);
    EXPECT_EQ(MGRes::lookAlike(30022), 30023);
    EXPECT_EQ(MGRes::lookAlike(30003), 30003);
    EXPECT_EQ(MGRes::lookAlike(30009), 30009);
}

TEST(LoadingLabel, ReachesAHundredAtTheReadyMark) {
    EXPECT_EQ(ChangeSceneAsync::progressText(0), "LOADING...0%");
    // Progress is measured against 0.9: 0.45 / 0.9 is 50%, and a value of 1 is held at 100%
    // instead of reading 111%.
    EXPECT_EQ(ChangeSceneAsync::progressText(0.45f), "LOADING...50%");
    EXPECT_EQ(ChangeSceneAsync::progressText(0.9f), "LOADING...100%");
    EXPECT_EQ(ChangeSceneAsync::progressText(1), "LOADING...100%");
}

} // namespace
