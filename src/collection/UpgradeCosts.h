#pragma once
// What levels and enhancement cost, for the castle, the four troop kinds, every hero and every tower: the gold of
// ten or a hundred levels bought at once, the enhance stones of one enhancement level, and which cost curve and
// enhancement column price each kind. The price of one level has its home in `levelUpCost`; these are the other
// two rules. Every screen that shows or charges such a price asks here, and tests ask without a scene.
#include "foundation/Prefabs.h"
#include "gamedata/player/records/LevelUpCost.h"

#include <cstdint>
#include <optional>
#include <span>

struct UpgradeDt;

// The positions of the cost curves in the upgrade table (heroes and towers: `kHeroCostRow`, `kTowerCostRow`).
inline constexpr int kGateCostRow = 0;
inline constexpr int kBowmanCostRow = 1;
inline constexpr int kFootmanCostRow = 2;
inline constexpr int kBomberCostRow = 3;
inline constexpr int kCatapultCostRow = 4;

// The columns of the enhancement values: the castle, the troops, heroes, and towers by star grade.
inline constexpr int kGateEnhanceIndex = 0;
inline constexpr int kHeroEnhanceIndex = 5;
inline constexpr int kTowerEnhanceBase = 5; // plus the star grade, 1 to 3

// The town upgrade row whose purchases make every enhancement dearer.
inline constexpr const char* kLabCostBldg = "bldg_lab_05";

// The two bulk purchases of the level-up bubble.
inline constexpr std::int32_t kBulkTen = 10;
inline constexpr std::int32_t kBulkHundred = 100;

// The cost curve of a kind: 0 the castle, 1 to 4 the troops, 5 any hero (1500 to 2999), 6 any tower (1302 to
// 1499 but the bomber and the catapult); none for any other kind.
std::optional<int> costRowOf(ePrefabs kind);
// The enhancement column of a castle, troop or hero kind; a tower's follows from its star grade (1 to 3 give 6 to
// 8, any other grade the castle's 0). None for a kind that has no enhancement.
std::optional<int> enhanceIndexOf(ePrefabs kind);
int towerEnhanceIndex(std::int32_t starGrade);

// The gold of `count` levels bought at once from `level`: the sum over those levels of first + increase x
// (level - 1), with the sum of the level steps taken in single precision as the balance was tuned. Saturates to
// 32 bits rather than wrapping.
std::int32_t bulkLevelCost(const UpgradeDt& curve, std::int32_t level, std::int32_t count);
std::int32_t bulkLevelCost(int costRow, std::int32_t level, std::int32_t count);

// How much dearer the lab makes enhancement: 1 + its row's value x its purchases, in single precision.
float labFactor(float labUpgradeVal, std::int32_t labPurchases);
// The same from the lab row and the player's town.
float labFactor();

// The stones of the next enhancement level at `enhanceLv`: a curve of the column's two values bent every ten
// levels by the enhancement shape {multiplier, divisor}, rounded half to even, times the lab factor rounded up.
double enhanceCost(std::int32_t valueA, std::int32_t valueB, std::span<const float> shape, std::int32_t enhanceLv,
                   float lab);
// The same from the reward row's column and the player's lab.
double enhanceCost(int enhanceIndex, std::int32_t enhanceLv);

// Whether a stock pays a price: a stock of exactly the price does.
inline bool affords(double stock, double price) { return stock >= price; }
