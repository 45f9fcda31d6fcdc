#pragma once
// The tower purchases and prices without their screens: levels, enhancement, the two reinforcement tracks, the
// build price, and what a removal refunds and resets. Each purchase checks the stock, pays through the wallet,
// changes the record and saves it in the same frame, and brings the tower that stands on a castle slot up to
// date, so that it fights with its level, enhancement and reinforcement. Screens add sounds and redraws; tests
// call these directly.
#include "foundation/Prefabs.h"

#include <cstdint>

struct TowerData;

inline constexpr std::int32_t kReinforceMaxLv = 10;
inline constexpr int kTowerCopiesRow = 8;    // the cost row of the copies a reinforcement level takes
inline constexpr int kTowerBuildCostRow = 7; // the cost row that the tower cost labels show
inline constexpr const char* kReinforceCostPrefix = "TowerReinforce";
inline constexpr const char* kTowerDataKey = "_myTowerData";
inline constexpr const char* kTowerDeckKey = "_myTowerDeckList";

TowerData* towerRecord(ePrefabs kind);
void saveTowerRecords();
// The unit on the record's castle slot, initialised again with the record's level, enhancement and tracks;
// nothing for a tower on no slot.
void refitSlotTower(const TowerData& record);

// Levels at the price passed (one level: the record's stored price); the record keeps the price of its new level.
bool buyTowerLevels(ePrefabs kind, std::int32_t levels, std::int32_t price);
// The stones of the next enhancement level, as a whole number.
double towerEnhanceCost(ePrefabs kind);
bool buyTowerEnhance(ePrefabs kind);

// The stones of the next level of a track at `level` for a tower of `grade`: the cost row's first price times
// (level + 1), times the lab factor in single precision, rounded up.
double reinforceCost(std::int32_t grade, std::int32_t level, float lab);
double reinforceCost(std::int32_t grade, std::int32_t level);
// The copies that the next level of a track at `level` takes.
std::int32_t reinforceCopies(std::int32_t level);
// One level of track 1 or 2: refused at level 10 or with too few stones. The copies are taken without a check,
// so the count may go below zero; nothing reads it to allow anything.
bool buyReinforce(ePrefabs kind, int track);

// What building a kind costs: wood and jewels the same, and a count of the colour's gems (0: none).
struct TowerBuildPrice {
    std::int32_t wood = 0;
    std::int32_t jewels = 0;
    std::int32_t gems = 0;
};
TowerBuildPrice towerBuildPrice(ePrefabs kind);
std::int32_t towerBuildPrice(const char* kindName, bool gems);

// What a removal gives back, in whole numbers, and the divisors by grade that it uses.
struct TowerRefund {
    std::int32_t gold = 0;
    std::int32_t wood = 0;
    std::int32_t jewels = 0;
    std::int32_t stones = 0;
};
struct RefundDivisors {
    std::int32_t gold = 2;
    std::int32_t wood = 10;
    std::int32_t ore = 10;
    std::int32_t stone = 2;
};
// Grade 1 divides the base wood and jewels by 10, grade 2 by 5, grade 3 by 2; any other grade keeps `last`.
RefundDivisors refundDivisors(std::int32_t grade, RefundDivisors last);
TowerRefund towerRefund(const TowerData& record, std::int32_t buildCost, RefundDivisors divisors);
// The record back to an unowned level-1 tower of no deck place; kind and grade stay.
void resetRemovedTower(TowerData& record);
