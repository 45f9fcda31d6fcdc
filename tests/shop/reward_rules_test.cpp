// The gold offered between matches, and the ship's free supply through the storage check.
#include "shop/RewardRules.h"

#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/stats/TestTables.h"
#include "gamedata/wallet/Wallet.h"

#include "engine/TempFolder.h"
#include "engine/storage/PrefStore.h"

#include <gtest/gtest.h>

namespace {

TEST(ShopRewardRules, TheGoldOfferGrowsWithTheWaveAndPaysABonusOnEveryStep) {
    RewardDt reward;
    reward.WinGold = 50;
    reward.BattleValue = {10, 1.5f};
    reward.AdsVal = 3;
    struct Case {
        std::int32_t wave;
        double gold;
    };
    // The offer is gold times wave times the advertisement factor: 50 * 20 * 3 = 3000. Wave 20 is
    // a multiple of the step 10, so it is raised by 1.5 to 4500; wave 21 is not and stays at 3150.
    // Wave 0 pays nothing.
    for (const Case& c : {Case{20, 4500}, Case{21, 3150}, Case{10, 2250}, Case{0, 0}})
        EXPECT_EQ(shop::adsGoldOffer(c.wave, reward), c.gold) << c.wave;
    reward.BattleValue = {}; // no wave step: no bonus, and no division by nothing
    EXPECT_EQ(shop::adsGoldOffer(20, reward), 3000);
}

TEST(ShopRewardRules, TheShipSupplyIsRefusedWholeByAFullStorage) {
    wg::test::TempFolder folder;
    wg::PrefStore store(folder.path());
    PlayerPrefEx::setStore(&store);
    ExtraValueDt tuning;
    tuning.StorageCnt = 500;
    wg::test::TestTables tables;
    tables.add(tuning).load();
    UserData::_myBldgData = {};
    UserData::_myWood = 500;
    UserData::_myJewel = 10;
    // Pays 40 * 2 = 80 of each kind: the jewels go from 10 to 90, while the wood already stands at
    // the capacity of 500.
    shop::payShipSupply(40, 2);
    EXPECT_EQ(UserData::_myWood, 500);
    EXPECT_EQ(UserData::_myJewel, 90);
    EXPECT_EQ(PlayerPrefEx::getInt(Wallet::kJewelKey), 90);
    // The store is local and held by pointer, so it is detached before it goes out of scope.
    PlayerPrefEx::setStore(nullptr);
}

} // namespace
