#pragma once
// The purchases of the collection screens, without their screens: a check of the stock, the payment through the
// wallet, the change of the player's record and its save, all in the one frame, so that a payment and what it
// bought reach the store together. Each answers whether it bought; an unaffordable purchase changes nothing. The
// screens add their sounds, redraws and the units on the field; tests call these directly.
#include "foundation/Prefabs.h"

#include <cstdint>
#include <optional>

// Pays through the currency bar when one stands (so that its counter follows), else through the wallet's rules.
// Nothing is paid, and false answered, when the stock is below the price.
bool payGold(double price);
bool payEnhanceStones(double price);

// The level a kind has now: the castle's, a troop's (read as stored), a hero's or a tower's record; none for a
// kind without a level or a hero or tower without a record.
std::optional<std::int32_t> currentLevelOf(ePrefabs kind);
// The gold of one level and of `count` levels at once for a kind at its current level; none as above.
std::optional<std::int32_t> levelCostOf(ePrefabs kind);
std::optional<std::int32_t> bulkCostOf(ePrefabs kind, std::int32_t count);

// Heroes. Levels are bought at the price the card shows (the stored `_levelUpCost` for one level, the bubble's
// for ten or a hundred); afterwards the record keeps the price of its new level. The enhancement is priced here.
bool buyHeroLevels(ePrefabs hero, std::int32_t levels, std::int32_t price);
// Levels already paid for: the record takes them and the price of its new level, and is saved.
void addHeroLevels(ePrefabs hero, std::int32_t levels);
double heroEnhanceCost(ePrefabs hero);
bool buyHeroEnhance(ePrefabs hero);
// Writes the whole hero dictionary.
void saveHeroes();

// Troops (bowman, footman, bomber, catapult): levels at the price passed (one level: `levelCostOf`), enhancement
// at its price at the current enhancement level.
bool buyTroopLevels(ePrefabs troop, std::int32_t levels, std::int32_t price);
double troopEnhanceCost(ePrefabs troop);
bool buyTroopEnhance(ePrefabs troop);
