// The wallet: the storage capacity, the capacity rule of wood and jewels, saturating sums, what is saved, and the
// currency bar's counters.
#include "engine/TempFolder.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "engine/scene/World.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Text.h"
#include "foundation/GameSceneClass.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UtilStorage.h"
#include "gamedata/stats/TestTables.h"
#include "gamedata/wallet/UIShowCurrency.h"
#include "gamedata/wallet/Wallet.h"

#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>

namespace {

using wg::test::TempFolder;
using wg::test::TestTables;

// The bounds of the 32-bit amounts, where sums have to stop instead of wrapping.
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();

TEST(WalletRules, CapacityAddsTheWholeUpgradeValuePerStorageLevel) {
    struct Case {
        std::int32_t base, level;
        float upgradeVal;
        std::int32_t capacity;
    };
    const Case cases[] = {
        {1000, 3, 500.9f, 2500},        // the fraction of the upgrade value is cut before multiplying
        {1000, 0, 500.9f, 1000},        // an unbuilt storage adds nothing
        {1000, -2, 500.9f, 1000},       // nor does a nonsense level
        {1000, 4, 0.99f, 1000},         // an upgrade value below 1 adds nothing at any level
        {1000, 2, -100.5f, 800},        // cut toward zero
        {kMaxInt - 5, 2, 10, kMaxInt},  // the sum saturates
        {1000, kMaxInt, 3e9f, kMaxInt}, // and so do the cut and the product
    };
    for (const Case& c : cases)
        EXPECT_EQ(Wallet::storageCapacity(c.base, c.level, c.upgradeVal), c.capacity)
            << c.base << " + " << c.level << " x " << c.upgradeVal;
}

// addStock is the sum for the 32-bit stocks, addAmount the one for gold and stones. For doubles
// the danger is infinity instead of wrapping, so the largest finite value is the stop. A NaN
// amount is ignored, because adding it would turn the whole balance into NaN.
TEST(WalletRules, SumsSaturateInsteadOfWrapping) {
    EXPECT_EQ(Wallet::addStock(kMaxInt - 10, 100), kMaxInt);
    EXPECT_EQ(Wallet::addStock(kMinInt + 5, -100), kMinInt);
    EXPECT_EQ(Wallet::addStock(2400, 500), 2900);
    constexpr double kMost = std::numeric_limits<double>::max();
    EXPECT_EQ(Wallet::addAmount(kMost, kMost), kMost);
    EXPECT_EQ(Wallet::addAmount(-kMost, -kMost), -kMost);
    EXPECT_EQ(Wallet::addAmount(12.5, std::numeric_limits<double>::quiet_NaN()), 12.5);
    EXPECT_EQ(Wallet::addAmount(10, 0.5), 10.5);
}

// A store of its own, the tables with a storage building row, and an empty wallet.
struct WalletTest : ::testing::Test {
    static constexpr std::int32_t kBase = 1000;
    static constexpr float kUpgradeVal = 500.9f;

    TempFolder folder;
    // Must stay below folder: members are built in the order of declaration, and the store needs
    // the folder's path. They are destroyed in reverse, so the store goes before its folder.
    wg::PrefStore store{folder.path()};

    WalletTest() {
        PlayerPrefEx::setStore(&store);
        ExtraValueDt tuning;
        // The base capacity, which counts even when the player has no storage building.
        tuning.StorageCnt = kBase;
        BldgDt storage;
        storage.Index = Wallet::kStorageBldgNo;
        storage.IndexName = Wallet::kStorageBldgName;
        storage.UpgradeVal = kUpgradeVal;
        TestTables().add(tuning).add(storage).load();
        UserData::_myBldgData.clear();
        UserData::_myRealGold = 0;
        UserData::_myRealEnhanceStone = 0;
        UserData::_myWood = 0;
        UserData::_myJewel = 0;
        UserData::_nickName.clear();
    }
    // The body of the destructor runs before the members are destroyed, so the global pointer to
    // the store is cleared while the store still exists.
    ~WalletTest() override {
        UserData::_myBldgData.clear();
        PlayerPrefEx::setStore(nullptr);
    }
    // Puts a storage building of the given level among the player's buildings, replacing an
    // earlier one because the key is the same. The upgrade value is not set here; it comes from
    // the table row loaded in the constructor.
    static void storageLevel(std::int32_t level) {
        Bldg storage;
        storage._bldgNo = Wallet::kStorageBldgNo;
        storage._bldgIndexName = Wallet::kStorageBldgName;
        storage._upgradeCnt = level;
        UserData::_myBldgData.set(Wallet::kStorageBldgNo, storage);
    }
};

TEST_F(WalletTest, CapacityComesFromTheStorageBuilding) {
    EXPECT_EQ(Wallet::storageCapacity(), kBase); // no storage building yet
    // Level 0 must give the same as having no building at all.
    storageLevel(0);
    EXPECT_EQ(Wallet::storageCapacity(), kBase);
    storageLevel(3);
    EXPECT_EQ(Wallet::storageCapacity(), 2500);
}

// "Full" for the battle's notice is exactly where the wallet starts refusing: 2500 with an upgrade value of 500.9.
TEST_F(WalletTest, TheFullStorageBitsUseTheWalletsCapacity) {
    // Level 3 makes the capacity 2500. Wood alone at that mark gives 2, both stocks give 3, and
    // jewels alone give 1 in the last check, so wood is bit 2 and jewels bit 1. One below the
    // capacity, 2499 or 999, does not count as full.
    storageLevel(3);
    UserData::_myWood = 2500;
    UserData::_myJewel = 2499;
    EXPECT_EQ(Util::GetStorageMaxCheck(), 2);
    UserData::_myJewel = 2500;
    EXPECT_EQ(Util::GetStorageMaxCheck(), 3);
    UserData::_myBldgData.clear(); // no storage building: the base alone
    UserData::_myWood = 999;
    UserData::_myJewel = 1000;
    EXPECT_EQ(Util::GetStorageMaxCheck(), 1);
}

TEST_F(WalletTest, WoodAndJewelsRefuseAPositiveAmountWholeOnlyAtCapacity) {
    storageLevel(3); // capacity 2500
    struct Case {
        std::int32_t owned, amount;
        bool skipCheck, taken;
        std::int32_t after;
    };
    // The stock owned before the call decides, not the sum: at 2400 the 500 are accepted although
    // they lead to 2900. Zero passes at capacity because only positive amounts are refused.
    const Case cases[] = {
        {2400, 500, false, true, 2900},  // below: the whole amount, past the capacity
        {2500, 1, false, false, 2500},   // at: refused whole
        {2900, 1, false, false, 2900},   // above: refused whole
        {2500, 100, true, true, 2600},   // the get-item popup and the shop skip the check
        {2500, -300, false, true, 2200}, // spending passes by its sign
        {2500, 0, false, true, 2500},
    };
    // Lets the same cases run for wood and jewels. The reference reaches the live player value, so
    // setting owned prepares the balance that the wallet will read.
    struct Stock {
        std::int32_t& owned;
        bool (*add)(std::int32_t, bool);
        const char* key;
    };
    const Stock stocks[] = {{UserData::_myWood, &Wallet::addWood, Wallet::kWoodKey},
                            {UserData::_myJewel, &Wallet::addJewel, Wallet::kJewelKey}};
    for (const Stock& stock : stocks) {
        for (const Case& c : cases) {
            // Clears the keys of the previous case; otherwise hasKey could not show whether this
            // call saved anything.
            store.deleteAll();
            stock.owned = c.owned;
            SCOPED_TRACE(testing::Message() << stock.key << " " << c.owned << " + " << c.amount);
            EXPECT_EQ(stock.add(c.amount, c.skipCheck), c.taken);
            EXPECT_EQ(stock.owned, c.after);
            // A refused amount must not be written, while an accepted one is, even when it is zero
            // and the balance stays the same.
            EXPECT_EQ(store.hasKey(stock.key), c.taken);
            if (c.taken) {
                EXPECT_EQ(PlayerPrefEx::getInt(stock.key), c.after);
            }
        }
    }
}

TEST_F(WalletTest, GoldIsSavedAsItsTextAndStonesAsTheirWholePart) {
    // These amounts have exact binary values, so the results can be compared for equality: 1234.5
    // - 0.25 is 1234.25 both in memory and after reading it back.
    Wallet::addGold(1234.5);
    Wallet::addGold(-0.25);
    EXPECT_EQ(UserData::_myRealGold, 1234.25);
    EXPECT_EQ(PlayerPrefEx::getDouble(Wallet::kGoldKey), 1234.25);

    UserData::_myRealEnhanceStone = 10;
    // The half stone stays in memory but is missing from the saved text, so the two values differ
    // on purpose.
    Wallet::addEnhanceStone(0.5);
    EXPECT_EQ(UserData::_myRealEnhanceStone, 10.5);
    EXPECT_EQ(PlayerPrefEx::getString(Wallet::kStoneKey), "10");
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The real bar template in a world of its own, so that its references are proved as well.
struct CurrencyBarTest : WalletTest {
    wg::World world;
    // Null until show has run.
    UIShowCurrency* bar = nullptr;

    CurrencyBarTest() {
        wg::registerEngineComponents();
        wg::ComponentTypes::add<UIShowCurrency>("UIShowCurrency");
        // The bar's own template and the two kit templates, read from the content folder. The file
        // path is passed along with the text.
        for (const char* name : {"kit/CurrencyPill", "kit/Label", "ui/UIShowCurrency"}) {
            std::string file = std::string(WG_TEST_CONTENT_DIR) + "/templates/" + name + ".jsonc";
            wg::Templates::add(name, readFile(file), file);
        }
        wg::Time::reset();
    }
    // Kept out of the constructor so that a test can first set the balances the bar is to display
    // when it appears.
    void show() {
        wg::Object& made = wg::Templates::instantiate(world, "ui/UIShowCurrency");
        bar = made.getComponent<UIShowCurrency>();
    }
    // The pill is the name of a child of the bar, for example "Gold", and must exist in the
    // template. The counter is looked up anew on each call, so the check sees the current text.
    wg::Text& counter(const char* pill) {
        return *world.find(std::string("UIShowCurrency/") + pill + "/Count")->getComponent<wg::Text>();
    }
};

TEST_F(CurrencyBarTest, ShowsEverythingWhenItAppearsAndRegistersItself) {
    storageLevel(3);
    // Chosen to show the shortening: 1234567 becomes 1.2M, and 42.7 stones appear as 42, cut and
    // not rounded.
    UserData::_myRealGold = 1234567;
    UserData::_myWood = 356;
    UserData::_myJewel = 2600; // above the capacity, from a skipped check
    UserData::_myRealEnhanceStone = 42.7;
    UserData::_nickName = "Ardent";
    show();
    EXPECT_EQ(GameSceneClass::_gUiCurrency.get(), bar);
    EXPECT_EQ(counter("Gold").text(), "1.2M");
    EXPECT_EQ(counter("Wood").text(), "356/2500");
    EXPECT_EQ(counter("Wood").color(), wg::Color::white());
    EXPECT_EQ(counter("Jewel").text(), "2600/2500");
    // Above the capacity the counter loses its white. The test asks only for another colour, so
    // the exact shade can change in the bar without breaking it.
    EXPECT_NE(counter("Jewel").color(), wg::Color::white());
    EXPECT_EQ(counter("Stone").text(), "42");
    EXPECT_EQ(world.find("UIShowCurrency/NickName")->getComponent<wg::Text>()->text(), "Ardent");
    EXPECT_FALSE(store.hasPendingWrites()); // showing changes nothing
}

TEST_F(CurrencyBarTest, CountersFollowTheUpdates) {
    storageLevel(3);
    UserData::_myWood = 2400;
    show();
    // 2400 is below the capacity of 2500, so the wallet takes all 500 and the counter passes its
    // own limit.
    bar->UpdateWood(500, true, false);
    EXPECT_EQ(counter("Wood").text(), "2900/2500");
    EXPECT_NE(counter("Wood").color(), wg::Color::white());
    bar->UpdateWood(1, true, false); // refused: the counter stays red and keeps its text
    EXPECT_EQ(UserData::_myWood, 2900);
    EXPECT_EQ(counter("Wood").text(), "2900/2500");

    // Spending works above the capacity, and 2400 is below it again, so the white colour has to
    // return.
    bar->UpdateWood(-500, true, false);
    EXPECT_EQ(counter("Wood").text(), "2400/2500");
    EXPECT_EQ(counter("Wood").color(), wg::Color::white());

    bar->UpdateGold(1234567, true);
    EXPECT_EQ(counter("Gold").text(), "1.2M");
    // Takes back exactly what was added, so the balance is 0 again and is shown without a suffix.
    bar->UpdateGold(-1234567, true);
    EXPECT_EQ(counter("Gold").text(), "0");
    UserData::_myRealEnhanceStone = 10;
    // The balance becomes 10.5, but the counter shows the whole part. The update by 0 that follows
    // must leave the half stone in place.
    bar->UpdateEnhanceStone(0.5, true);
    EXPECT_EQ(counter("Stone").text(), "10");
    bar->UpdateEnhanceStone(0, false);
    EXPECT_EQ(UserData::_myRealEnhanceStone, 10.5);
}

TEST_F(CurrencyBarTest, IconScalePulsesTheChosenFrameAndComesBack) {
    show();
    wg::Object& gold = *world.find("UIShowCurrency/Gold");
    // Counted after the bar has appeared, so tweens that are already running do not disturb the
    // comparison. The worker type None must not start one.
    std::size_t before = wg::Tweens::count();
    bar->IconScale(eWorkerType::None);
    EXPECT_EQ(wg::Tweens::count(), before);
    bar->IconScale(eWorkerType::GoldWorker);
    float largest = 1;
    // Twenty frames of 1/60 second make a third of a second, which has to be enough for the icon
    // to grow and come back. The scale is read after each step, so it belongs to the frame just
    // run.
    for (int frame = 0; frame < 20; ++frame) {
        world.frame(1.0f / 60);
        wg::Tweens::step();
        largest = std::max(largest, gold.localScale().x);
    }
    // The frames need not hit the exact peak of the pulse, hence the tolerance. The final scale is
    // compared exactly, so that repeated pulses cannot leave the icon slightly larger or smaller.
    EXPECT_NEAR(largest, UIShowCurrency::kPulseScale, 0.02f);
    EXPECT_EQ(gold.localScale().x, 1.0f);
    EXPECT_EQ(world.find("UIShowCurrency/Wood")->localScale().x, 1.0f);
}

} // namespace
