/*
 * Loads the player's static state from the preference store, repairs what older saves hold on the
 * way, and writes changes back. After init() the static fields are the live copy: the small
 * setters change a field and store it at once, while SaveAllData writes the fields that play
 * changes in memory and then flushes. Talent upgrades have no field and live in the store alone.
 * Troop methods find their record and its key by kind through minionOf and minionKey, and loading
 * the buildings relies on the rows of DBLoader.
 */
#include "gamedata/player/UserData.h"

#include "engine/core/Check.h"
#include "engine/core/Numbers.h"
#include "foundation/Environments.h"
#include "foundation/Global.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/tables/DBLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace {

using P = PlayerPrefEx;

// Old saves: integer gold or stones that had overflowed, and stones that had gone below zero.
constexpr double kOverflowedCurrency = 3'000'000'000.0;
constexpr double kNegativeStonesRepaired = 500'000'000.0;
// The integer currency key once its value has been carried over into the text key.
constexpr std::int32_t kCarriedOver = -1;
constexpr std::int32_t kSpeedRateDefault = 1;
constexpr std::int32_t kSpeedRateRetired = 4; // a speed the game no longer offers
constexpr std::int32_t kSpeedRateFallback = 3;
// Old saves kept the lab under a building number that no row has any more.
constexpr std::int32_t kOldLabNumber = 30;
constexpr std::int32_t kHighestHallLevel = 3;
constexpr std::size_t kEnhancedUnits = 5; // the castle and the four troop kinds

// A missing key gives 0 and stays missing, unlike in the overload below.
void readInt(const char* key, std::int32_t& field) { field = P::getInt(key); }

// A stored 0 (or no value) becomes `fallback`, which is stored.
void readInt(const char* key, std::int32_t& field, std::int32_t fallback) {
    field = P::getInt(key);
    if (field != 0) return;
    field = fallback;
    P::setInt(key, fallback);
}

void readText(const char* key, std::string& field) {
    // An empty result is written back so that the key exists from the first start on. A value of
    // another kind also reads as empty, but getString has set the save aside before this
    // overwrites it.
    field = P::getString(key);
    if (field.empty()) P::setString(key, field);
}

const BldgDt& requiredBldg(std::string_view indexName) {
    RowRef<BldgDt> row = DBLoader::GetBldgData(indexName);
    // The failure names the row, so callers can use the result without a check of their own.
    if (!row) wg::fail(fmt::format("BldgDt: no row \"{}\", which the player's buildings need", indexName));
    return *row;
}

const BldgDt& requiredBldg(std::int32_t number) {
    RowRef<BldgDt> row = DBLoader::GetBldgData(number);
    if (!row) wg::fail(fmt::format("BldgDt: no row with Index {}, a building that the player owns", number));
    return *row;
}

// The integer currency of old saves becomes the text of a double. A save that lacks the integer key but holds
// the text already keeps its text: only a save with neither is a new player's.
void loadCurrency(const char* intKey, std::int32_t& oldInt, const char* textKey, double& value, double overflowed) {
    // An old integer of 250 gives the text 250 and the marker -1; from then on only the text
    // counts. An integer below -1 is taken as overflowed and gives the amount passed in for that
    // case. A marker of -1 skips all three branches and goes straight to the text.
    value = 0;
    oldInt = P::getInt(intKey);
    if (oldInt == 0) {
        if (P::getString(textKey).empty()) P::setDouble(textKey, 0);
    } else if (oldInt > 0) {
        // A positive integer wins over a text that is already there, so nothing may store one in
        // this key after the carry-over.
        value = oldInt;
        P::setDouble(textKey, value);
    } else if (oldInt < kCarriedOver) {
        value = overflowed;
        P::setDouble(textKey, value);
    }
    // The marker is written after the text: a marker without a text would read as 0 at each later
    // start.
    if (oldInt != kCarriedOver) {
        oldInt = kCarriedOver;
        P::setInt(intKey, oldInt);
    }
    // A text that does not parse has been set aside by getDouble, and the value stays as the
    // branches above left it.
    if (std::optional<double> stored = P::getDouble(textKey)) value = *stored;
}

// What old saves say about the hall: level 3 when they hold a forge or lab, 2 for a mana tree or guild. This
// runs at every start, and current players own guilds and mana trees too, so the hint may cap a hall above the
// highest level or raise one below what its buildings need, but never lowers a hall otherwise: a hall 3 with a
// guild stays at 3.
std::int32_t migratedHallLevel(std::int32_t level, std::int32_t hint) {
    // Level 5 becomes 3, level 1 with hint 2 becomes 2, and level 3 with hint 2 stays 3.
    if (level > kHighestHallLevel) return kHighestHallLevel;
    return std::max(level, hint);
}

// Called once for each building, with the hint so far going in and the new one coming out. The
// hint only rises, from none to 2 to 3, so the order of the buildings does not matter: a guild
// before or after a forge ends at 3.
std::optional<std::int32_t> hallHint(const Bldg& b, std::optional<std::int32_t> hint) {
    const std::string& name = b._bldgIndexName;
    // A hall above the limit must give a hint itself, because without one migrateBuildings leaves
    // the hall alone and the cap is not applied.
    if (name == "bldg_townhall" && b._upgradeCnt > kHighestHallLevel) return kHighestHallLevel;
    if ((name == "bldg_forge" || name == "bldg_lab") && (!hint || *hint == 2)) return 3;
    if ((name == "bldg_manatree" || name == "bldg_guild") && !hint) return 2;
    return hint;
}

// Null for a kind that is not one of the four troops; the public troop methods rely on this to
// ignore other kinds.
MinionData* minionOf(std::int32_t kind) {
    switch (static_cast<ePrefabs>(kind)) {
    case UserData::kFootman:
        return &UserData::_FootManData;
    case UserData::kBowman:
        return &UserData::_BowManData;
    case UserData::kBomber:
        return &UserData::_BombManData;
    case UserData::kCatapult:
        return &UserData::_CatapultData;
    default:
        return nullptr;
    }
}

// Must know the same kinds as minionOf: callers test only the record and then use this key as a
// text, which a null pointer cannot become.
const char* minionKey(std::int32_t kind) {
    switch (static_cast<ePrefabs>(kind)) {
    case UserData::kFootman:
        return "_FootManData";
    case UserData::kBowman:
        return "_BowManData";
    case UserData::kBomber:
        return "_BombManData";
    case UserData::kCatapult:
        return "_CatapultData";
    default:
        return nullptr;
    }
}

MinionData newTroop(std::int32_t level) {
    MinionData troop;
    troop.lv = level;
    troop.enhanceLv = 0;
    troop.enhanceNeedNum = 1;
    return troop;
}

// Stores nothing itself; loadTroops writes all four records once they are read.
MinionData readTroop(const char* key) { return P::getClass<MinionData>(key).value_or(newTroop(1)); }

// A sum of 14 over 5 units gives 2, not 2.8.
float enhanceAverage(std::int64_t sum, std::size_t count) {
    // An empty deck has no average; 0 rather than a division by zero.
    if (count == 0) return 0;
    // The whole part, as the stored figure has always been.
    const std::int64_t whole = sum / static_cast<std::int64_t>(count);
    return static_cast<float>(whole);
}

} // namespace

// The tables of DBLoader and the picture dictionaries of Global must be filled before this runs: a
// missing building row is a failure, and a new player gets only the heroes and towers found in
// those dictionaries.
void UserData::init() {
    loadFlags();
    loadBuffs();
    loadCurrencies();
    loadBuildings();
    loadHeroesAndTowers();
    loadProgress();
    loadTroops();
    loadLateFlags();
}

void UserData::loadFlags() {
    readInt("_checkRateUs", _checkRateUs);
    readInt("_talLv", _talLv);
    readInt("_talPoint", _talPoint);
    readInt("_talResetCnt", _talResetCnt);
    // Talent levels start at 1, so 0 means that there is no talent record yet. The first level
    // brings one point, as each later level does in UpdateTalExp.
    if (_talLv == 0) {
        _talLv = 1;
        _talPoint = 1;
        P::setInt("_talLv", _talLv);
        P::setInt("_talPoint", _talPoint);
    }
    readInt("_talExp", _talExp);
    readInt("_bldgLocalPush", _bldgLocalPush);
    readInt("_hallLocalPush", _hallLocalPush);
    readInt("_set1BuyCheck", _set1BuyCheck);
    readInt("_set2BuyCheck", _set2BuyCheck);
    readInt("_set3BuyCheck", _set3BuyCheck);
    readInt("_BldgCnt", _BldgCnt);
    readInt("_TownOpen", _TownOpen);
    readText("_ZrUId", _ZrUId);
    readText("_nickName", _nickName);
    // A fallback of 0 changes no value; it only makes sure that the key is in the store.
    readInt("_payCount", _payCount, 0);
}

void UserData::loadBuffs() {
    readInt("_autoSkillCnt", _autoSkillCnt);
    readInt("_autoManaCnt", _autoManaCnt, 0);
    readInt("_speed2Cnt", _speed2Cnt, 0);
    readInt("_speed3Cnt", _speed3Cnt, 0);
    readInt("_speedInfinite", _speedInfinite, 0);
    readInt("_autoManaInfinite", _autoManaInfinite, 0);
    readInt("_autoSkillOnOff", _autoSkillOnOff, 0);
    readInt("_autoBattleOnOff", _autoBattleOnOff, 0);
    readInt("_currentSpeedRateIdx", _currentSpeedRateIdx, kSpeedRateDefault);
    // Checked after the default is applied, and stored, so that the next start reads 3 instead of
    // 4.
    if (_currentSpeedRateIdx == kSpeedRateRetired) {
        _currentSpeedRateIdx = kSpeedRateFallback;
        P::setInt("_currentSpeedRateIdx", _currentSpeedRateIdx);
    }
    readInt("_keyAdsCnt", _keyAdsCnt);
    readInt("_energyAdsCnt", _energyAdsCnt);
    readInt("_buildInstantly", _buildInstantly);
    readInt("_workerSpeed", _workerSpeed);
}

void UserData::loadCurrencies() {
    loadCurrency("_myGold", _myGold, "_myRealGold", _myRealGold, kOverflowedCurrency);
    readInt("_myJewel", _myJewel, 0);
    readInt("_myWood", _myWood, 0);
    loadCurrency("_myEnhanceStone", _myEnhanceStone, "_myRealEnhanceStone", _myRealEnhanceStone, kOverflowedCurrency);
    // Tested on the loaded double, since a text can hold a negative amount that the integer
    // carry-over never sees.
    if (_myRealEnhanceStone < 0) {
        _myRealEnhanceStone = kNegativeStonesRepaired;
        P::setDouble("_myRealEnhanceStone", _myRealEnhanceStone);
    }
}

void UserData::loadBuildings() {
    _myBldgData = P::getDic<std::int32_t, Bldg>("_myBldgData");
    // An empty dictionary means a new player or a value that did not decode; either way the player
    // starts again with one town hall at level 1 in slot 0.
    if (_myBldgData.empty()) {
        Bldg hall;
        hall.CopyData(requiredBldg("bldg_townhall"));
        hall._endTime = -1;
        hall._slotNo = 0;
        hall._upgradeCnt = 1;
        SetBldg(hall);
    }
    migrateBuildings();
}

// Refills every building from its row (old saves carry old base values) and repairs what older versions of
// the game stored: the lab under a retired number, and halls that do not match the buildings beside them.
void UserData::migrateBuildings() {
    std::optional<std::int32_t> hint;
    std::optional<Bldg> movedLab;
    for (auto& [number, b] : _myBldgData) {
        // Taken from the building as it was stored, before CopyData refills it from its row.
        hint = hallHint(b, hint);
        // The old number must be caught before the general case, because requiredBldg(30) would
        // find no row and fail.
        if (number == kOldLabNumber) {
            b.CopyData(requiredBldg("bldg_lab"));
            movedLab = b;
        } else {
            b.CopyData(requiredBldg(number));
        }
    }
    // The lab moves only after the loop, since erasing and adding entries would change the
    // dictionary while it is being walked.
    if (movedLab) {
        _myBldgData.erase(kOldLabNumber);
        SetBldg(*movedLab);
    }
    // Applied once all buildings have been seen, because a later one can still raise the hint. A
    // player who has no hall is left without one.
    if (hint) {
        if (Bldg* hall = GetBldg("bldg_townhall")) hall->_upgradeCnt = migratedHallLevel(hall->_upgradeCnt, *hint);
    }
    P::setDic("_myBldgData", _myBldgData);
}

void UserData::loadHeroesAndTowers() {
    _myHeroData = P::getDic<ePrefabs, HeroData>("_myHeroData");
    // Runs only for an empty collection, so a hero kind added to the enum later does not reach an
    // existing save through this loop. The range ends before HeroMax, and a kind without a picture
    // under its enum name is passed over.
    if (_myHeroData.empty()) {
        for (auto kind = enumValue(ePrefabs::Paladin); kind < enumValue(ePrefabs::HeroMax); ++kind) {
            auto hero = static_cast<ePrefabs>(kind);
            if (Global::_sprDic.contains(std::string(enumName(hero)))) _myHeroData.set(hero, HeroData(hero));
        }
    }
    P::setDic("_myHeroData", _myHeroData);

    _myHeroDeckList = P::getList<ePrefabs>("_myHeroDeckList");
    if (_myHeroDeckList.size() > static_cast<std::size_t>(Environments::_heroSlotMaxNum)) {
        _myHeroDeckList.pop_back();
        P::setList("_myHeroDeckList", _myHeroDeckList);
    }
    // Not read from the store: it starts empty at each init.
    _myHeroUiData = {};

    _myTowerData = P::getDic<ePrefabs, TowerData>("_myTowerData");
    if (_myTowerData.empty()) {
        for (auto kind = enumValue(ePrefabs::RedCannon1); kind < enumValue(ePrefabs::TowerMax); ++kind) {
            auto tower = static_cast<ePrefabs>(kind);
            if (Global::_SSdDic.contains(std::string(enumName(tower)))) _myTowerData.set(tower, TowerData(tower));
        }
    }
    P::setDic("_myTowerData", _myTowerData);

    _myTowerDeckList = P::getList<ePrefabs>("_myTowerDeckList");
    // The tower deck is filled with None up to the slot count, so its length counts slots, not
    // towers; GetTowerEnhanceAvgLv divides by that length.
    if (_myTowerDeckList.empty()) {
        _myTowerDeckList.assign(Environments::_towerSlotMaxNum, ePrefabs::None);
        P::setList("_myTowerDeckList", _myTowerDeckList);
    }
}

void UserData::loadProgress() {
    // Without a readable record the player starts at wave 1, with the group size taken from the
    // tuning table, and that start is stored at once.
    if (std::optional<WaveData> wave = P::getClass<WaveData>("_myWaveData")) {
        _myWaveData = *wave;
    } else {
        _myWaveData = WaveData{};
        _myWaveData.idx = 1;
        _myWaveData._myBestWaveIdx = 1;
        _myWaveData.groupMaxCount = DBLoader::extraValue().MonGroupStart;
        _myWaveData.groupPtrnType = 1;
        _myWaveData.monSpwanType = 1;
        _myWaveData.monLevel = 1;
        P::setClass("_myWaveData", _myWaveData);
    }
    if (std::optional<AutoBalanceData> balance = P::getClass<AutoBalanceData>("_myAutoBalData")) {
        _myAutoBalData = *balance;
    } else {
        _myAutoBalData = AutoBalanceData{};
        _myAutoBalData.monAvgLevel = 1.0f;
        P::setClass("_myAutoBalData", _myAutoBalData);
    }
    _myGateData = P::getClass<GateData>("_myGateData").value_or(GateData{{1, 0, 1}});
    P::setClass("_myGateData", _myGateData);
    // A stored 0 becomes 1, so a loaded gate level is never 0.
    readInt("_GateLevel", _GateLevel, 1);
}

void UserData::loadTroops() {
    if (std::optional<MinionData> bowmen = P::getClass<MinionData>("_BowManData")) {
        _BowManData = *bowmen;
    } else {
        // Older saves kept only a level for the bowmen. A stored 7 becomes a record of level 7
        // without enhancement, and 0 or a missing key becomes level 1.
        std::int32_t oldLevel = P::getInt("_BowManLevel");
        _BowManData = newTroop(oldLevel != 0 ? oldLevel : 1);
    }
    _FootManData = readTroop("_FootManData");
    _BombManData = readTroop("_BombManData");
    _CatapultData = readTroop("_CatapultData");
    // Writing all four back gives each troop its record, so the next start no longer needs the old
    // bowman level.
    for (ePrefabs kind : {kBowman, kFootman, kBomber, kCatapult}) SetMinionData(enumValue(kind));
}

void UserData::loadLateFlags() {
    readInt("_TowerBuildCount", _TowerBuildCount, 0);
    readInt("_FirstReward", _FirstReward, 0);
    readText("_LocalPushOldTime", _LocalPushOldTime);
    readInt("_LocalPushCheck", _LocalPushCheck, 0);
    readText("_firstNoticeCheck", _firstNoticeCheck);
    readInt("_FirstReturn", _FirstReturn, 0);
    readInt("_bChampModeOpen", _bChampModeOpen, 0);
    // For these three counts a stored 0 reads as not set, and they start from the reward table's
    // number again.
    readInt("_AdsReturnCnt", _AdsReturnCnt, DBLoader::reward().ReturnAdsCnt);
    readInt("_AdsItemCnt", _AdsItemCnt, DBLoader::reward().StorageAdsCnt);
    readInt("_AdsGemCnt", _AdsGemCnt, DBLoader::reward().StorageAdsCnt);
    readInt("_towerTutorial", _towerTutorial);
    if (std::optional<InterstitialData> pacing = P::getClass<InterstitialData>("_intstiData")) {
        _intstiData = *pacing;
    } else {
        _intstiData = InterstitialData{};
        P::setClass("_intstiData", _intstiData);
    }
}

// Writes the fields over whatever the store holds, so it must not run before init(), or the
// fields' initial values would replace the save. Buildings and the speed and mana counts are
// missing here because their own setters store them. A new field that play changes only in memory
// has to be added to this list.
void UserData::SaveAllData() {
    P::setInt("_towerTutorial", _towerTutorial);
    P::setInt("_keyAdsCnt", _keyAdsCnt);
    P::setInt("_energyAdsCnt", _energyAdsCnt);
    P::setDouble("_myRealGold", _myRealGold);
    // Holds the marker -1 since loadCurrency. A positive number stored here would replace the text
    // amount at the next start; the same goes for the stones below.
    P::setInt("_myGold", _myGold);
    P::setInt("_myJewel", _myJewel);
    P::setInt("_myWood", _myWood);
    P::setDouble("_myRealEnhanceStone", _myRealEnhanceStone);
    P::setInt("_myEnhanceStone", _myEnhanceStone);
    P::setDic("_myHeroData", _myHeroData);
    P::setList("_myHeroDeckList", _myHeroDeckList);
    P::setDic("_myTowerData", _myTowerData);
    P::setList("_myTowerDeckList", _myTowerDeckList);
    P::setClass("_myWaveData", _myWaveData);
    P::setClass("_myAutoBalData", _myAutoBalData);
    P::setClass("_intstiData", _intstiData);
    P::setInt("_GateLevel", _GateLevel);
    P::setClass("_BowManData", _BowManData);
    P::setClass("_FootManData", _FootManData);
    P::setClass("_BombManData", _BombManData);
    P::setClass("_CatapultData", _CatapultData);
    P::setInt("_TowerBuildCount", _TowerBuildCount);
    P::setInt("_FirstReward", _FirstReward);
    P::setInt("_talLv", _talLv);
    P::setInt("_talPoint", _talPoint);
    P::setInt("_talExp", _talExp);
    P::setInt("_talResetCnt", _talResetCnt);
    // Last, so that the commit covers all the writes above.
    P::flush();
}

// Files the building under its own number. The dictionary is one stored text, so each call writes
// all buildings again.
void UserData::SetBldg(const Bldg& b) {
    _myBldgData.set(b._bldgNo, b);
    P::setDic("_myBldgData", _myBldgData);
}

// Matches by the row of each building's number, not by the name stored in the building; a number
// without a row is passed over. The result points into the dictionary, so a change made through it
// lasts only once the dictionary is stored, and it should not be kept while buildings are added or
// removed.
Bldg* UserData::GetBldg(std::string_view indexName) {
    for (auto& [number, b] : _myBldgData) {
        RowRef<BldgDt> row = DBLoader::GetBldgData(number);
        if (row && row->IndexName == indexName) return &b;
    }
    return nullptr;
}

void UserData::UpdateSpeed2(std::int32_t cnt) {
    // Adds to the count; a sum beyond the 32-bit range stops at the limit instead of wrapping
    // round.
    _speed2Cnt = wg::saturatingAdd(_speed2Cnt, cnt);
    P::setInt("_speed2Cnt", _speed2Cnt);
}

void UserData::UpdateSpeed3(std::int32_t cnt) {
    _speed3Cnt = wg::saturatingAdd(_speed3Cnt, cnt);
    P::setInt("_speed3Cnt", _speed3Cnt);
}

void UserData::UpdateMana(std::int32_t cnt) {
    _autoManaCnt = wg::saturatingAdd(_autoManaCnt, cnt);
    P::setInt("_autoManaCnt", _autoManaCnt);
}

void UserData::SetAutoSkill(std::int32_t cnt) {
    // Adds to the count as the Update methods do, rather than replacing it.
    _autoSkillCnt = wg::saturatingAdd(_autoSkillCnt, cnt);
    P::setInt("_autoSkillCnt", _autoSkillCnt);
}

void UserData::BuySpeed() {
    _speedInfinite = 1;
    P::setInt("_speedInfinite", _speedInfinite);
}

void UserData::BuyAutoMana() {
    _autoManaInfinite = 1;
    P::setInt("_autoManaInfinite", _autoManaInfinite);
}

void UserData::SetBldgCompleteCnt(std::int32_t cnt) {
    // Replaces the count, unlike the adding methods above.
    _BldgCnt = cnt;
    P::setInt("_BldgCnt", _BldgCnt);
}

// Index 12 gives _12_AdCount. Code that counts ads for a shop row needs this same form, or
// ResetAdCnt will not clear its count.
std::string UserData::adCountKey(std::int32_t shopIndex) { return fmt::format("_{}_AdCount", shopIndex); }

void UserData::ResetAdCnt() {
    // Covers the rows that the shop table has now; a count under an index no longer in the table
    // keeps its value.
    for (const ShopDt& row : DBLoader::shopDts()) P::setInt(adCountKey(row.Index), 0);
    _keyAdsCnt = 0;
    _energyAdsCnt = 0;
    P::setInt("_keyAdsCnt", _keyAdsCnt);
    P::setInt("_energyAdsCnt", _energyAdsCnt);
    P::setInt("intsAdCnt", 0);
}

void UserData::SetMinionLevel(std::int32_t kind, std::int32_t level) {
    MinionData* troop = minionOf(kind);
    if (troop == nullptr) return;
    // Only the level changes; the stored record keeps the enhancement that the field holds.
    troop->lv = level;
    SetMinionData(kind);
}

std::int32_t UserData::GetMinionLevel(std::int32_t kind) {
    MinionData* troop = minionOf(kind);
    if (troop == nullptr) return 0;
    // The stored record decides, not the field: a level changed only in memory is replaced by the
    // stored one below.
    std::int32_t level = P::getClass<MinionData>(minionKey(kind)).value_or(MinionData{}).lv;
    if (level == 0) {
        // Stores the whole record from memory with level 1, so a missing record comes back with
        // its enhancement values.
        SetMinionLevel(kind, 1);
        level = 1;
    }
    troop->lv = level;
    return level;
}

// Gives the live record, or null for another kind. Changes made through the pointer reach the
// store with SetMinionData or SaveAllData.
MinionData* UserData::GetMinionData(std::int32_t kind) { return minionOf(kind); }

void UserData::SetMinionData(std::int32_t kind) {
    if (MinionData* troop = minionOf(kind)) P::setClass(minionKey(kind), *troop);
}

void UserData::UpdateTalExp(std::int32_t addExp) {
    _talExp = wg::saturatingAdd(_talExp, addExp);
    // One gain can bring several levels. If levels 1, 2 and 3 needed 100, 150 and 200, then 300
    // points at level 1 would lead to level 3 with 50 left over and two talent points. Each pass
    // raises the level, so the loop ends at MAX_TAL_LV at the latest.
    while (true) {
        // Tested before the table is read, so that no need is looked up for the highest level;
        // experience beyond it is dropped.
        if (_talLv >= MAX_TAL_LV) {
            _talExp = 0;
            break;
        }
        std::int32_t need = DBLoader::GetTalentsExpData(_talLv);
        if (_talExp < need) break;
        _talExp -= need;
        _talLv += 1;
        _talPoint = wg::saturatingAdd(_talPoint, 1);
    }
    P::setInt("_talLv", _talLv);
    P::setInt("_talPoint", _talPoint);
    P::setInt("_talExp", _talExp);
}

float UserData::GetMinionEnhanceAvgLv() {
    // The first term is 64 bits wide, which makes the whole sum so and keeps it from overflowing.
    // The castle counts through its gate record.
    std::int64_t sum = std::int64_t{_myGateData.enhanceLv} + _BowManData.enhanceLv + _FootManData.enhanceLv +
                       _BombManData.enhanceLv + _CatapultData.enhanceLv;
    return enhanceAverage(sum, kEnhancedUnits);
}

float UserData::GetTowerEnhanceAvgLv() {
    std::int64_t sum = 0;
    for (ePrefabs kind : _myTowerDeckList) {
        // A slot whose kind has no record adds nothing but still counts in the average: levels 6
        // and 6 beside two empty slots give 3.
        if (const TowerData* tower = _myTowerData.find(kind)) sum += tower->_enhanceLv;
    }
    return enhanceAverage(sum, _myTowerDeckList.size());
}

float UserData::GetHeroEnhanceAvgLv() {
    std::int64_t sum = 0;
    for (ePrefabs kind : _myHeroDeckList) {
        if (const HeroData* hero = _myHeroData.find(kind)) sum += hero->_enhanceLv;
    }
    // Divides by the heroes in the deck, not by the slots: two heroes at 4 and 5 give 4.
    return enhanceAverage(sum, _myHeroDeckList.size());
}

// The talent's index name is itself the store key, so it must not match another key of the save. A
// talent never upgraded reads 0.
std::int32_t UserData::GetTalentsUpgrade(const std::string& indexName) { return P::getInt(indexName); }

void UserData::SetTalentsUpgrade(const std::string& indexName) {
    // Counts one step up from the stored number. The point that pays for it is not taken here;
    // _talPoint stays as it is.
    P::setInt(indexName, wg::saturatingAdd(P::getInt(indexName), 1));
}

// Clears one talent only and leaves _talPoint and _talResetCnt alone.
void UserData::SetTalentsReset(const std::string& indexName) { P::setInt(indexName, 0); }
