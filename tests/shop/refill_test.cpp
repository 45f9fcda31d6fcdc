// The refill of energy and keys: whole points for the time away, the part of a period kept, the maximum kept.
#include "../collection/ItemFixture.h"

#include "shop/Refill.h"

#include <gtest/gtest.h>

namespace {

// Only distances from this moment matter. It is far above the periods used, so no due time comes
// near -1, the mark of a stopped refill.
constexpr std::int32_t kNow = 1'000'000;

struct CatchUpCase {
    const char* what;
    std::int32_t count, max, endAgo; // endAgo: how long ago the next point was due; a negative value is ahead
    std::int32_t count2, endIn;      // expected count and seconds until the next point
};

TEST(Refill, CatchUpTurnsTimeAwayIntoPoints) {
    // The due point counts first, then one for each full period of 600 since. 1300 s late gives 1
    // + 2 = 3 points, the next in 1800 - 1300 = 500 s. 2000 s late would give 4 points, capped at
    // 10, yet the timer runs on with 400 s left.
    const CatchUpCase cases[] = {
        {"one point due 100 s ago", 3, 10, 100, 4, 500},
        {"1,300 s ago gives three", 3, 10, 1300, 6, 500},
        {"capped at the maximum", 9, 10, 2000, 10, 600 - 2000 % 600},
        {"not yet due", 3, 10, -50, 3, 50},
    };
    for (const CatchUpCase& c : cases) {
        refill::Counter counter{c.count, c.max, kNow - c.endAgo, 600};
        refill::catchUp(counter, kNow);
        EXPECT_EQ(counter.count, c.count2) << c.what;
        EXPECT_EQ(counter.endTime - kNow, c.endIn) << c.what;
    }
}

TEST(Refill, AFullCounterStopsAndAnIdleOneFillsAtOnce) {
    refill::Counter full{10, 10, kNow - 5, 600};
    // True means the counter changed, here only its timer: the count is already at the maximum, so
    // the refill stops. The second call finds nothing to do and returns false.
    EXPECT_TRUE(refill::tick(full, kNow));
    EXPECT_EQ(full.endTime, -1) << "the next frame ends the refill at the maximum";
    EXPECT_FALSE(refill::tick(full, kNow));

    // With no timer running there is no time to count from, so a count below the maximum is filled
    // outright.
    refill::Counter idle{2, 10, -1, 600};
    refill::catchUp(idle, kNow);
    EXPECT_EQ(idle.count, 10);

    refill::Counter above{14, 10, -1, 600};
    refill::catchUp(above, kNow);
    EXPECT_EQ(above.count, 14) << "a count above the maximum stays";
}

TEST(Refill, TicksGiveOnePointAPeriodUpToTheMaximum) {
    refill::Counter c{8, 10, kNow + 10, 600};
    // One second early gives nothing; the due second itself already pays.
    EXPECT_FALSE(refill::tick(c, kNow + 9));
    EXPECT_TRUE(refill::tick(c, kNow + 10));
    EXPECT_EQ(c.count, 9);
    EXPECT_EQ(c.endTime, kNow + 610);
    EXPECT_TRUE(refill::tick(c, kNow + 610));
    EXPECT_EQ(c.count, 10);
    EXPECT_EQ(c.endTime, -1);
}

TEST(Refill, KeysStartARefillWhenTheMaximumWasRaised) {
    // Unlike catchUp, the key version does not fill an idle counter: it starts a full period and
    // leaves the count alone.
    refill::Counter keys{5, 7, -1, 1800};
    refill::catchUpKeys(keys, kNow);
    EXPECT_EQ(keys.count, 5);
    EXPECT_EQ(keys.endTime, kNow + 1800);
    // The first point was due at 1800 s, and 3607 s more hold two further periods: 5 + 3 = 8, cut
    // to 7.
    refill::catchUpKeys(keys, kNow + 1800 * 3 + 7);
    EXPECT_EQ(keys.count, 7) << "three periods away, capped at the new maximum";
}

} // namespace

// ---- the top-ups, on a save of their own ----

namespace {

class TopUps : public ::testing::Test {
protected:
    wg::test::ItemSave save;
};

TEST_F(TopUps, TheFifthEnergyAdvertisementOfADayIsTheLast) {
    // One view below the cap of five, so a single grant closes it.
    UserData::_energyAdsCnt = 4;
    EXPECT_TRUE(refill::energyAdAllowed());
    refill::grantEnergyAd();
    EXPECT_EQ(UserData::_energyAdsCnt, 5);
    EXPECT_FALSE(refill::energyAdAllowed());
}

TEST_F(TopUps, KeyExtensionsRaiseTheMaximumAtARisingPrice) {
    UserItemData::_keyMaxUpgradeCnt = 2;
    EXPECT_EQ(UserItemData::GetKeyMaxCnt(), wg::test::kKeyBasic + 2 * wg::test::kKeyUp);
    // The price is one step more than the extensions already held: two held, so three times the
    // base.
    EXPECT_EQ(refill::keyExtensionCost(), 3 * wg::test::kKeyStone);
    UserData::_myRealEnhanceStone = 3 * wg::test::kKeyStone - 1;
    EXPECT_FALSE(refill::buyKeyExtension());
    UserData::_myRealEnhanceStone = 3 * wg::test::kKeyStone;
    EXPECT_TRUE(refill::buyKeyExtension());
    EXPECT_EQ(UserData::_myRealEnhanceStone, 0);
    save.reopen();
    EXPECT_EQ(PlayerPrefEx::getInt("_keyMaxUpgradeCnt"), 3) << "paid and raised in one frame";
    UserItemData::_keyMaxUpgradeCnt = 5;
    // Plenty of stones, so only the number of extensions can cause the refusal.
    UserData::_myRealEnhanceStone = 1e9;
    EXPECT_FALSE(refill::buyKeyExtension()) << "at the most extensions";
}

} // namespace
