// The player state at start-up: a new player's defaults, a second start on the same save, and the migrations
// of older saves with the worked figures (currencies, play speed, hero deck, buildings and the town hall).

#include "PlayerStateFixture.h"

#include "QuietLog.h"

#include "gamedata/player/UserData.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UserSkinData.h"
#include "gamedata/player/UserTownData.h"

namespace wg::test {
namespace {

using B = TestBuildings;
using P = PlayerPrefEx;

// Each test drives the static stores through the helpers below. oldSave() prepares the store,
// start() runs the boot over it, and the assertions then read both the static fields and the
// stored keys, because a migration that changed only one of the two would be undone or missed at
// the next start.
class UserDataTest : public PlayerStateTest {
protected:
    // A start: the format check, then the stores in the boot's order (the stage store needs the app's clock).
    void start() {
        reopen();
        // The format check has to run before any store loads, because it deletes a save that does
        // not carry the format version. A store that had loaded earlier would hold values whose
        // keys are gone.
        P::init();
        UserData::init();
        UserTownData::Init();
        UserItemData::Init();
        UserSkinData::Init();
    }

    // Writes what an older version of the game left, as a save of this format.
    void oldSave(const std::function<void()>& write) {
        // Clearing first lets one test write several saves in a row without keys of the previous
        // case leaking in. The version key must follow, since without it the next start would take
        // the save for one from before the format check and wipe it before any migration could see
        // it.
        store->deleteAll();
        P::setString(P::kVersionKey, std::string(P::kFormatVersion));
        write();
    }
};

// Makes a saved building whose slot equals its number. The costs and times keep the defaults of
// Bldg, so a test that cares about them, or about a different slot, sets them on the result.
Bldg building(std::int32_t number, std::string name, std::int32_t level) {
    Bldg b;
    b._bldgNo = number;
    b._bldgIndexName = std::move(name);
    b._upgradeCnt = level;
    b._slotNo = number;
    return b;
}

TEST_F(UserDataTest, ANewPlayerStartsFromTheDefaults) {
    // Written without a version key, so the store looks like one from before the format check.
    store->setString("PPAgree", "1");
    start();
    EXPECT_FALSE(store->hasKey("PPAgree")) << "the first start wipes what came before the format check";

    EXPECT_EQ(UserData::_myRealGold, 0);
    EXPECT_EQ(P::getString("_myRealGold"), "0");
    EXPECT_EQ(UserData::_myRealEnhanceStone, 0);
    EXPECT_EQ(P::getString("_myRealEnhanceStone"), "0");
    // The integer currencies are only a marker now: -1 says that the amount lives in the text key,
    // here "_myRealGold", which is read as a double.
    EXPECT_EQ(UserData::_myGold, -1);
    EXPECT_EQ(UserData::_myEnhanceStone, -1);
    EXPECT_EQ(UserData::_myWood, 0);
    EXPECT_EQ(UserData::_myJewel, 0);
    EXPECT_TRUE(P::hasKey("_myWood"));
    EXPECT_EQ(UserData::_talLv, 1);
    EXPECT_EQ(UserData::_talPoint, 1);
    EXPECT_EQ(UserData::_currentSpeedRateIdx, 1);

    ASSERT_EQ(UserData::_myBldgData.size(), 1u);
    const Bldg& hall = UserData::_myBldgData.at(B::hall);
    EXPECT_EQ(hall._bldgIndexName, "bldg_townhall");
    EXPECT_EQ(hall._upgradeCnt, 1);
    EXPECT_EQ(hall._slotNo, 0);
    EXPECT_EQ(hall._endTime, -1);
    EXPECT_EQ(hall._needTime, 101);
    EXPECT_EQ(hall._needGold, 1000);

    std::vector<ePrefabs> heroes, towers;
    for (const auto& [kind, hero] : UserData::_myHeroData) {
        heroes.push_back(kind);
        EXPECT_EQ(hero._myLv, 1);
        // The extra parentheses keep the commas inside the braces from being read as separators
        // between the macro's arguments. The dictionary reads with two template arguments below
        // need them for the same reason.
        EXPECT_EQ(hero._skillLv, (std::array<std::int32_t, 3>{1, 1, 0}));
        EXPECT_EQ(hero._levelUpCost, kHeroCostFirst);
        EXPECT_FALSE(hero._bOwned);
    }
    for (const auto& [kind, tower] : UserData::_myTowerData) {
        towers.push_back(kind);
        EXPECT_EQ(tower._upgradeCost, kTowerCostFirst);
    }
    // Comparing whole lists fixes the iteration order of the dictionaries as well as their
    // contents, so an additional seeded kind fails here too.
    EXPECT_EQ(heroes, (std::vector<ePrefabs>{ePrefabs::Paladin, ePrefabs::Monk}));
    EXPECT_EQ(towers, (std::vector<ePrefabs>{ePrefabs::RedCannon1, ePrefabs::PurpleGuard3}));
    EXPECT_EQ(UserData::_myTowerData.at(ePrefabs::PurpleGuard3)._starGrade, 3);
    // The two decks start differently: the tower deck already has its six slots, each holding
    // None, while the hero deck is a list without entries.
    EXPECT_EQ(UserData::_myTowerDeckList, std::vector<ePrefabs>(6, ePrefabs::None));
    EXPECT_TRUE(UserData::_myHeroDeckList.empty());

    EXPECT_EQ(UserData::_myWaveData.idx, 1);
    EXPECT_EQ(UserData::_myWaveData._myBestWaveIdx, 1);
    EXPECT_EQ(UserData::_myWaveData.groupMaxCount, kMonGroupStart);
    EXPECT_EQ(UserData::_myAutoBalData.monAvgLevel, 1.0f);
    EXPECT_EQ(UserData::_GateLevel, 1);
    EXPECT_EQ(UserData::_myGateData.lv, 1);
    for (const MinionData* troop :
         {&UserData::_BowManData, &UserData::_FootManData, &UserData::_BombManData, &UserData::_CatapultData}) {
        EXPECT_EQ(troop->lv, 1);
        EXPECT_EQ(troop->enhanceNeedNum, 1);
    }
    EXPECT_EQ(UserData::_AdsReturnCnt, kReturnAdsCnt);
    EXPECT_EQ(UserData::_AdsItemCnt, kStorageAdsCnt);
    EXPECT_EQ(UserData::_AdsGemCnt, kStorageAdsCnt);
    EXPECT_TRUE(P::getClass<InterstitialData>("_intstiData"));

    EXPECT_EQ(UserItemData::_keyCnt, 5);
    EXPECT_EQ(UserItemData::_itemStorageCnt, 1);
    EXPECT_EQ(UserItemData::_gemStorageCnt, 1);
    EXPECT_EQ(UserSkinData::_eqDataList, (std::vector<std::int32_t>{1000, 2000, 3000, 4000, 5000}));
    EXPECT_EQ(UserSkinData::_adsCntDic, (OrderedMap<std::int32_t, std::int32_t>{{1001, 3}, {2001, 0}}));
    EXPECT_EQ((P::getDic<std::string, std::int32_t>("_upgradeData").at("bldg_lab_01")), 0);
}

TEST_F(UserDataTest, ASecondStartOnTheSameSaveFindsThePlayerAsTheyLeft) {
    start();
    // 1234.5 has an exact binary form, so the value can be compared for equality after its trip
    // through the stored text. A figure such as 0.1 would make this depend on how the text is
    // rounded.
    UserData::_myRealGold = 1234.5;
    UserData::_myWood = 80;
    UserData::_myWaveData.idx = 17;
    UserData::_myHeroData.at(ePrefabs::Monk)._bOwned = true;
    UserData::_myHeroDeckList = {ePrefabs::Monk};
    UserData::SetBldg(building(B::storage, "bldg_storage", 2));
    UserItemData::_keyCnt = 2;
    // The item store has a save of its own, so the key count is written here. SaveAllData comes
    // last so that the check for pending writes covers both saves.
    UserItemData::SaveData();
    UserData::SaveAllData();
    EXPECT_FALSE(store->hasPendingWrites()) << "the full save syncs the store";

    start();
    EXPECT_EQ(UserData::_myRealGold, 1234.5);
    EXPECT_EQ(UserData::_myWood, 80);
    EXPECT_EQ(UserData::_myWaveData.idx, 17);
    EXPECT_TRUE(UserData::_myHeroData.at(ePrefabs::Monk)._bOwned);
    EXPECT_EQ(UserData::_myHeroDeckList, std::vector<ePrefabs>{ePrefabs::Monk});
    EXPECT_EQ(UserData::_myBldgData.at(B::storage)._upgradeCnt, 2);
    // The hall check also runs on this second start, and a storage at level 2 must not raise the
    // hall.
    EXPECT_EQ(UserData::_myBldgData.at(B::hall)._upgradeCnt, 1);
    EXPECT_EQ(UserItemData::_keyCnt, 2);
    EXPECT_EQ(UserData::_AdsReturnCnt, kReturnAdsCnt);
}

TEST_F(UserDataTest, OldCurrenciesAreCarriedOverIntoTheirTexts) {
    struct Case {
        const char* label;
        // An empty optional leaves its key out of the save altogether, which is a different case
        // from a stored 0 or -1.
        std::optional<std::int32_t> oldInt;
        std::optional<std::string> text;
        double expected;
    };
    // In the first row the integer 1234 becomes the text amount and the integer turns to -1. In
    // the second, -5 is taken for an overflowed sum and replaced by 3,000,000,000, which is more
    // than a 32-bit integer can hold (2,147,483,647). With -1 the text counts as it is, and so
    // does a text whose integer key is missing.
    const Case cases[] = {
        {"integer gold of an old save", 1234, std::nullopt, 1234},
        {"integer gold that had overflowed", -5, std::nullopt, 3'000'000'000.0},
        {"carried over already", -1, "12.25", 12.25},
        {"a text without its integer key is kept", std::nullopt, "77.5", 77.5},
        {"nothing at all", std::nullopt, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        oldSave([&] {
            if (c.oldInt) P::setInt("_myGold", *c.oldInt);
            if (c.text) P::setString("_myRealGold", *c.text);
        });
        start();
        EXPECT_EQ(UserData::_myRealGold, c.expected) << c.label;
        EXPECT_EQ(P::getDouble("_myRealGold"), c.expected) << c.label;
        // Every case ends with the marker at -1, even where the old save had no integer, so the
        // next start reads the text and does not carry an amount over twice.
        EXPECT_EQ(P::getInt("_myGold"), -1) << c.label;
    }

    oldSave([] { P::setInt("_myEnhanceStone", 42); });
    start();
    EXPECT_EQ(UserData::_myRealEnhanceStone, 42);
    // Here the carry-over is already done and the text itself is negative. The repair therefore
    // has to look at the text too, and it puts 500,000,000 in its place, both in memory and in the
    // store.
    oldSave([] {
        P::setInt("_myEnhanceStone", -1);
        P::setString("_myRealEnhanceStone", "-7");
    });
    start();
    EXPECT_EQ(UserData::_myRealEnhanceStone, 500'000'000);
    EXPECT_EQ(P::getDouble("_myRealEnhanceStone"), 500'000'000);
}

TEST_F(UserDataTest, RetiredSettingsAndOverlongDecksAreRepaired) {
    oldSave([] {
        P::setInt("_currentSpeedRateIdx", 4);
        // Seven heroes, one more than the deck keeps. FrostMage is the last entry and the one to
        // go, which leaves Hunter at the end.
        P::setList<ePrefabs>("_myHeroDeckList", {ePrefabs::Paladin, ePrefabs::Warrior, ePrefabs::Monk, ePrefabs::Priest,
                                                 ePrefabs::Archer, ePrefabs::Hunter, ePrefabs::FrostMage});
        // Only the old integer key is written and no "_BowManData" record, so the level 6 in the
        // record afterwards can only have come from this key.
        P::setInt("_BowManLevel", 6);
    });
    start();
    EXPECT_EQ(UserData::_currentSpeedRateIdx, 3);
    EXPECT_EQ(UserData::_myHeroDeckList.size(), 6u) << "only the last entry goes, once";
    EXPECT_EQ(UserData::_myHeroDeckList.back(), ePrefabs::Hunter);
    EXPECT_EQ(UserData::_BowManData.lv, 6) << "the old bowman level";
    EXPECT_EQ(P::getClass<MinionData>("_BowManData")->lv, 6);
}

// The hall that old saves' buildings imply: capped above 3, raised to what the other buildings need, never
// lowered otherwise, also on every later start.
TEST_F(UserDataTest, TheTownHallIsCappedOrRaisedByOldBuildingsButNeverLowered) {
    struct Case {
        const char* label;
        std::vector<Bldg> buildings; // in dictionary order
        std::int32_t hall;
    };
    // A guild or a lab asks for hall 3 and a mana tree for hall 2. Hall 1 with a mana tree
    // therefore becomes 2, and hall 2 with a lab becomes 3. Hall 3 with a mana tree stays at 3,
    // because a smaller need does not pull it down.
    const Case cases[] = {
        {"hall 5 and a guild", {building(B::hall, "bldg_townhall", 5), building(B::guild, "bldg_guild", 1)}, 3},
        {"a guild before hall 5", {building(B::guild, "bldg_guild", 1), building(B::hall, "bldg_townhall", 5)}, 3},
        {"hall 1 and a mana tree",
         {building(B::hall, "bldg_townhall", 1), building(B::manatree, "bldg_manatree", 1)},
         2},
        {"hall 2 and a lab", {building(B::hall, "bldg_townhall", 2), building(B::lab, "bldg_lab", 1)}, 3},
        {"a forge, then a guild",
         {building(B::hall, "bldg_townhall", 1), building(B::forge, "bldg_forge", 1),
          building(B::guild, "bldg_guild", 1)},
         3},
        {"hall 3 and a guild stays 3", {building(B::hall, "bldg_townhall", 3), building(B::guild, "bldg_guild", 1)}, 3},
        {"hall 3 and a mana tree stays 3",
         {building(B::manatree, "bldg_manatree", 2), building(B::hall, "bldg_townhall", 3)},
         3},
        {"hall 2 alone stays 2", {building(B::hall, "bldg_townhall", 2)}, 2},
    };
    for (const Case& c : cases) {
        oldSave([&] {
            OrderedMap<std::int32_t, Bldg> saved;
            // Filled in the order of the case, because the rows that differ only in the place of
            // the hall check that the result does not depend on which building is met first.
            for (const Bldg& b : c.buildings) saved.set(b._bldgNo, b);
            P::setDic("_myBldgData", saved);
        });
        start();
        EXPECT_EQ(UserData::GetBldg("bldg_townhall")->_upgradeCnt, c.hall) << c.label;
        EXPECT_EQ((P::getDic<std::int32_t, Bldg>("_myBldgData").at(B::hall)._upgradeCnt), c.hall) << c.label;
        // A later start finds nothing more to change.
        start();
        EXPECT_EQ(UserData::GetBldg("bldg_townhall")->_upgradeCnt, c.hall) << c.label << ", second start";
    }
}

TEST_F(UserDataTest, BuildingsAreRefilledFromTheirRowsAndTheOldLabMovesToItsNumber) {
    // The name and the cost are wrong on purpose, and the start must replace them from the
    // building's row. The level and the running times belong to the player and must survive.
    Bldg stale = building(B::storage, "old storage name", 4);
    stale._needGold = 1;
    stale._startTime = 100;
    stale._endTime = 200;
    // The lab is saved under its old number 30, both as the key and inside the record, and both
    // have to change. Slot 7 differs from either number, so a slot made up anew during the move
    // would show.
    Bldg lab = building(30, "bldg_lab", 2);
    lab._slotNo = 7;
    oldSave([&] {
        P::setDic<std::int32_t, Bldg>(
            "_myBldgData", {{B::hall, building(B::hall, "bldg_townhall", 3)}, {30, lab}, {B::storage, stale}});
    });
    start();
    const Bldg& storage = UserData::_myBldgData.at(B::storage);
    EXPECT_EQ(storage._bldgIndexName, "bldg_storage");
    EXPECT_EQ(storage._needGold, 5000);
    EXPECT_EQ(storage._needTime, 105);
    EXPECT_EQ(storage._upgradeCnt, 4);
    EXPECT_EQ(storage._endTime, 200);

    EXPECT_FALSE(UserData::_myBldgData.contains(30));
    const Bldg& moved = UserData::_myBldgData.at(B::lab);
    EXPECT_EQ(moved._bldgNo, B::lab);
    EXPECT_EQ(moved._upgradeCnt, 2);
    EXPECT_EQ(moved._slotNo, 7);
    EXPECT_FALSE((P::getDic<std::int32_t, Bldg>("_myBldgData").contains(30)));
}

TEST_F(UserDataTest, TalentExperienceStopsAtTheHighestLevel) {
    start();
    // One level below the top, 5000 points give a single level and a single talent point. What is
    // left over is dropped, not kept as experience.
    UserData::_talLv = 49;
    UserData::_talPoint = 0;
    UserData::_talExp = 0;
    UserData::UpdateTalExp(5000);
    EXPECT_EQ(UserData::_talLv, 50);
    EXPECT_EQ(UserData::_talExp, 0);
    EXPECT_EQ(UserData::_talPoint, 1);
    EXPECT_EQ(P::getInt("_talLv"), 50);

    UserData::_talLv = 1;
    UserData::_talExp = 0;
    // From level 1, 250 points pay for two levels, which cost 200 together, and the remaining 50
    // stay as experience.
    UserData::UpdateTalExp(250);
    EXPECT_EQ(UserData::_talLv, 3);
    EXPECT_EQ(UserData::_talExp, 50);
}

TEST_F(UserDataTest, TroopLevelsAreReadFromTheStoreAndNeverZero) {
    start();
    MinionData zero;
    // The record is replaced in the store only, behind the one in memory. Asking for the level
    // gives 1 and also writes that 1 back, so the read is not free of side effects.
    P::setClass("_FootManData", zero);
    EXPECT_EQ(UserData::GetMinionLevel(1300), 1);
    EXPECT_EQ(P::getClass<MinionData>("_FootManData")->lv, 1);
    UserData::SetMinionLevel(1301, 9);
    EXPECT_EQ(UserData::GetMinionLevel(1301), 9);
    // 1500 is no troop number. The level is then 0 and the record a null pointer rather than an
    // error, so a caller has to test the pointer before using it.
    EXPECT_EQ(UserData::GetMinionLevel(1500), 0);
    EXPECT_EQ(UserData::GetMinionData(1500), nullptr);
}

TEST_F(UserDataTest, TheDailyResetClearsEveryAdvertisementCount) {
    start();
    // The first three counts are set in the store and the next two only in memory. The reset has
    // to cover both kinds and write all five keys.
    P::setInt("_11_AdCount", 3);
    P::setInt("_12_AdCount", 1);
    P::setInt("intsAdCnt", 4);
    UserData::_keyAdsCnt = 2;
    UserData::_energyAdsCnt = 5;
    UserData::ResetAdCnt();
    for (const char* key : {"_11_AdCount", "_12_AdCount", "intsAdCnt", "_keyAdsCnt", "_energyAdsCnt"}) {
        // The key is checked as well as the value, to tell a written 0 from a count that is merely
        // absent.
        EXPECT_TRUE(P::hasKey(key)) << key;
        EXPECT_EQ(P::getInt(key), 0) << key;
    }
    EXPECT_EQ(UserData::_keyAdsCnt, 0);
}

TEST_F(UserDataTest, EnhancementAveragesUseWholeNumberDivision) {
    start();
    UserData::_myGateData.enhanceLv = 4;
    UserData::_BowManData.enhanceLv = 3;
    EXPECT_EQ(UserData::GetMinionEnhanceAvgLv(), 1.0f);
    // A single tower at 13 in a deck of six: 13 / 6 gives 2, with the fraction dropped before the
    // result becomes a float. The None slots count in the divisor, otherwise the average would be
    // 13.
    UserData::_myTowerData.at(ePrefabs::RedCannon1)._enhanceLv = 13;
    UserData::_myTowerDeckList = {ePrefabs::RedCannon1, ePrefabs::None, ePrefabs::None,
                                  ePrefabs::None,       ePrefabs::None, ePrefabs::None};
    EXPECT_EQ(UserData::GetTowerEnhanceAvgLv(), 2.0f);
    UserData::_myHeroDeckList.clear();
    EXPECT_EQ(UserData::GetHeroEnhanceAvgLv(), 0.0f) << "an empty deck divides by nothing";
}

TEST_F(UserDataTest, AnUndecodableRecordFallsBackToItsDefaultAndTheRestLoads) {
    oldSave([] {
        P::setString("_myWaveData", "AAEAAAD/////AQAAAAAAAAAMAgAAAA==");
        P::setString("_myHeroData", "%%%");
        P::setInt("_myWood", 321);
        // Level 2 differs from the 1 of a new player, so the check below can tell a loaded hall
        // from a seeded one.
        P::setDic<std::int32_t, Bldg>("_myBldgData", {{B::hall, building(B::hall, "bldg_townhall", 2)}});
    });
    {
        // Limited to the start, which is expected to report the two bad records. The assertions
        // run after it has ended.
        QuietLog quiet;
        start();
    }
    EXPECT_EQ(UserData::_myWaveData.idx, 1) << "a new player's wave";
    EXPECT_EQ(UserData::_myHeroData.size(), 2u) << "seeded as for a new player";
    EXPECT_EQ(UserData::_myWood, 321);
    EXPECT_EQ(UserData::_myBldgData.at(B::hall)._upgradeCnt, 2);
    EXPECT_FALSE(P::savedAsideTo().empty());
}

} // namespace
} // namespace wg::test
