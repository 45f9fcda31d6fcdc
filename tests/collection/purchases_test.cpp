// Purchases of the collection screens and the first reward, against a real save: what is paid, what is bought,
// and that both reach the store in the frame of the payment (a frame's writes land together at its end).
#include "collection/Purchases.h"
#include "collection/UpgradeCosts.h"
#include "shop/FirstReward.h"
#include "shop/UIPopupFirstReward.h"

#include "collection/CollectionFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace wg::test;

// The save is a member, so it is set up before a test's body runs and each test works on a fresh
// one. Tests read the stored values only after save.reopen(), so that they compare what was saved
// and not only what is in memory.
struct PurchaseTest : ::testing::Test {
    SaveState save;
};

// The same hero takes all three purchases in turn, so each round starts at the level the last one
// left: 1 to 2, 2 to 12, 12 to 112. The hero and the price are looked up again in each round,
// because the price depends on the level reached.
TEST_F(PurchaseTest, HeroLevelsCostThePriceShownAndAreSavedWithTheGold) {
    for (std::int32_t count : {1, kBulkTen, kBulkHundred}) {
        HeroData& hero = UserData::_myHeroData.at(ePrefabs::Paladin);
        std::int32_t level = hero._myLv;
        std::int32_t price = count == 1 ? *levelCostOf(ePrefabs::Paladin) : *bulkCostOf(ePrefabs::Paladin, count);
        // One gold below the price must leave the level alone; the payment below starts from the
        // same level.
        UserData::_myRealGold = price - 1;
        EXPECT_FALSE(buyHeroLevels(ePrefabs::Paladin, count, price)) << "one gold short buys nothing";
        EXPECT_EQ(hero._myLv, level);

        // Seven gold more than the price: a stored rest of exactly 7 shows that the price was
        // taken, and not that the gold was emptied.
        UserData::_myRealGold = price + 7;
        ASSERT_TRUE(buyHeroLevels(ePrefabs::Paladin, count, price)) << count;
        save.reopen();
        HeroData stored = SaveState::storedHero(ePrefabs::Paladin);
        // The expected level comes from the copy taken before the purchase, not from the hero in
        // memory, so the record read back is checked on its own.
        EXPECT_EQ(stored._myLv, level + count);
        EXPECT_EQ(stored._levelUpCost, levelUpCost(kHeroCostRow, level + count)) << "the price of the new level";
        EXPECT_EQ(SaveState::storedGold(), 7);
    }
    // From level 1 by one, ten and a hundred.
    EXPECT_EQ(UserData::_myHeroData.at(ePrefabs::Paladin)._myLv, 112);
}

TEST_F(PurchaseTest, AHeroEnhancementIsSavedWithTheStonesThatPaidForIt) {
    double price = heroEnhanceCost(ePrefabs::Paladin);
    ASSERT_EQ(price, 20);
    // Exactly the price, 20 stones, so the stored rest must be 0.
    UserData::_myRealEnhanceStone = price;
    ASSERT_TRUE(buyHeroEnhance(ePrefabs::Paladin));
    save.reopen();
    EXPECT_EQ(SaveState::storedHero(ePrefabs::Paladin)._enhanceLv, 1);
    EXPECT_EQ(SaveState::storedStones(), 0);

    // The price is asked anew, since the hero now stands at enhancement 1. With one stone less,
    // the enhancement must stay at 1.
    UserData::_myRealEnhanceStone = heroEnhanceCost(ePrefabs::Paladin) - 1;
    EXPECT_FALSE(buyHeroEnhance(ePrefabs::Paladin));
    EXPECT_EQ(UserData::_myHeroData.at(ePrefabs::Paladin)._enhanceLv, 1);
}

TEST_F(PurchaseTest, TroopLevelsAndEnhancementAreSavedAtOnce) {
    std::int32_t price = *levelCostOf(ePrefabs::MinionHumanBow);
    UserData::_myRealGold = price;
    ASSERT_TRUE(buyTroopLevels(ePrefabs::MinionHumanBow, 1, price));
    // An exact product would be 11. The 12 comes from a factor a hair above 1.1 that is then
    // rounded up, so a change of number type or of the order of the steps can move this figure.
    UserTownData::_upgradeData.set(kLabCostBldg, 2); // the lab makes the stones dearer: 10 x 1.1 rounds up to 12
    double stones = troopEnhanceCost(ePrefabs::MinionHumanBow);
    EXPECT_EQ(stones, 12);
    UserData::_myRealEnhanceStone = stones;
    ASSERT_TRUE(buyTroopEnhance(ePrefabs::MinionHumanBow));
    save.reopen();
    // Level and enhancement sit in one record under one key, so a single read shows both
    // purchases.
    MinionData stored = PlayerPrefEx::getClass<MinionData>("_BowManData").value();
    EXPECT_EQ(stored.lv, 2);
    EXPECT_EQ(stored.enhanceLv, 1);
    EXPECT_EQ(SaveState::storedGold(), 0);
    EXPECT_EQ(SaveState::storedStones(), 0);
}

TEST_F(PurchaseTest, TheFirstRewardIsPaidOnceAndMarkedInTheSameFrame) {
    ASSERT_TRUE(firstRewardDue());
    ASSERT_TRUE(claimFirstReward());
    save.reopen();
    EXPECT_EQ(PlayerPrefEx::getInt("_FirstReward"), 1);
    EXPECT_EQ(SaveState::storedGold(), kGiftGold);
    EXPECT_EQ(PlayerPrefEx::getInt("_myWood"), kGiftWood);
    EXPECT_EQ(PlayerPrefEx::getInt("_myJewel"), kGiftJewels);

    EXPECT_FALSE(firstRewardDue());
    EXPECT_FALSE(claimFirstReward());
    EXPECT_EQ(UserData::_myRealGold, kGiftGold) << "a second claim pays nothing";
}

TEST_F(PurchaseTest, AFullStoreRefusesTheFirstRewardsWoodButTheRewardIsReceived) {
    // The wood starts at the storage limit, so none of the gift fits. The claim still succeeds,
    // pays gold and jewels and ends the offer: the refused wood is not kept for later.
    UserData::_myWood = kStorage;
    ASSERT_TRUE(claimFirstReward());
    EXPECT_EQ(UserData::_myWood, kStorage);
    EXPECT_EQ(UserData::_myJewel, kGiftJewels);
    EXPECT_EQ(UserData::_myRealGold, kGiftGold);
    EXPECT_FALSE(firstRewardDue());
}

// The popup on a canvas, as the lobby's template holds it: switched on, with its close button and texts.
struct FirstRewardPopupTest : wg::UiTest {
    SaveState save;
    UIPopupFirstReward* popup = nullptr;
    wg::Object* close = nullptr;
    wg::Text* gold = nullptr;

    // Builds the popup switched off, so that its button and text are set before it first becomes
    // active. The pointers above are null until this has run, so a test calls it first and then
    // switches the object on itself.
    wg::Object& make() {
        wg::Object& o = world.createObject("FirstReward", &canvas, false);
        o.addComponent<wg::RectTransform>().applyPreset(wg::AnchorPreset::Stretch);
        popup = &o.addComponent<UIPopupFirstReward>();
        close = &box("Close", o, {590, 300, 100, 60});
        popup->_closeBtn.set(&close->addComponent<wg::Button>());
        gold = &world.createObject("Gold", &o).addComponent<wg::Text>();
        popup->_goldRewardText.set(gold);
        return o;
    }
};

TEST_F(FirstRewardPopupTest, ShowsOnlyWhileTheRewardIsDueAndPaysItOnClose) {
    wg::Object& o = make();
    o.setActive(true);
    frames(1);
    ASSERT_TRUE(o.activeSelf());
    EXPECT_EQ(gold->text(), "1000");

    // The centre of the close button: 590 + 100 / 2 and 300 + 60 / 2.
    tap({640, 330});
    frames(1);
    EXPECT_FALSE(o.activeSelf());
    EXPECT_EQ(UserData::_myRealGold, kGiftGold);
    save.reopen();
    EXPECT_EQ(PlayerPrefEx::getInt("_FirstReward"), 1);

    // Switching the popup on again must end with it off after one frame, with the gold still at
    // one gift.
    o.setActive(true); // the next lobby's template shows it again
    frames(1);
    EXPECT_FALSE(o.activeSelf()) << "a received reward is not offered again";
    EXPECT_EQ(UserData::_myRealGold, kGiftGold);
}

} // namespace
