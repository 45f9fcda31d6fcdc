/*
 * Prices a level with a curve that stays flat within ten levels and climbs faster at later steps.
 */
#include "gamedata/player/records/LevelUpCost.h"

#include "engine/core/Check.h"
#include "engine/core/Numbers.h"
#include "gamedata/tables/DBLoader.h"

namespace {

constexpr std::int32_t kLevelsPerStep = 10; // the curve bends once every ten levels

} // namespace

std::int32_t levelUpCost(const UpgradeDt& curve, std::span<const float> shape, std::int32_t level) {
    WG_CHECK(shape.size() >= 2, "RewardDt: UpgradeVal needs a multiplier and a divisor");
    // Integer division drops the remainder: levels 0 to 9 cost CostFirst, and level 25 gives q =
    // 2, so with shape {1, 4} t is 4 / 4 + 2 = 3.
    std::int64_t q = level / kLevelsPerStep;
    float t = static_cast<float>(q * q) / shape[1] + static_cast<float>(q);
    float scale = shape[0] * static_cast<float>(curve.CostIncrease);
    float cost = static_cast<float>(curve.CostFirst) + scale * t;
    return wg::saturate<std::int32_t>(wg::roundHalfEven(cost));
}

std::int32_t levelUpCost(int costRow, std::int32_t level) {
    return levelUpCost(DBLoader::upgradeAt(costRow), DBLoader::reward().UpgradeVal, level);
}
