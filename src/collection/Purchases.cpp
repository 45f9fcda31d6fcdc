/*
 * Checks a price against the stock, takes it through the currency calls, then changes the hero or
 * troop record and hands it on to be stored. The buy functions find the record before they pay, so
 * a kind without one costs nothing. Prices follow from the current level, so one read before a
 * purchase is out of date after it.
 */
#include "collection/Purchases.h"

#include "collection/UpgradeCosts.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/wallet/CurrencyChange.h"

#include "engine/core/Numbers.h"

namespace {

constexpr const char* kHeroDataKey = "_myHeroData";

HeroData* heroRecord(ePrefabs hero) { return UserData::_myHeroData.find(hero); }

MinionData* troopRecord(ePrefabs troop) { return UserData::GetMinionData(enumValue(troop)); }

} // namespace

bool payGold(double price) {
    if (!affords(UserData::_myRealGold, price)) return false;
    // The currency call adds, so the price goes in negated: a price of 50 adds -50.
    currency::addGold(-price);
    return true;
}

bool payEnhanceStones(double price) {
    if (!affords(UserData::_myRealEnhanceStone, price)) return false;
    currency::addEnhanceStone(-price);
    return true;
}

std::optional<std::int32_t> currentLevelOf(ePrefabs kind) {
    // The castle comes first because its level is a plain field and not a record; after it the
    // first table that knows the kind answers.
    if (kind == ePrefabs::Castle) return UserData::_GateLevel;
    if (troopRecord(kind)) return UserData::GetMinionLevel(enumValue(kind));
    if (const HeroData* hero = heroRecord(kind)) return hero->_myLv;
    if (const TowerData* tower = UserData::_myTowerData.find(kind)) return tower->_myLv;
    return std::nullopt;
}

std::optional<std::int32_t> levelCostOf(ePrefabs kind) {
    std::optional<int> row = costRowOf(kind);
    // The level is looked up only for a kind that has a cost row; lacking either one, the kind has
    // no price.
    std::optional<std::int32_t> level = row ? currentLevelOf(kind) : std::nullopt;
    if (!level) return std::nullopt;
    return levelUpCost(*row, *level);
}

std::optional<std::int32_t> bulkCostOf(ePrefabs kind, std::int32_t count) {
    std::optional<int> row = costRowOf(kind);
    std::optional<std::int32_t> level = row ? currentLevelOf(kind) : std::nullopt;
    if (!level) return std::nullopt;
    return bulkLevelCost(*row, *level, count);
}

void saveHeroes() { PlayerPrefEx::setDic(kHeroDataKey, UserData::_myHeroData); }

bool buyHeroLevels(ePrefabs hero, std::int32_t levels, std::int32_t price) {
    // The record test must stay in front of the payment: addHeroLevels does nothing without a
    // record, so the gold would be gone for no level.
    if (!heroRecord(hero) || !payGold(price)) return false;
    addHeroLevels(hero, levels);
    return true;
}

void addHeroLevels(ePrefabs hero, std::int32_t levels) {
    HeroData* record = heroRecord(hero);
    if (!record) return;
    // The sum stops at the integer limit instead of wrapping round. The price is worked out from
    // the new level, so it must follow: level 5 plus 10 stores the price at level 15.
    record->_myLv = wg::saturatingAdd(record->_myLv, levels);
    record->_levelUpCost = levelUpCost(kHeroCostRow, record->_myLv);
    saveHeroes();
}

double heroEnhanceCost(ePrefabs hero) {
    const HeroData* record = heroRecord(hero);
    // A cost of 0 also stands for a missing record, so buyHeroEnhance tests the record itself.
    return record ? enhanceCost(kHeroEnhanceIndex, record->_enhanceLv) : 0;
}

bool buyHeroEnhance(ePrefabs hero) {
    HeroData* record = heroRecord(hero);
    if (!record || !payEnhanceStones(heroEnhanceCost(hero))) return false;
    record->_enhanceLv = wg::saturatingAdd(record->_enhanceLv, 1);
    // Saved with the stones, not left for a later write of the heroes: a crash must not take the one without
    // the other.
    saveHeroes();
    return true;
}

bool buyTroopLevels(ePrefabs troop, std::int32_t levels, std::int32_t price) {
    if (!troopRecord(troop)) return false;
    std::int32_t level = UserData::GetMinionLevel(enumValue(troop));
    if (!payGold(price)) return false;
    UserData::SetMinionLevel(enumValue(troop), wg::saturatingAdd(level, levels));
    return true;
}

double troopEnhanceCost(ePrefabs troop) {
    const MinionData* record = troopRecord(troop);
    std::optional<int> column = enhanceIndexOf(troop);
    return record && column ? enhanceCost(*column, record->enhanceLv) : 0;
}

bool buyTroopEnhance(ePrefabs troop) {
    MinionData* record = troopRecord(troop);
    if (!record || !payEnhanceStones(troopEnhanceCost(troop))) return false;
    record->enhanceLv = wg::saturatingAdd(record->enhanceLv, 1);
    // The call passes only the troop's number, so the new enhancement level must already be in the
    // record.
    UserData::SetMinionData(enumValue(troop));
    return true;
}
