/*
 * Gives each test a temporary save and a loaded set of tables before its body runs. The save comes
 * from the SaveOnDisk base, which has opened the store by the time the fixture's constructor fills
 * the tables and the two global dictionaries. Those dictionaries outlive the fixture, so its
 * destructor empties them again. Tests compare results with the constants and row values set here,
 * so changing a number can break expectations elsewhere.
 */
#pragma once
// A save folder and a small balance data set for tests of the player state: the town rows that the start-up
// and its migrations need, the cost curves, the reward and tuning rows, and a few shop, skin and talent rows.
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/SaveOnDisk.h"
#include "gamedata/stats/TestTables.h"

#include "engine/TempFolder.h"
#include "engine/storage/PrefStore.h"
#include "foundation/Global.h"

#include <gtest/gtest.h>

#include <memory>

namespace wg::test {

// Costs grow with the building number so that rows can be told apart: index 5 gives a time of 105,
// 5000 gold, 50 wood and 5 jewels.
inline BldgDt bldgRow(std::int32_t index, std::string name, float upgradeVal = 0) {
    BldgDt row;
    row.Index = index;
    row.IndexName = std::move(name);
    row.Time = 100 + index;
    row.NeedGold = 1000 * index;
    row.NeedWood = 10 * index;
    row.NeedJewel = index;
    row.UpgradeVal = upgradeVal;
    return row;
}

inline UpgradeDt costCurve(std::int32_t first, std::int32_t increase) {
    UpgradeDt row;
    row.CostFirst = first;
    row.CostIncrease = increase;
    return row;
}

// Building numbers of the test data; the old names are those that saves of older versions hold.
struct TestBuildings {
    static constexpr std::int32_t hall = 1, guild = 2, manatree = 3, lab = 4, storage = 5, forge = 6;
    // Renumbering a building also changes its costs, since bldgRow derives them from the number.
    static constexpr std::int32_t forge02 = 7, workerhut01 = 8, lab01 = 9;
};

class PlayerStateTest : public ::testing::Test, protected wg::test::SaveOnDisk {
protected:
    static constexpr std::int32_t kReturnAdsCnt = 3;
    static constexpr std::int32_t kStorageAdsCnt = 4;
    static constexpr std::int32_t kMonGroupStart = 7;
    static constexpr std::int32_t kHeroCostFirst = 100;
    static constexpr std::int32_t kTowerCostFirst = 200;

    PlayerStateTest() {
        loadTables();
        Global::_sprDic = {{"Paladin", nullptr}, {"Monk", nullptr}, {"SomethingElse", nullptr}};
        Global::_SSdDic = {{"RedCannon1", nullptr}, {"PurpleGuard3", nullptr}};
    }
    // The store is detached here, while the SaveOnDisk base that owns it is still alive.
    ~PlayerStateTest() override {
        PlayerPrefEx::setStore(nullptr);
        Global::_sprDic.clear();
        Global::_SSdDic.clear();
    }

    void loadTables() {
        TestTables tables;
        using B = TestBuildings;
        tables.add(bldgRow(B::hall, "bldg_townhall")).add(bldgRow(B::guild, "bldg_guild"));
        tables.add(bldgRow(B::manatree, "bldg_manatree")).add(bldgRow(B::lab, "bldg_lab"));
        tables.add(bldgRow(B::storage, "bldg_storage", 500.9f)).add(bldgRow(B::forge, "bldg_forge"));
        tables.add(bldgRow(B::forge02, "bldg_forge_02", 0.1f)).add(bldgRow(B::workerhut01, "bldg_workerhut_01"));
        tables.add(bldgRow(B::lab01, "bldg_lab_01"));
        // Five equal curves fill positions 0 to 4, which puts the hero curve at position 5 and the
        // tower curve at 6; keep this order when adding rows.
        for (int position = 0; position < 5; ++position) tables.add(costCurve(10, 1));
        tables.add(costCurve(kHeroCostFirst, 10)).add(costCurve(kTowerCostFirst, 20));
        RewardDt reward;
        reward.ReturnAdsCnt = kReturnAdsCnt;
        reward.StorageAdsCnt = kStorageAdsCnt;
        reward.UpgradeVal = {1.5f, 4};
        tables.add(reward);
        ExtraValueDt tuning;
        tuning.MonGroupStart = kMonGroupStart;
        tables.add(tuning);
        EtcValuesDt items;
        items.BoxStorageCnt = 20;
        items.KeyBasicCnt = 10;
        items.KeyUpMaxCnt = 5;
        tables.add(items);
        ShopDt shop;
        shop.Index = 11;
        tables.add(shop);
        shop.Index = 12;
        tables.add(shop);
        SkinShopDt skin;
        skin.Index = 1001, skin.AdsCnt = 3;
        tables.add(skin);
        skin.Index = 2001, skin.AdsCnt = 0;
        tables.add(skin);
        // Levels 1 to 48 need 100 each and level 49 needs 1000, so the last step stands out.
        for (std::int32_t level = 1; level < 49; ++level) tables.add(TalentsExpDt{{}, level, 100});
        tables.add(TalentsExpDt{{}, 49, 1000});
        tables.load();
    }
};

} // namespace wg::test
