#pragma once
// The six difficulties of champion battles; the champion rows name them by these texts.
#include <array>
#include <cstdint>
#include <string_view>

enum class eDifficulty : std::int32_t { NORMAL = 0, HARD = 1, EXPERT = 2, VETERAN = 3, MASTER = 4, LEGEND = 5 };

inline constexpr std::array<std::string_view, 6> kDifficultyNames = {"NORMAL",  "HARD",   "EXPERT",
                                                                     "VETERAN", "MASTER", "LEGEND"};

// The name of a difficulty; the empty text for a value outside the six.
constexpr std::string_view difficultyName(eDifficulty difficulty) {
    auto index = static_cast<std::size_t>(difficulty);
    return index < kDifficultyNames.size() ? kDifficultyNames[index] : std::string_view{};
}
