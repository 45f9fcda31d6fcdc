// The shop's grants against the shipped shop table: every paid row hands over what its name stands for and saves
// it with the payment; advertisement-paid goods keep their daily cap, and the day check sets the caps back.
#include "shop/ProductGrants.h"

#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/wallet/Wallet.h"

#include "gamedata/player/SaveOnDisk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

using namespace shop;

// The player's data is static and outlives a test, so the constructor clears it before each one;
// the tables are loaded first because grants and rows are read from them. The save base supplies
// reopen(), which the tests use to see what survives a restart.
class ShopGrantTest : public ::testing::Test, protected wg::test::SaveOnDisk {
protected:
    ShopGrantTest() {
        DBLoader::Init();
        DBLoader::Load("main", std::filesystem::path(WG_TEST_CONTENT_DIR) / "data");
        resetPlayer();
    }

    static void resetPlayer() {
        UserData::_myRealGold = 0;
        UserData::_myWood = UserData::_myJewel = 0;
        UserData::_myBldgData = {};
        UserData::_speed2Cnt = UserData::_speed3Cnt = UserData::_autoManaCnt = 0;
        UserData::_speedInfinite = UserData::_autoManaInfinite = UserData::_buildInstantly = 0;
        UserData::_workerSpeed = 0;
        UserData::_set1BuyCheck = UserData::_set2BuyCheck = UserData::_set3BuyCheck = 0;
        UserStageData::_staminaCnt = 0;
        UserItemData::_keyCnt = 0;
        UserItemData::_myItemBoxList = {};
    }

    // Reads through the save's keys and not through UserData, so a check made with it fails when a
    // grant changed memory alone.
    static std::int32_t stored(const char* key) { return PlayerPrefEx::getInt(key); }
    // Only for names the table holds: the result is dereferenced at once.
    static const ShopDt& row(const char* name) { return *DBLoader::GetShopData(std::string_view{name}); }
};

// What one grant changes: a reading of the saved state before and after.
struct GrantCase {
    const char* name;
    // Called once before and once after the grant. It returns a double so that gold, counters and
    // list sizes fit one table.
    std::function<double()> saved;
    // A difference and not a total, because the cases share one save: gold_3 starts from the 20000
    // that gold_2 left and ends at 140000, a gain of 120000.
    double gain;
};

TEST_F(ShopGrantTest, EveryPaidRowGrantsWhatItsNameSaysAndSavesItWithThePayment) {
    // A key that was not saved yet reads as no value, which counts as zero gold.
    auto gold = [] { return PlayerPrefEx::getDouble(Wallet::kGoldKey).value_or(0); };
    auto wood = [] { return double(PlayerPrefEx::getInt(Wallet::kWoodKey)); };
    auto jewels = [] { return double(PlayerPrefEx::getInt(Wallet::kJewelKey)); };
    // Makes a reader for one integer key. The key pointer is captured by value, so it must outlive
    // the table; string literals do.
    auto key = [](const char* k) { return [k] { return double(PlayerPrefEx::getInt(k)); }; };
    auto boxes = [] { return double(PlayerPrefEx::getList<Item>("_myItemBoxList").size()); };
    auto stamina = key("_staminaCnt");
    auto keys = key("_keyCnt");
    // Each row watches a single quantity, even where the good pays more: res_3 also pays wood,
    // which the next test checks. The last row shows that an unknown name changes nothing.
    const GrantCase cases[] = {
        {"gold_2", gold, 20000},
        {"gold_3", gold, 120000},
        {"gold_4", gold, 300000},
        {"res_2", wood, 300},
        {"res_3", jewels, 2000},
        {"res_4", wood, 5000},
        {"mana_2", key("_autoManaCnt"), 10800},
        {"mana_3", key("_autoManaCnt"), 86400},
        {"mana_4", key("_autoManaInfinite"), 1},
        {"speed_2", key("_speed3Cnt"), 10800},
        {"speed_3", key("_speed3Cnt"), 86400},
        {"speed_4", key("_speedInfinite"), 1},
        {"bldg_1", key("_buildInstantly"), 1},
        {"work_1", key("_workerSpeed"), 3600},
        {"work_2", key("_workerSpeed"), 28800},
        {"energy_1", stamina, 30},
        {"energy_3", stamina, 300},
        {"key_1", keys, 5},
        {"key_3", keys, 50},
        {"box_1", boxes, 1},
        {"box_5", boxes, 1},
        {"set_4", stamina, 30},
        {"gold_1", gold, 0}, // advertisement-paid: the grant table does not list it
        {"no_such_good", gold, 0},
    };
    for (const GrantCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from the saved state, so that nothing left in memory by the previous case enters
        // the reading before the grant.
        reopen();
        const double before = c.saved();
        grantProduct(c.name);
        reopen(); // only what reached the save counts
        EXPECT_EQ(c.saved() - before, c.gain);
    }
}

TEST_F(ShopGrantTest, PaidWoodAndJewelsPassAFullStorageAndBoxesQueueAsNew) {
    // The storage starts exactly full, so any wood that arrives must have passed the capacity. The
    // same wood from an advertisement is refused, as a later test shows.
    UserData::_myWood = Wallet::storageCapacity();
    grantProduct("res_3");
    EXPECT_EQ(UserData::_myWood, Wallet::storageCapacity() + 2000);
    EXPECT_EQ(UserData::_myJewel, 2000);

    grantProduct("box_1");
    grantProduct("box_4");
    // Stops here if a box is missing, before element 1 is read.
    ASSERT_EQ(UserItemData::_myItemBoxList.size(), 2u);
    EXPECT_EQ(UserItemData::_myItemBoxList[1]._iNo, 24);
    // The index is the place in the queue: box_1 took 0, so box_4 gets 1.
    EXPECT_EQ(UserItemData::_myItemBoxList[1]._idx, 1);
    EXPECT_TRUE(UserItemData::_myItemBoxList[1]._newIcon);
}

TEST_F(ShopGrantTest, ASetGrantsEachRowItListsAndMarksItsPurchase) {
    // set_1: gold_2, res_2, mana_2 and key_1.
    std::uint32_t refresh = grantProduct("set_1");
    // A set pays the same amounts as its rows bought singly, and all start at zero: 20000 gold,
    // 300 wood, 10800 of mana time and 5 keys.
    EXPECT_EQ(UserData::_myRealGold, 20000);
    EXPECT_EQ(UserData::_myWood, 300);
    EXPECT_EQ(UserData::_autoManaCnt, 10800);
    EXPECT_EQ(UserItemData::_keyCnt, 5);
    EXPECT_EQ(stored("_set1BuyCheck"), 1);
    // The result is a set of flags joined into one number, so each is tested by its own bit and
    // others may be set beside it.
    EXPECT_TRUE(refresh & kRefreshPackages);
    EXPECT_TRUE(refresh & kRefreshKeys);

    grantProduct("set_3"); // lists speed_3 and mana_3
    EXPECT_EQ(UserData::_speed3Cnt, 86400);
    EXPECT_EQ(stored("_set3BuyCheck"), 1);
    grantProduct("set_4");
    // No purchase here was set_2, so its mark must still be zero after the other sets.
    EXPECT_EQ(stored("_set2BuyCheck"), 0);
}

TEST_F(ShopGrantTest, PermanentGoodsAskForTheOwnedMarks) {
    for (const char* name : {"mana_4", "speed_4", "bldg_1"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(grantProduct(name) & kRefreshBattleCells);
        grantProduct(name); // granted twice, still owned once
    }
    // The grant sets the mark to 1 instead of adding to it, so a second grant leaves it unchanged.
    EXPECT_EQ(UserData::_autoManaInfinite, 1);
    // The construction good asks for the town's refresh on top of the battle cells' one checked in
    // the loop.
    EXPECT_TRUE(grantProduct("bldg_1") & kRefreshTownBuild);
}

TEST_F(ShopGrantTest, AnAdvertisementGoodPaysTenTimesADayThenWaitsForTheNextDay) {
    const ShopDt& gold = row("gold_1");
    // The permission is asked before each payment because the two are separate: adViewAllowed
    // answers, and payAdReward adds the view. After ten payments the eleventh question is refused.
    for (int view = 0; view < kDailyAdCap; ++view) {
        ASSERT_TRUE(adViewAllowed(gold)) << view;
        payAdReward(gold);
    }
    EXPECT_FALSE(adViewAllowed(gold));
    EXPECT_EQ(adViewsToday(gold), 10);
    EXPECT_EQ(UserData::_myRealGold, 10 * 2000);

    reopen();
    EXPECT_EQ(adViewsToday(gold), 10); // the cap outlives a restart
    EXPECT_TRUE(dailyAdCheck(14));     // first check ever: the stored day is absent
    EXPECT_EQ(adViewsToday(gold), 0);
    EXPECT_TRUE(adViewAllowed(gold));
}

TEST_F(ShopGrantTest, AdvertisementGoodsPayTheirOwnKind) {
    // The advertisement-paid speed good fills _speed2Cnt, while the paid speed_2 and speed_3 fill
    // _speed3Cnt; the zero below guards against mixing the two.
    payAdReward(row("speed_1"));
    payAdReward(row("mana_1"));
    EXPECT_EQ(UserData::_speed2Cnt, 1800);
    EXPECT_EQ(UserData::_speed3Cnt, 0);
    EXPECT_EQ(UserData::_autoManaCnt, 1800);

    // Wood at the capacity is refused, the jewels are paid, and the view counts all the same.
    UserData::_myWood = Wallet::storageCapacity();
    // Each part of the reward is judged on its own: full wood does not hold back the 30 jewels or
    // the view count.
    payAdReward(row("res_1"));
    EXPECT_EQ(UserData::_myWood, Wallet::storageCapacity());
    EXPECT_EQ(UserData::_myJewel, 30);
    EXPECT_EQ(adViewsToday(row("res_1")), 1);
}

TEST_F(ShopGrantTest, TheDayCheckComparesTheDayOfTheMonthOnly) {
    struct DayCase {
        std::int32_t day;
        bool resets;
    };
    // The days run in order on one stored day. 13 meets no stored day and 14 differs from 13, so
    // both reset; 14 again does not. 5 after 14 resets although it is smaller, so the rule is
    // "different", not "later".
    const DayCase days[] = {{13, true}, {14, true}, {14, false}, {14, false}, {5, true}, {5, false}};
    for (const DayCase& c : days) {
        // A view and a key count are put in before each check, so that a reset has something to
        // clear and a missing reset is noticed.
        payAdReward(row("gold_1"));
        UserData::_keyAdsCnt = 3;
        EXPECT_EQ(dailyAdCheck(c.day), c.resets) << c.day;
        EXPECT_EQ(adViewsToday(row("gold_1")) == 0, c.resets) << c.day;
        EXPECT_EQ(UserData::_keyAdsCnt == 0, c.resets) << c.day;
        EXPECT_EQ(stored("_beforeAdCheck"), c.day);
    }
    // 5 March after a reset on 5 February: the same day of the month, no reset.
    constexpr std::int64_t kFifthOfMarch2026 = 1772712000; // 12:00 on the game's clock
    // The last row above left day 5 stored, which this time also falls on. One day later the check
    // sees 6, resets and stores it.
    EXPECT_FALSE(dailyAdCheckAt(kFifthOfMarch2026));
    EXPECT_TRUE(dailyAdCheckAt(kFifthOfMarch2026 + 24 * 3600));
    EXPECT_EQ(stored("_beforeAdCheck"), 6);
}

} // namespace
