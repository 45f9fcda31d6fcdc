// The skin shop's rules: which skin can be bought now, the price its cell shows, and a purchase by gold, by wood
// and jewels, or by a series of advertisements, saved at once.
#include "shop/SkinShopRules.h"

#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserSkinData.h"
#include "gamedata/stats/TestTables.h"
#include "gamedata/wallet/Wallet.h"

#include "engine/TempFolder.h"
#include "engine/storage/PrefStore.h"

#include <gtest/gtest.h>

namespace {

using namespace shop;

// Builds a table row for one bowman skin. The way of paying is stored as a number in NeedIndex,
// NeedValue is the price, and adsCnt matters only to skins paid by advertisements.
SkinShopDt skin(std::int32_t index, SkinPay pay, std::int32_t needValue, std::int32_t adsCnt = 0) {
    SkinShopDt row;
    row.Index = index;
    row.Type = "MinionHumanBow";
    row.NeedIndex = static_cast<std::int32_t>(pay);
    row.NeedValue = needValue;
    row.AdsCnt = adsCnt;
    return row;
}

// Gives each test an empty save and a player who owns nothing. The members are built before the
// constructor's body runs, so the store is ready when its address is handed over.
struct SkinRulesTest : ::testing::Test {
    SkinRulesTest() {
        PlayerPrefEx::setStore(&store);
        ExtraValueDt tuning;
        tuning.StorageCnt = 100000;
        wg::test::TestTables tables;
        tables.add(tuning).load();
        UserData::_myBldgData = {};
        UserData::_myRealGold = 0;
        UserData::_myWood = UserData::_myJewel = 0;
        UserSkinData::_adsCntDic = {};
    }
    // Runs before the members are destroyed, so the save's users do not keep a pointer to a dead
    // store.
    ~SkinRulesTest() override { PlayerPrefEx::setStore(nullptr); }
    wg::test::TempFolder folder;
    // Must stay below the folder: members are built in order of declaration, and the store needs
    // the folder's path.
    wg::PrefStore store{folder.path()};
};

TEST(SkinKinds, EachTypeNamesItsKind) {
    EXPECT_EQ(skinKind("BaseBlank"), 0);
    EXPECT_EQ(skinKind("MinionHumanBow"), 1);
    EXPECT_EQ(skinKind("MinionCatapult"), 4);
    // An unknown type has no kind and gives -1; wearSkin must refuse such a row, as the last test
    // checks.
    EXPECT_EQ(skinKind("Dragon"), -1);
}

TEST_F(SkinRulesTest, AGoldSkinShowsItsPriceAndIsBoughtOnlyWithEnoughGold) {
    const SkinShopDt gold = skin(2001, SkinPay::Gold, 5000);
    EXPECT_EQ(skinPriceText(gold), "5000");
    // One gold short of the price: the purchase is refused and the gold stays whole.
    UserData::_myRealGold = 4999;
    EXPECT_FALSE(skinAffordable(gold));
    EXPECT_EQ(buySkin(gold, true), SkinBuy::Nothing);
    EXPECT_EQ(UserData::_myRealGold, 4999);

    UserData::_myRealGold = 5000;
    // The second argument is false and the purchase still succeeds: it holds back only skins paid
    // by advertisements.
    EXPECT_EQ(buySkin(gold, false), SkinBuy::Bought);
    // The fallback is -1, so a purchase that was not saved fails here instead of passing as zero
    // gold.
    EXPECT_EQ(PlayerPrefEx::getDouble(Wallet::kGoldKey).value_or(-1), 0);
    EXPECT_TRUE(skinOwned(gold));
    EXPECT_EQ(buySkin(gold, true), SkinBuy::Nothing); // bought once
}

TEST_F(SkinRulesTest, AWoodAndJewelSkinNeedsBothAndTakesBoth) {
    const SkinShopDt crafted = skin(3003, SkinPay::WoodAndJewels, 300);
    EXPECT_EQ(skinPriceText(crafted), "300");
    UserData::_myWood = 500;
    UserData::_myJewel = 299;
    // One jewel short refuses the whole purchase. The 200 wood left at the end, 500 - 300, also
    // proves that this attempt took none.
    EXPECT_EQ(buySkin(crafted, true), SkinBuy::Nothing);
    UserData::_myJewel = 300;
    EXPECT_EQ(buySkin(crafted, true), SkinBuy::Bought);
    EXPECT_EQ(UserData::_myWood, 200);
    EXPECT_EQ(PlayerPrefEx::getInt(Wallet::kJewelKey), 0);
}

TEST_F(SkinRulesTest, AnAdvertisementSkinTakesItsViewsInOrderOfTheSeries) {
    const SkinShopDt first = skin(2002, SkinPay::Ads, 0, 3);
    const SkinShopDt next = skin(2003, SkinPay::Ads, 0, 2);
    // The dictionary holds the views still needed, not those already seen, so it starts at each
    // row's AdsCnt and counts down.
    UserSkinData::_adsCntDic.set(2002, 3);
    UserSkinData::_adsCntDic.set(2003, 2);
    EXPECT_FALSE(skinAffordable(next)); // the skin before still needs views
    EXPECT_EQ(buySkin(first, false), SkinBuy::Nothing);
    EXPECT_EQ(skinViewsLeft(first), 3);

    // The views left go 3, 2, 1, 0. The presses before the last ask for an interstitial, and the
    // one that completes the skin asks for a rewarded advertisement.
    const SkinBuy presses[] = {SkinBuy::ShowInterstitial, SkinBuy::ShowInterstitial, SkinBuy::ShowRewarded};
    for (SkinBuy expected : presses) EXPECT_EQ(buySkin(first, true), expected);
    EXPECT_EQ(skinViewsLeft(first), 0);
    // For an advertisement skin, no views left means owned, and that in turn opens the next skin
    // of the series.
    EXPECT_TRUE(skinOwned(first));
    EXPECT_TRUE(skinAffordable(next));
    auto saved = PlayerPrefEx::getDic<std::int32_t, std::int32_t>("SKIN_ADSCNT_DATA");
    EXPECT_EQ(saved.at(2002), 0);
}

TEST_F(SkinRulesTest, ABonusLineNamesItsTargetAndValue) {
    ExtraValueDt tuning;
    tuning.StorageCnt = 100000;
    AbiltiesDt damage, gold;
    damage.Index = 1;
    damage.AbiltiesENG = "{1}% {0} damage";
    damage.Abilties = "{1}% {0} 공격력";
    gold.Index = 7;
    gold.AbiltiesENG = "Victory gold +{0}%";
    SuffixDt bowmen;
    bowmen.Index = 8;
    bowmen.ItemTargetEng = "Bowman";
    bowmen.ItemTarget = "궁수";
    wg::test::TestTables tables;
    tables.add(tuning).add(damage).add(gold).add(bowmen).load();

    struct Case {
        std::int32_t ability;
        float value;
        std::int32_t suffix;
        bool korean;
        const char* line;
    };
    // In the damage pattern {0} is the target's name, found by its index 8, and {1} is the value.
    // Without a target the value moves to {0}, which is why the gold pattern uses that place. The
    // Korean flag switches both the pattern and the target's name.
    const Case cases[] = {
        {1, 5, 8, false, "+5% Bowman damage"},      // a damage bonus leads with "+"
        {1, 2.5f, 8, false, "+2.5% Bowman damage"}, // a fraction in the table is shown, not dropped
        {1, 5, 8, true, "+5% 궁수 공격력"},
        {7, 5, -1, false, "Victory gold +5%"}, // no target: the value is the only argument
        {-1, 5, 8, false, ""},                 // no ability: no line
    };
    for (const Case& c : cases) EXPECT_EQ(skinAbilityLine(c.ability, c.value, c.suffix, c.korean), c.line) << c.line;
}

TEST_F(SkinRulesTest, ASkinIsWornOnlyOnceOwnedOrWhenItIsTheKindsFirst) {
    // One worn skin for each kind, at the place skinKind gives: the bowman is kind 1, so its skin
    // is the second entry.
    UserSkinData::_eqDataList = {1000, 2000, 3000, 4000, 5000};
    const SkinShopDt first = skin(2000, SkinPay::NotSold, 0);
    const SkinShopDt ranger = skin(2001, SkinPay::Gold, 20000);
    EXPECT_FALSE(wearSkin(ranger));
    EXPECT_EQ(UserSkinData::_eqDataList[1], 2000);

    // Makes the skin owned without a payment, so only the wearing rule is tested.
    UserSkinData::SetUpgradeCnt(2001);
    EXPECT_TRUE(wearSkin(ranger));
    EXPECT_EQ(PlayerPrefEx::getList<std::int32_t>("SKIN_EQ_DATA")[1], 2001);
    EXPECT_TRUE(wearSkin(first)); // back to the kind's first skin, which is never sold
    EXPECT_EQ(UserSkinData::_eqDataList[1], 2000);

    // The copy keeps the owned index 2001, so the unknown type alone must cause the refusal; its
    // kind of -1 is no place in the list.
    SkinShopDt stray = ranger;
    stray.Type = "Dragon";
    EXPECT_FALSE(wearSkin(stray));
}

} // namespace
