/*
 * Finds the cost curve and enhancement column of a kind and works out bulk level prices in gold
 * and enhancement prices in stones. The arithmetic stands in overloads that take plain values or a
 * curve; their namesakes fetch the table rows and the player's lab purchases and pass them on.
 * Nothing here charges the player.
 */
#include "collection/UpgradeCosts.h"

#include "foundation/Util.h"
#include "gamedata/player/UserTownData.h"
#include "gamedata/tables/DBLoader.h"

#include "engine/core/Check.h"
#include "engine/core/Numbers.h"

#include <cmath>
#include <string>

namespace {

constexpr std::int32_t kLevelsPerStep = 10; // enhancement bends once every ten levels, as levels do

// Where the castle and the troops stand, in both the cost curves and the enhancement columns.
struct KindPlace {
    ePrefabs kind;
    int place;
};
constexpr KindPlace kFixedPlaces[] = {
    {ePrefabs::Castle, 0},          {ePrefabs::MinionHumanBow, 1}, {ePrefabs::MinionHumanSword, 2},
    {ePrefabs::MinionHumanBomb, 3}, {ePrefabs::MinionCatapult, 4},
};

constexpr int kFirstHero = 1500, kLastHero = 2999;
constexpr int kFirstTower = 1302, kLastTower = 1499;

std::optional<int> fixedPlaceOf(ePrefabs kind) {
    for (const KindPlace& entry : kFixedPlaces)
        if (entry.kind == kind) return entry.place;
    return std::nullopt;
}

bool isHero(ePrefabs kind) { return enumValue(kind) >= kFirstHero && enumValue(kind) <= kLastHero; }
bool isTower(ePrefabs kind) { return enumValue(kind) >= kFirstTower && enumValue(kind) <= kLastTower; }

} // namespace

std::optional<int> costRowOf(ePrefabs kind) {
    // The fixed places go first: the bomber and the catapult have numbers inside the tower range
    // and would otherwise get the tower curve.
    if (std::optional<int> place = fixedPlaceOf(kind)) return place;
    if (isHero(kind)) return kHeroCostRow;
    if (isTower(kind)) return kTowerCostRow;
    return std::nullopt;
}

std::optional<int> enhanceIndexOf(ePrefabs kind) {
    // Towers get no answer here, because their column depends on the star grade and not on the
    // kind.
    if (std::optional<int> place = fixedPlaceOf(kind)) return place;
    if (isHero(kind)) return kHeroEnhanceIndex;
    return std::nullopt;
}

int towerEnhanceIndex(std::int32_t starGrade) {
    constexpr std::int32_t kLowestGrade = 1, kHighestGrade = 3;
    if (starGrade < kLowestGrade || starGrade > kHighestGrade) return kGateEnhanceIndex;
    return kTowerEnhanceBase + starGrade;
}

std::int32_t bulkLevelCost(const UpgradeDt& curve, std::int32_t level, std::int32_t count) {
    // The steps of the levels L to L + count - 1 are L - 1 to L + count - 2.
    std::int64_t steps = Util::GetSumNfromM(level - 1, level + count - 2);
    // Widened to 64 bits before multiplying, so that the saturation sees the true total. With a
    // first cost of 100, an increase of 10 and ten levels from level 5, the steps 4 to 13 sum to
    // 85 and the price is 1000 + 850 = 1850.
    std::int64_t total = std::int64_t{curve.CostFirst} * count + steps * curve.CostIncrease;
    return wg::saturate<std::int32_t>(total);
}

std::int32_t bulkLevelCost(int costRow, std::int32_t level, std::int32_t count) {
    return bulkLevelCost(DBLoader::upgradeAt(costRow), level, count);
}

float labFactor(float labUpgradeVal, std::int32_t labPurchases) {
    return 1.0f + labUpgradeVal * static_cast<float>(labPurchases);
}

float labFactor() {
    RowRef<BldgDt> lab = DBLoader::GetBldgData(kLabCostBldg);
    // Without a lab row the factor is neutral and prices stay as they are.
    if (!lab) return 1.0f;
    return labFactor(lab->UpgradeVal, UserTownData::GetUpgradeCnt(kLabCostBldg));
}

double enhanceCost(std::int32_t valueA, std::int32_t valueB, std::span<const float> shape, std::int32_t enhanceLv,
                   float lab) {
    WG_CHECK(shape.size() >= 4, "RewardDt: UpgradeVal needs the enhancement multiplier and divisor");
    // Whole division keeps the price flat within each ten levels. With values 10 and 5, multiplier
    // 2 and divisor 10, level 25 gives q = 2, t = 4 / 10 + 2 = 2.4 and a cost of 10 + 10 x 2.4 =
    // 34; a lab factor of 1.1 makes that 37.4, so 38 stones.
    std::int64_t q = enhanceLv / kLevelsPerStep;
    float t = static_cast<float>(q * q) / shape[3] + static_cast<float>(q);
    float scale = shape[2] * static_cast<float>(valueB);
    float cost = static_cast<float>(valueA) + scale * t;
    auto base = wg::saturate<std::int32_t>(wg::roundHalfEven(static_cast<double>(cost)));
    return std::ceil(static_cast<double>(base) * static_cast<double>(lab));
}

double enhanceCost(int enhanceIndex, std::int32_t enhanceLv) {
    const RewardDt& reward = DBLoader::reward();
    auto column = static_cast<size_t>(enhanceIndex);
    // A negative index turns into a huge column in the cast, so this check stops it as well.
    WG_CHECK(column < reward.EhnValA.size() && column < reward.EhnValB.size(),
             "RewardDt: EhnValA and EhnValB need a value for enhancement column " + std::to_string(enhanceIndex));
    return enhanceCost(reward.EhnValA[column], reward.EhnValB[column], reward.UpgradeVal, enhanceLv, labFactor());
}
