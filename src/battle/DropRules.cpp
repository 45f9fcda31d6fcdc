/*
 * Decides what a wave or a kill count yields from the table rows. The random draws are kept apart
 * from the rules, which take the drawn number as an argument and give the same result for the same
 * input.
 */
#include "battle/DropRules.h"

#include "gamedata/tables/UnitRecords.h"
#include "gamedata/tables/WaveRecords.h"

#include "engine/core/Random.h"

namespace {
constexpr std::int32_t kOpenEnded = -1; // a boss box row that covers every later wave
constexpr float kTenths = 10;
} // namespace

// A rate of 2.5 becomes 25: a draw of 25 still drops a gem, 26 does not.
bool DropRules::gemDrops(float monGemRate, std::int32_t draw) {
    return monGemRate * kTenths >= static_cast<float>(draw);
}

// The upper bound is exclusive, so the + 1 lets kGemDrawMax itself be drawn.
std::int32_t DropRules::drawGemChance() { return wg::Random::range(1, kGemDrawMax + 1); }

const GemBoxDt* DropRules::gemRowFor(const std::vector<GemBoxDt>& rows, std::int32_t wave) {
    if (rows.empty()) return nullptr;
    // The last row also serves the waves beyond its WaveEnd; a wave in a gap between earlier rows
    // gets null.
    if (wave >= rows.back().WaveStart) return &rows.back();
    for (const GemBoxDt& row : rows)
        if (row.WaveStart <= wave && wave <= row.WaveEnd) return &row;
    return nullptr;
}

std::int32_t DropRules::pickGem(const std::vector<std::int32_t>& gemNo) {
    if (gemNo.empty()) return 0;
    // The last entry is never drawn, unless it is the only one.
    int choices = gemNo.size() == 1 ? 1 : static_cast<int>(gemNo.size()) - 1;
    return pickGem(gemNo, wg::Random::range(0, choices));
}

std::int32_t DropRules::pickGem(const std::vector<std::int32_t>& gemNo, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= gemNo.size()) return 0;
    return gemNo[static_cast<std::size_t>(index)];
}

std::pair<std::int32_t, std::int32_t> DropRules::bossBoxes(const std::vector<BossBoxDt>& rows, std::int32_t wave) {
    for (const BossBoxDt& row : rows) {
        if (row.WaveEnd == kOpenEnded) return {rows.back().BoxNo1, rows.back().BoxNo2};
        if (row.WaveStart <= wave && wave <= row.WaveEnd) return {row.BoxNo1, row.BoxNo2};
    }
    return {0, 0};
}

// Where rows overlap, the last match wins; without a match the bonus is 0.
std::int32_t DropRules::bonusWp(const std::vector<BonusWPDt>& rows, std::int32_t kills) {
    std::int32_t bonus = 0;
    for (const BonusWPDt& row : rows)
        if (row.CountFrom <= kills && kills <= row.CountTo) bonus = row.BounsWP;
    return bonus;
}
