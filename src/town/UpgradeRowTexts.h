#pragma once
// What an upgrade row beside the building popup says of its effect: the effect line and, for the mana tree, the
// bonus after the row's name. Plain rules, so that the row and tests read the same texts without a scene.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace town {

// The effect line after `count` purchases of the row `row`, whose table value is `value`; none for rows that
// show no effect. `enhanceCostLabel` is the text before the lab's enhancement cost share.
std::optional<std::string> upgradeEffectText(std::string_view row, float value, std::int32_t count,
                                             std::string_view enhanceCostLabel);
// The bonus written after a mana tree row's name, such as "(+20%)"; none for other rows.
std::optional<std::string> upgradeNameBonus(std::string_view row, float value, std::int32_t count);

} // namespace town
