/*
 * Gives upgrade tests a fixed economy and a fresh player. The constructor loads the tables first
 * and then resets the player, whose static fields outlive a test and would otherwise carry gold or
 * heroes into the next one. Tests change the player through UserData and read results back through
 * the stored helpers, which ask PlayerPrefEx and so show what was saved, not what memory holds.
 */
#pragma once
// A save of its own for the collection tests, with the balance rows that prices and the first reward read, and a
// player who has nothing yet but the Paladin at level 1 and bowmen at level 1.
#include "collection/UpgradeCosts.h"

#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/SaveOnDisk.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserTownData.h"
#include "gamedata/stats/TestTables.h"

namespace wg::test {

constexpr std::int32_t kHeroFirst = 100, kHeroIncrease = 40;
constexpr std::int32_t kGiftGold = 1000, kGiftWood = 100, kGiftJewels = 50;
constexpr std::int32_t kStorage = 500;

class SaveState : public SaveOnDisk {
public:
    SaveState() {
        TestTables tables;
        // The price rows get no key, so their order counts: these five become rows 0 to 4 with
        // first costs 50, 60, 70, 80 and 90, the next is the heroes' row 5 and the last the
        // towers' row 6.
        for (std::int32_t row = 0; row < 5; ++row) tables.add(cost(50 + 10 * row, 25));
        tables.add(cost(kHeroFirst, kHeroIncrease)).add(cost(120, 45));
        RewardDt reward;
        reward.UpgradeVal = {1.5f, 4, 1.5f, 2};
        // Columns 0 to 5 serve castle, troops and heroes, 6 to 8 the towers' star grades 1 to 3; a
        // hero reads 20 here and 10 below.
        reward.EhnValA = {20, 10, 10, 15, 15, 20, 15, 25, 40};
        reward.EhnValB = {10, 5, 5, 8, 8, 10, 8, 12, 20};
        reward.FirstRewards = {kGiftGold, kGiftWood, kGiftJewels};
        ExtraValueDt tuning;
        tuning.StorageCnt = kStorage;
        BldgDt lab;
        lab.Index = 30;
        lab.IndexName = kLabCostBldg;
        lab.UpgradeVal = 0.05f;
        tables.add(reward).add(tuning).add(lab).load();
        resetPlayer();
    }
    static HeroData storedHero(ePrefabs kind) {
        return PlayerPrefEx::getDic<ePrefabs, HeroData>("_myHeroData").at(kind);
    }
    // The -1 tells a key that was never stored from a stored 0.
    static double storedGold() { return PlayerPrefEx::getDouble("_myRealGold").value_or(-1); }
    static double storedStones() { return PlayerPrefEx::getDouble("_myRealEnhanceStone").value_or(-1); }

private:
    static UpgradeDt cost(std::int32_t first, std::int32_t increase) {
        UpgradeDt row;
        row.CostFirst = first;
        row.CostIncrease = increase;
        return row;
    }
    static void resetPlayer() {
        UserData::_myRealGold = 0;
        UserData::_myRealEnhanceStone = 0;
        UserData::_myWood = 0;
        UserData::_myJewel = 0;
        UserData::_FirstReward = 0;
        UserData::_myBldgData = {};
        UserData::_myHeroData = {};
        UserData::_myHeroData.set(ePrefabs::Paladin, HeroData(ePrefabs::Paladin));
        UserData::_BowManData = MinionData{{1, 0, 1}};
        PlayerPrefEx::setClass("_BowManData", UserData::_BowManData);
        UserTownData::_upgradeData = {};
    }
};

} // namespace wg::test
