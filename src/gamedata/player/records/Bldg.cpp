/*
 * Works out what the next level of a building costs and takes it from the wallet. The base costs
 * are the record's own fields, filled by CopyData, while growth factors and the maximum are read
 * from the row at each call. The gold, wood and jewel getters first return 0 for a missing row, a
 * free first level or a reached maximum, and only then apply a pure growth function. Prices follow
 * the current `_upgradeCnt`, so UpdateUserData has to run before the level is raised.
 */
#include "gamedata/player/records/Bldg.h"

#include "gamedata/player/UserData.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/wallet/CurrencyChange.h"

#include "engine/core/Numbers.h"

#include <cmath>
#include <string_view>

namespace {

constexpr std::string_view kFreeHut = "bldg_workerhut";
constexpr std::string_view kFreeGoldWorker = "bldg_workerhut_02";
constexpr std::string_view kGuildFamily = "bldg_guild";
constexpr std::int32_t kNoMaximum = -1;
// The first hut takes a short build even with build-instantly, so that the player sees a construction once.
constexpr std::int32_t kFirstHutSeconds = 3;
// Below this a price keeps its fraction from step to step, so that small bases still grow.
constexpr double kRoundAbove = 9;
constexpr std::int32_t kFirstHeroKind = 1500;

// With UpgradeCnt 5, levels 0 to 4 can still rise and level 5 is the end; -1 never ends.
bool atMaximum(const BldgDt& row, std::int32_t level) {
    return row.UpgradeCnt != kNoMaximum && level >= row.UpgradeCnt;
}

bool freeFirstLevel(const BldgDt& row, std::int32_t level) {
    return level == 0 && (row.IndexName == kFreeHut || row.IndexName == kFreeGoldWorker);
}

// Probes as many kinds as there are records, counting up from 1500: three records mean 1500, 1501
// and 1502. This relies on hero kinds being numbered without gaps.
std::int32_t ownedHeroes() {
    std::int32_t owned = 0;
    auto entries = static_cast<std::int32_t>(UserData::_myHeroData.size());
    for (std::int32_t i = 0; i < entries; ++i)
        if (const HeroData* hero = UserData::_myHeroData.find(static_cast<ePrefabs>(kFirstHeroKind + i)))
            if (hero->_bOwned) ++owned;
    return owned;
}

} // namespace

void Bldg::CopyData(const BldgDt& row) {
    _bldgIndexName = row.IndexName;
    _bldgNo = row.Index;
    _needTime = row.Time;
    _needGold = row.NeedGold;
    _needWood = row.NeedWood;
    _needJewel = row.NeedJewel;
}

RowRef<BldgDt> Bldg::GetBldgData() const { return DBLoader::GetBldgData(_bldgNo); }

// The test looks at the value before the step. Base 5 with factor 1.5 over 3 levels goes 7.5,
// 11.25, then 16.875 rounded to 17, because only the last step starts above 9. Level 0 returns the
// base.
std::int32_t Bldg::grownPrice(double base, double factor, std::int32_t level) {
    double value = base;
    for (std::int32_t i = 0; i < level; ++i) {
        double before = value;
        value *= factor;
        if (before > kRoundAbove) value = std::round(value);
    }
    return wg::truncToInt(value);
}

// Kept apart from grownPrice because the product is formed in float; in double, a value close to a
// half could round the other way and change the price.
std::int32_t Bldg::grownGold(float base, float factor, std::int32_t level) {
    float value = base;
    for (std::int32_t i = 0; i < level; ++i) {
        float before = value;
        value *= factor;
        if (before > kRoundAbove) value = static_cast<float>(std::round(static_cast<double>(value)));
    }
    return wg::truncToInt(value);
}

// Base 10 with factor 1.5 gives 15 at both level 0 and level 1, and 22 at level 2, as 22.5 is cut.
std::int32_t Bldg::grownTime(std::int32_t base, float factor, std::int32_t level) {
    std::int32_t time = base;
    for (std::int32_t i = 0; i < std::max(level, 1); ++i) time = wg::truncToInt(static_cast<float>(time) * factor);
    return time;
}

// Three owned heroes with values 10 and 500 give 500 + 27 * 10 = 770.
std::int32_t Bldg::guildGold(std::int32_t perHeroCubed, std::int32_t basePrice, std::int32_t ownedHeroes) {
    auto n = static_cast<float>(ownedHeroes);
    return wg::truncToInt(static_cast<float>(basePrice) + n * n * n * static_cast<float>(perHeroCubed));
}

std::int32_t Bldg::GetNeedGold() {
    RowRef<BldgDt> row = GetBldgData();
    if (!row || freeFirstLevel(*row, _upgradeCnt) || atMaximum(*row, _upgradeCnt)) return 0;
    std::int32_t gold = grownGold(static_cast<float>(_needGold), row->MagnifyGold, _upgradeCnt);
    const std::vector<std::int32_t>& heroes = DBLoader::reward().HerosVal;
    // The hero formula replaces the grown price and ignores the level. With fewer than two values
    // in the table, the guild keeps the grown price.
    if (std::string_view(row->IndexName).find(kGuildFamily) != std::string_view::npos && heroes.size() >= 2) {
        gold = guildGold(heroes[0], heroes[1], ownedHeroes());
        // This write is why the method is not const, unlike the other getters.
        _needGold = gold;
    }
    return gold;
}

std::int32_t Bldg::GetNeedWood() const {
    RowRef<BldgDt> row = GetBldgData();
    if (!row || freeFirstLevel(*row, _upgradeCnt) || atMaximum(*row, _upgradeCnt)) return 0;
    return grownPrice(_needWood, row->MagnifyRes, _upgradeCnt);
}

std::int32_t Bldg::GetNeedJewel() const {
    RowRef<BldgDt> row = GetBldgData();
    if (!row || freeFirstLevel(*row, _upgradeCnt) || atMaximum(*row, _upgradeCnt)) return 0;
    return grownPrice(_needJewel, row->MagnifyRes, _upgradeCnt);
}

std::int32_t Bldg::GetNeedStone() const {
    RowRef<BldgDt> row = GetBldgData();
    return row && _upgradeCnt == 0 ? row->NeedStone : 0;
}

std::int32_t Bldg::GetNeedTime() const {
    RowRef<BldgDt> row = GetBldgData();
    if (!row) return 0;
    // Tested before build-instantly and apart from freeFirstLevel, which would make this build
    // take no time.
    if (row->IndexName == kFreeHut && _upgradeCnt == 0) return kFirstHutSeconds;
    if (row->IndexName == kFreeGoldWorker && _upgradeCnt == 0) return 0;
    if (atMaximum(*row, _upgradeCnt)) return 0;
    std::int32_t time = grownTime(_needTime, row->MagnifyTime, _upgradeCnt);
    return UserData::_buildInstantly == 1 ? 0 : time;
}

// All three prices are computed first and go to the wallet in one call, negated because the call
// adds.
void Bldg::UpdateUserData() {
    std::int32_t gold = GetNeedGold(), wood = GetNeedWood(), jewels = GetNeedJewel();
    currency::addGoldWoodJewel(-gold, -wood, -jewels);
}
