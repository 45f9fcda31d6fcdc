#pragma once
// The price of a hero's or a tower's next level: a cost curve of the upgrade table, bent by the shape values
// of the reward row. New records and the lobby's level-up buttons price levels with the same formula.
#include <cstdint>
#include <span>

struct UpgradeDt;

// Where the two curves stand in the upgrade table.
inline constexpr int kHeroCostRow = 5;
inline constexpr int kTowerCostRow = 6;

// The cost at `level` from a curve and the shape {multiplier, divisor of the squared term}; single-precision
// floats in the formula's order, rounded half to even, saturated to 32 bits.
std::int32_t levelUpCost(const UpgradeDt& curve, std::span<const float> shape, std::int32_t level);
// The same with the curve at `costRow` and the shape of the reward row.
std::int32_t levelUpCost(int costRow, std::int32_t level);
