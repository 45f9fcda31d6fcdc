#include "town/UpgradeRowTexts.h"

#include "engine/core/Numbers.h"

#include <fmt/format.h>

#include <cmath>

namespace town {

namespace {

constexpr float kPercent = 100;

std::string number(float v) { return wg::formatNumber(v); }

bool isOneOf(std::string_view row, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names)
        if (row == n) return true;
    return false;
}

// The forge rows and the barracks' drills add their value to a unit's attack as a share per purchase.
bool isAttackShare(std::string_view row) {
    return row.starts_with("bldg_forge_") ||
           isOneOf(row, {"bldg_barrack_04", "bldg_barrack_05", "bldg_barrack_06", "bldg_barrack_07"});
}

} // namespace

std::optional<std::string> upgradeEffectText(std::string_view row, float value, std::int32_t count,
                                             std::string_view enhanceCostLabel) {
    auto c = static_cast<float>(count);
    if (isOneOf(row, {"bldg_manatree_01", "bldg_manatree_02"})) return fmt::format("{}%", number(value * c));
    // Each purchase raises the most WP by the row's value: the row shows what was bought, not one more.
    if (row == "bldg_manatree_03") return number(value * c);
    if (row == "bldg_lab_01") return fmt::format("+{}", number(value * c));
    if (isOneOf(row, {"bldg_lab_02", "bldg_lab_03", "bldg_lab_04"})) return fmt::format("{}%", number(value * c));
    if (row == "bldg_lab_05")
        return fmt::format("{} {}%", enhanceCostLabel, number(kPercent - std::abs(value * kPercent) * c));
    // The share bought so far, as the unit's attack has it.
    if (isAttackShare(row)) return fmt::format("{}%", wg::truncToInt(value * kPercent * c));
    return std::nullopt;
}

std::optional<std::string> upgradeNameBonus(std::string_view row, float value, std::int32_t count) {
    auto c = static_cast<float>(count);
    if (isOneOf(row, {"bldg_manatree_01", "bldg_manatree_02"})) return fmt::format("(+{}%)", number(value * c));
    if (row == "bldg_manatree_03") return fmt::format("(+{})", number(value * c));
    return std::nullopt;
}

} // namespace town
