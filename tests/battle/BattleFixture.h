/*
 * Fills the static tables and player records that match code reads, and undoes what would leak
 * into the next test. BattleTest resets the clock, loads the tables, then clears the player; its
 * destructor empties the world before it detaches the save and ends the match state. The records
 * are shared by the whole process, so a test changes them only after this constructor has run.
 */
#pragma once
// A small balance data set and a fresh player for the match tests (wave 10, nothing owned, no match running,
// no screens), and a fixture with a save of its own.
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "foundation/Environments.h"
#include "foundation/Global.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/SaveOnDisk.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/stats/TestTables.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace battle_test {

constexpr std::int32_t kWave = 10;
constexpr std::int32_t kStorage = 1000; // wood and jewel capacity

inline RewardDt rewardRow() {
    RewardDt r;
    r.WinGold = 100;
    r.DefeatGold = 20;
    r.ChampOpenVal = 30;
    r.BattleValue = {5, 2, 3};
    r.WoodOre = {10, 0, 4, 6};
    r.ExpVal = {0, 0, 5};
    return r;
}

inline ExtraValueDt tuningRow() {
    ExtraValueDt t;
    t.StorageCnt = kStorage;
    t.MonGroupStart = 3;
    t.MonGroupBasic = 0.5f;
    t.MonGroupMax = 10;
    t.BossIdNum = 10;
    t.MonLvFreeSet = 1;
    t.MonLvRate = 0.5f;
    t.IFSpawnDelay = 2;
    return t;
}

using ExtraRows = std::function<void(wg::test::TestTables&)>;

// The tables every match test reads, with what a test adds.
inline void loadBattleTables(const std::string& buildType = "LIVE", const ExtraRows& extraRows = {},
                             const EtcValuesDt& itemValues = {}) {
    wg::test::TestTables tables;
    GameVersionDt version;
    version.BuildType = buildType;
    tables.add(version).add(rewardRow()).add(tuningRow()).add(itemValues);
    // Runs after the standard rows and before load(), so a test's rows load together with them.
    // The default is an empty function, which must not be called.
    if (extraRows) extraRows(tables);
    tables.load();
}

inline void freshPlayer() {
    // The whole record is replaced first, which clears the fields not named below; done later it
    // would wipe the wave and group values.
    UserData::_myWaveData = WaveData{};
    UserData::_myWaveData.idx = kWave;
    UserData::_myWaveData._myBestWaveIdx = kWave;
    UserData::_myWaveData.groupMaxCount = 3;
    UserData::_myWaveData.monSpwanType = 1;
    UserData::_myAutoBalData = AutoBalanceData{};
    UserData::_myRealGold = 0;
    UserData::_myWood = UserData::_myJewel = 0;
    UserData::_bChampModeOpen = 0;
    UserData::_rewardExp = 0;
    UserData::_autoBattleOnOff = 0;
    UserData::_autoManaCnt = UserData::_speed2Cnt = UserData::_speed3Cnt = 0;
    UserData::_myBldgData = {};
    UserData::_selectChampData.reset();
    UserItemData::_itemBaseData.Clear();
    UserItemData::_myGemList.clear();
    UserItemData::_myItemBoxList.clear();
    UserItemData::_waveGetItem.clear();
    UserItemData::_gemStorageCnt = UserItemData::_boxStorageUpCnt = 0;
    UserItemData::_newGem = UserItemData::_newBox = 0;
    UserStageData::_champClearList.clear();
    UserStageData::_selectStage.reset();
    UserStageData::_mapName.clear();
    Global::_bDuringStage = Global::_bDuringChampMode = false;
    Environments::_effOn = 0; // no sound device
}

inline void leaveNoMatch() {
    Global::_bDuringStage = Global::_bDuringChampMode = false;
    UserData::_selectChampData.reset();
    // Undoes the 0 from freshPlayer(), which holds only for the length of a test.
    Environments::_effOn = 1;
}

class BattleTest : public ::testing::Test, protected wg::test::SaveOnDisk {
protected:
    wg::World world;

    explicit BattleTest(const std::string& buildType = "LIVE", const ExtraRows& extraRows = {},
                        const EtcValuesDt& itemValues = {}) {
        wg::Time::reset();
        loadBattleTables(buildType, extraRows, itemValues);
        freshPlayer();
    }
    ~BattleTest() override {
        // While the store and the player still stand: as a member, the world would otherwise be
        // destroyed only after this body, with the store already detached.
        world.clear();
        // The SaveOnDisk base is destroyed after this body, so the store is let go while that base
        // still exists.
        PlayerPrefEx::setStore(nullptr);
        leaveNoMatch();
        wg::Time::reset();
    }

    // A frame's worth of game time for the steps that tests call by hand.
    static void passSeconds(float seconds) { wg::Time::beginFrame(seconds); }
};

} // namespace battle_test
