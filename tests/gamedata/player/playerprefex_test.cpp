// The player's values in the preference store: every shape the game stores comes back equal from the disk,
// a store of another format is wiped, and a value that no longer decodes reads as its default while the save is
// copied aside once and every other key is kept.

#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/records/AutoBalanceData.h"
#include "gamedata/player/records/Bldg.h"
#include "gamedata/player/records/HeroData.h"
#include "gamedata/player/records/InterstitialData.h"
#include "gamedata/player/records/Item.h"
#include "gamedata/player/records/MinionData.h"
#include "gamedata/player/records/StageData.h"
#include "gamedata/player/records/TowerData.h"
#include "gamedata/player/records/WaveData.h"

#include "QuietLog.h"
#include "engine/storage/PrefStore.h"
#include "gamedata/player/SaveOnDisk.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using wg::OrderedMap;
using wg::PrefStore;
using wg::test::TempFolder;

// A save folder whose store the helper uses; reopen() closes it and opens it again from the disk.
class PrefsOnDisk : public ::testing::Test, protected wg::test::SaveOnDisk {
protected:
    // Lists the damaged-save copies in the test's folder. A copy may have a "-wal" companion,
    // which is left out so that one copy counts as one.
    std::vector<std::filesystem::path> copiesAside() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            std::string name = entry.path().filename().string();
            if (name.starts_with("save.sqlite.undecodable-") && !name.ends_with("-wal")) found.push_back(entry.path());
        }
        return found;
    }
};

Item sampleItem(std::int32_t number) {
    Item item;
    item._iNo = number;
    item._rating = 3;
    item._unknown = true;
    item._idx = 7;
    item._slotIdx = 12;
    item._open = 1;
    item._newIcon = true;
    item._upgradeCnt = 4;
    item._optionList = {{1, 25, 0, 20.5f}, {3, -1, 2, -0.25f}};
    return item;
}

// The end time lies exactly _needTime, 120 seconds, after the start time, so the sample is a
// consistent running upgrade.
Bldg sampleBldg(std::int32_t number, std::string name) {
    Bldg b;
    b._bldgNo = number;
    b._bldgIndexName = std::move(name);
    b._slotNo = 3;
    b._needTime = 120;
    b._needGold = 5000;
    b._needWood = 40;
    b._needJewel = 2;
    b._startTime = 1'700'000'000;
    b._endTime = 1'700'000'120;
    b._upgradeCnt = 2;
    return b;
}

HeroData sampleHero(ePrefabs kind) {
    HeroData hero;
    hero._myKind = kind;
    hero._bOwned = true;
    hero._myLv = 31;
    hero._skillLv = {4, 2, 1};
    hero._myDeckNum = 2;
    hero._levelUpCost = 123456;
    hero._enhanceLv = 5;
    hero._enhanceNeedNum = 3;
    return hero;
}

TowerData sampleTower(ePrefabs kind) {
    TowerData tower;
    tower._bOwned = true;
    tower._myKind = kind;
    tower._myLv = 9;
    tower._starGrade = 3;
    tower._upgradeCost = 999;
    tower._obtainNum = 2;
    tower._myDeckNum = 4;
    tower._enhanceLv = 1;
    tower._reinforce1Lv = 2;
    tower._reinforce2Lv = 3;
    tower._enhanceNeedNum = 4;
    tower._accumulatedStone = 500;
    return tower;
}

// Writes a value under the key, and after the store came back from the disk, reads it and compares.
struct Shape {
    // Names the preference key, and labels the failure message when a comparison fails.
    std::string key;
    std::function<void()> write;
    std::function<bool()> readsBackEqual;
};

// The lambdas capture key and value by copy, because they run long after this call has returned.
// The read is compared with a filled optional, so a record that is missing or doesn't decode
// counts as unequal.
template <class T> Shape record(std::string key, T value) {
    return {key, [=] { PlayerPrefEx::setClass(key, value); },
            [=] { return PlayerPrefEx::getClass<T>(key) == std::optional<T>(value); }};
}
template <class T> Shape list(std::string key, std::vector<T> value) {
    return {key, [=] { PlayerPrefEx::setList(key, value); }, [=] { return PlayerPrefEx::getList<T>(key) == value; }};
}
// Key and value types must be named on the read, since getDic can't deduce them from the key
// alone; the write deduces them from the map.
template <class K, class V> Shape dic(std::string key, OrderedMap<K, V> value) {
    return {key, [=] { PlayerPrefEx::setDic(key, value); }, [=] { return PlayerPrefEx::getDic<K, V>(key) == value; }};
}

// Pairs the preference keys with sample values for the round-trip and the damage tests. Keys must
// stay distinct: the round-trip test writes all the shapes before it reads one back, so a repeated
// key would overwrite the earlier value. The samples include edge cases such as an empty list, an
// empty map key, zero counts, default-built records and map keys out of ascending order.
std::vector<Shape> everyStoredShape() {
    // The braces fill the fields in declaration order, so reordering the record's fields changes
    // which number lands where.
    WaveData wave{12, 9, 2.75f, 3, 2, 14, 40, 30, true};
    AutoBalanceData balance{10, 6, 4, 1.25f, 2};
    MinionData troop;
    troop.lv = 8, troop.enhanceLv = 2, troop.enhanceNeedNum = 3;
    GateData gate;
    gate.lv = 5, gate.enhanceLv = 1, gate.enhanceNeedNum = 2;
    InterstitialData pacing{"2026-01-05 12:00:00", true, 1, 2, 3, 4, 5};
    StageData stage;
    stage.InitData(51, true, false);
    return {
        dic<std::int32_t, std::int32_t>("SKIN_ADSCNT_DATA", {{1001, 3}, {2001, 0}, {1002, 5}}),
        dic<std::int32_t, Item>("_itemEqList", {{3, sampleItem(30001)}, {0, sampleItem(10002)}}),
        dic<std::int32_t, Item>("_gemList", {{1, sampleItem(50003)}}),
        dic<std::int32_t, Bldg>("_myBldgData",
                                {{1, sampleBldg(1, "bldg_townhall")}, {5, sampleBldg(5, "bldg_storage")}}),
        dic<ePrefabs, HeroData>("_myHeroData", {{ePrefabs::Monk, sampleHero(ePrefabs::Monk)},
                                                {ePrefabs::Paladin, sampleHero(ePrefabs::Paladin)}}),
        dic<ePrefabs, TowerData>("_myTowerData", {{ePrefabs::PurpleGuard3, sampleTower(ePrefabs::PurpleGuard3)}}),
        dic<std::string, std::int32_t>("_upgradeData", {{"bldg_lab_01", 3}, {"bldg_forge_02", 0}, {"", 1}}),
        list<std::int32_t>("SKIN_EQ_DATA", {1000, 2003, 3000, 4000, 5001}),
        list<std::int32_t>("_starReward", {101, 102}),
        list<std::int32_t>("_champClearList", {}),
        list<ePrefabs>("_myHeroDeckList", {ePrefabs::Archer, ePrefabs::Paladin}),
        list<ePrefabs>("_myTowerDeckList", {ePrefabs::None, ePrefabs::RedCannon1, ePrefabs::None, ePrefabs::None,
                                            ePrefabs::BlueBalista2, ePrefabs::None}),
        list<Item>("_myItemList", {sampleItem(10001), sampleItem(20001)}),
        list<Item>("_myGemList", {sampleItem(50001)}),
        list<Item>("_myItemBoxList", {Item{}}),
        list<StageData>("_stageDataList", {stage, StageData{}}),
        record("_myWaveData", wave),
        record("_myAutoBalData", balance),
        record("_myGateData", gate),
        record("_BowManData", troop),
        record("_FootManData", troop),
        record("_BombManData", troop),
        record("_CatapultData", troop),
        record("_intstiData", pacing),
    };
}

TEST_F(PrefsOnDisk, EveryStoredShapeComesBackEqualFromTheDisk) {
    std::vector<Shape> shapes = everyStoredShape();
    for (const Shape& shape : shapes) shape.write();
    // Everything is written before this single reopen, so the shapes share one commit and are then
    // read by a new store object.
    reopen();
    for (const Shape& shape : shapes) EXPECT_TRUE(shape.readsBackEqual()) << shape.key;
}

// Separates "nothing there" from "damaged": a key never written, an empty list and an empty text
// give defaults, and none of them causes a copy of the save.
TEST_F(PrefsOnDisk, MissingAndEmptyValuesReadAsTheirDefaults) {
    EXPECT_EQ(PlayerPrefEx::getInt("_nothing"), 0);
    EXPECT_EQ(PlayerPrefEx::getString("_nothing"), "");
    EXPECT_FALSE(PlayerPrefEx::getClass<WaveData>("_nothing"));
    EXPECT_TRUE((PlayerPrefEx::getDic<std::int32_t, Bldg>("_nothing").empty()));

    PlayerPrefEx::setList<Item>("_myItemList", {});
    EXPECT_TRUE(PlayerPrefEx::getList<Item>("_myItemList").empty());
    // The same empty text is read both as a list and as a record: the list comes back empty, the
    // record comes back as no value.
    PlayerPrefEx::setString("_myGemList", "");
    EXPECT_TRUE(PlayerPrefEx::getList<Item>("_myGemList").empty());
    EXPECT_FALSE(PlayerPrefEx::getClass<WaveData>("_myGemList"));
    EXPECT_TRUE(copiesAside().empty()) << "an empty value is no damage";
}

// Lists and maps are replaced as a whole and not merged: after {a, b} and then {c}, only c is
// left.
TEST_F(PrefsOnDisk, ASecondWriteUnderAKeyReplacesTheFirst) {
    PlayerPrefEx::setList<std::int32_t>("_starReward", {1, 2, 3});
    PlayerPrefEx::setList<std::int32_t>("_starReward", {9});
    PlayerPrefEx::setDic<std::string, std::int32_t>("_upgradeData", {{"a", 1}, {"b", 2}});
    PlayerPrefEx::setDic<std::string, std::int32_t>("_upgradeData", {{"c", 3}});
    reopen();
    EXPECT_EQ(PlayerPrefEx::getList<std::int32_t>("_starReward"), std::vector<std::int32_t>{9});
    EXPECT_EQ((PlayerPrefEx::getDic<std::string, std::int32_t>("_upgradeData")),
              (OrderedMap<std::string, std::int32_t>{{"c", 3}}));
    // ObjectToStr not only returns the text but also stores it under the key, which is why
    // getString finds it without a separate write.
    std::string text = PlayerPrefEx::ObjectToStr("_myWaveData", WaveData{});
    EXPECT_EQ(PlayerPrefEx::getString("_myWaveData"), text);
    EXPECT_EQ(PlayerPrefEx::StrToObject<WaveData>("_myWaveData"), WaveData{});
}

TEST_F(PrefsOnDisk, GoldKeepsEveryDoubleExactlyAsText) {
    // The comparison has no tolerance, so the text must carry enough digits to restore the same
    // double, for 0.1 and 1e300 as well as for whole numbers.
    for (double gold : {0.0, 1234.0, 3'000'000'000.0, 10.5, 0.1, 1e300, -7.0}) {
        PlayerPrefEx::setDouble("_myRealGold", gold);
        EXPECT_EQ(PlayerPrefEx::getDouble("_myRealGold"), gold);
    }
    PlayerPrefEx::setDouble("_myRealGold", 1234.0);
    // A whole amount is written without a decimal point or exponent.
    EXPECT_EQ(PlayerPrefEx::getString("_myRealGold"), "1234");
}

// The format check at start: what the store holds under the version key, and whether the rest survives.
TEST_F(PrefsOnDisk, AStoreOfAnotherFormatIsWipedBeforeAnythingIsRead) {
    struct Case {
        const char* label;
        // No value means that the version key isn't written at all, as on a first start.
        std::optional<std::string> version;
        bool wiped;
    };
    // The trailing blank is part of the version: "0.0.1 " keeps the store, while "0.0.1" without
    // it counts as another format and wipes it.
    const Case cases[] = {{"first start", std::nullopt, true},
                          {"without the trailing blank", "0.0.1", true},
                          {"not a version", "garbage", true},
                          {"this format", "0.0.1 ", false}};
    for (const Case& c : cases) {
        // The cases share one folder, and init() leaves the current version behind. Without this
        // reset, a case that writes no version could find the one from an earlier case.
        store->deleteAll();
        if (c.version) store->setString("_playerPrefEx", *c.version);
        store->setString("PPAgree", "1");
        store->setInt("_myWood", 50);
        // init() must meet the values as a start would, read from disk; the second reopen then
        // shows that the wipe and the new version were themselves committed.
        reopen();
        PlayerPrefEx::init();
        reopen();
        EXPECT_EQ(store->getString("_playerPrefEx"), "0.0.1 ") << c.label;
        EXPECT_EQ(store->hasKey("PPAgree"), !c.wiped) << c.label;
        EXPECT_EQ(PlayerPrefEx::getInt("_myWood"), c.wiped ? 0 : 50) << c.label;
    }
}

TEST_F(PrefsOnDisk, AnUndecodableValueReadsAsItsDefaultAndTheSaveIsCopiedAsideOnce) {
    PlayerPrefEx::setDic<std::int32_t, Bldg>("_myBldgData", {{1, sampleBldg(1, "bldg_townhall")}});
    std::string heroes =
        wg::nrbf::toStoredText(OrderedMap<ePrefabs, HeroData>{{ePrefabs::Monk, sampleHero(ePrefabs::Monk)}});
    // Cutting the text in half leaves a beginning that looks right but ends in the middle of the
    // data, unlike the next value, which isn't Base64 from the start.
    PlayerPrefEx::setString("_myHeroData", heroes.substr(0, heroes.size() / 2));
    PlayerPrefEx::setString("_myWaveData", "not Base64 at all!");
    // Leading digits aren't enough: the text must be a number to its end, so this doesn't read as
    // 12.
    PlayerPrefEx::setString("_myRealGold", "12abc");
    PlayerPrefEx::setInt("_myWood", 77);
    reopen();

    {
        // The block limits the raised log level to the three reads that are meant to warn.
        wg::test::QuietLog quiet;
        EXPECT_TRUE((PlayerPrefEx::getDic<ePrefabs, HeroData>("_myHeroData").empty()));
        EXPECT_FALSE(PlayerPrefEx::getClass<WaveData>("_myWaveData"));
        EXPECT_FALSE(PlayerPrefEx::getDouble("_myRealGold"));
    }

    // Everything else reads as it was, and the damaged values stay in the store until the game overwrites them.
    EXPECT_EQ((PlayerPrefEx::getDic<std::int32_t, Bldg>("_myBldgData").size()), 1u);
    EXPECT_EQ(PlayerPrefEx::getInt("_myWood"), 77);
    // Reading the gold as a number failed above, yet its text is unchanged: a failed read doesn't
    // erase or repair the value.
    EXPECT_EQ(PlayerPrefEx::getString("_myRealGold"), "12abc");

    // One copy for the run, holding the damaged value as it was on disk.
    std::vector<std::filesystem::path> copies = copiesAside();
    // Three values failed to decode, but they share a single copy.
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].string(), PlayerPrefEx::savedAsideTo());
    TempFolder elsewhere;
    // The copy goes into a folder of its own under the name "save.sqlite", because PrefStore is
    // given a folder and not a file name.
    std::filesystem::copy_file(copies[0], elsewhere / "save.sqlite");
    // With SQLite's write-ahead log, committed data may still sit in the "-wal" file. It has to
    // travel with the database and carry the matching name, or the opened copy could lack the
    // latest values.
    if (std::filesystem::exists(copies[0].string() + "-wal"))
        std::filesystem::copy_file(copies[0].string() + "-wal", elsewhere / "save.sqlite-wal");
    PrefStore copy(elsewhere.path());
    EXPECT_EQ(copy.getString("_myHeroData"), heroes.substr(0, heroes.size() / 2));
    EXPECT_EQ(copy.getInt("_myWood"), 77);
}

// The stored kind must match the kind asked for: the text "77" isn't converted to the number 77
// but reads as 0, and a number under a record's key gives no record.
TEST_F(PrefsOnDisk, AValueOfAnotherKindIsSetAsideLikeOneThatDoesNotDecode) {
    PlayerPrefEx::setString("_myWood", "77");
    PlayerPrefEx::setInt("_myWaveData", 5);
    PlayerPrefEx::setString("_nickName", "");
    reopen();
    {
        wg::test::QuietLog quiet;
        EXPECT_EQ(PlayerPrefEx::getInt("_myWood"), 0);
        EXPECT_FALSE(PlayerPrefEx::getClass<WaveData>("_myWaveData"));
    }
    EXPECT_EQ(copiesAside().size(), 1u);
    // An empty text under a text key is a valid value and a missing key is just a default, so the
    // number of copies stays at one.
    EXPECT_EQ(PlayerPrefEx::getString("_nickName"), "") << "an empty text is a text";
    EXPECT_EQ(PlayerPrefEx::getInt("_missing"), 0);
    EXPECT_EQ(copiesAside().size(), 1u);
}

// What the damaged reads return is ignored, since an altered text may still decode to something;
// the test only demands that no read throws.
TEST_F(PrefsOnDisk, TruncatedOrAlteredTextsOfEveryShapeNeverFail) {
    wg::test::QuietLog quiet;
    for (const Shape& shape : everyStoredShape()) {
        shape.write();
        const std::string text = PlayerPrefEx::getString(shape.key);
        // Limits the work to at most 40 positions per pass, whatever the length; adding 1 keeps
        // the step above zero for short texts. A text of 400 characters gives a step of 11 and 37
        // cuts, the first of them at 0, which leaves an empty text.
        const std::size_t step = text.size() / 40 + 1; // the storage layer fuzzes at length; here every shape
        for (std::size_t cut = 0; cut < text.size(); cut += step) {
            PlayerPrefEx::setString(shape.key, text.substr(0, cut));
            EXPECT_NO_THROW(shape.readsBackEqual()) << shape.key << " cut at " << cut;
        }
        for (std::size_t at = 0; at < text.size(); at += step) {
            std::string altered = text;
            // An 'A' becomes 'z' and anything else becomes 'A', so the character really changes.
            // Both are Base64 letters, so the damage can get past the text decoding and reach the
            // record data.
            altered[at] = altered[at] == 'A' ? 'z' : 'A';
            PlayerPrefEx::setString(shape.key, altered);
            EXPECT_NO_THROW(shape.readsBackEqual()) << shape.key << " altered at " << at;
        }
    }
    EXPECT_EQ(copiesAside().size(), 1u);
}

} // namespace
