/*
 * Checks the conversion between date texts and seconds since 1970, and the clocks built on it.
 * Parsing gives an optional result, so malformed text yields nothing while -1 remains a valid
 * moment. A fixed clock moves only by hand, and a started one runs on with real time. The last
 * test changes the process's time zone and puts it back.
 */
#include "engine/platform/WallClock.h"

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

namespace wg {
namespace {

TEST(WallClock, ReadsAndWritesDateTimes) {
    struct Case {
        const char* text;
        int64_t seconds;
    };
    for (const Case& c : {Case{"1970-01-01T00:00:00", 0}, Case{"2026-01-05T12:00:00", 1767614400},
                          Case{"2024-02-29T23:59:59", 1709251199}, Case{"1969-12-31T23:59:59", -1}}) {
        EXPECT_EQ(WallClock::parse(c.text), c.seconds) << c.text;
        EXPECT_EQ(WallClock::format(c.seconds), c.text);
    }
    // A space may replace the T, and a date alone means midnight, 43200 seconds before noon.
    EXPECT_EQ(WallClock::parse("2026-01-05 12:00:00"), 1767614400);
    EXPECT_EQ(WallClock::parse("2026-01-05"), 1767571200);
}

TEST(WallClock, RejectsMalformedDateTimes) {
    for (const char* text :
         {"", "2025-02-29", "2026-13-01", "2026-00-10", "2026-01-05T24:00:00", "2026-01-05T12:60:00", "2026-1-5",
          "2026-01-05T12:00", "2026-01-05T12:00:00Z", "2026-01-05x12:00:00", "+026-01-05", "2026-01-05T-1:00:00"})
        EXPECT_FALSE(WallClock::parse(text)) << text;
}

TEST(WallClock, FixedStaysAndMovesOnlyByHand) {
    WallClock clock = WallClock::fixed(1000);
    EXPECT_EQ(clock.now(), 1000);
    clock.advance(86400);
    EXPECT_EQ(clock.now(), 87400);
    clock.set(5);
    EXPECT_EQ(clock.now(), 5);
}

TEST(WallClock, StartingAtRunsOnFromTheGivenMoment) {
    const int64_t start = *WallClock::parse("2026-01-05T12:00:00");
    WallClock clock = WallClock::startingAt(start);
    EXPECT_GE(clock.now(), start);
    // The margin of two seconds allows for real time passing between the calls.
    EXPECT_LE(clock.now(), start + 2);
    clock.advance(3600);
    EXPECT_GE(clock.now(), start + 3600);
    EXPECT_LE(clock.now(), start + 3602);
}

TEST(WallClock, CountsLocalTimeAsIfItWereUtc) {
    const char* saved = std::getenv("TZ");
    // Copied, because changing the variable may invalidate the pointer.
    std::string previous = saved ? saved : "";
    setenv("TZ", "KST-9", 1); // nine hours ahead of UTC, no summer time
    tzset();
    const int64_t shift = WallClock::localNow() - int64_t(std::time(nullptr));
    const int64_t systemShift = WallClock::system().now() - int64_t(std::time(nullptr));
    // Restores the earlier zone, or removes the variable if there was none.
    saved ? setenv("TZ", previous.c_str(), 1) : unsetenv("TZ");
    tzset();
    EXPECT_NEAR(double(shift), 9 * 3600, 1);
    EXPECT_NEAR(double(systemShift), 9 * 3600, 1);
}

} // namespace
} // namespace wg
