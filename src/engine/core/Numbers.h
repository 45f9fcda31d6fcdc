#pragma once
// The one home of rounding, saturating conversions and the number text forms that the game shows:
// "{0}" (a number as it stands), "{0:F1}" (fixed decimals) and "0.#" (at most N decimals, no trailing zeros).
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace wg {

// Rounds to the nearest whole number; a tie goes to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);
float roundHalfEven(float value);

// Conversions that clamp to the target's range instead of wrapping; NaN becomes 0.
template <typename To, typename From> constexpr To saturate(From value) {
    if constexpr (std::is_floating_point_v<From>) {
        if (value != value) return To{0};
        if (value <= static_cast<From>(std::numeric_limits<To>::lowest())) return std::numeric_limits<To>::lowest();
        if (value >= static_cast<From>(std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
        return static_cast<To>(value);
    } else {
        if (std::cmp_less(value, std::numeric_limits<To>::lowest())) return std::numeric_limits<To>::lowest();
        if (std::cmp_greater(value, std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
        return static_cast<To>(value);
    }
}
// Whole-number sums and products that stay inside 32 bits.
int32_t saturatingAdd(int32_t a, int32_t b);
int32_t saturatingMul(int32_t a, int32_t b);
// Truncates toward zero like a cast, but saturates.
int32_t truncToInt(double value);

// "{0}": whole numbers as digits, other numbers in their shortest form that reads back the same ("0.1", "2.5").
std::string formatNumber(double value);
// The same for a float: the shortest form that reads back as the same float ("0.2", not "0.200000003").
std::string formatNumber(float value);
std::string formatNumber(int64_t value);
// "{0:F1}" and friends: exactly `decimals` digits after the point.
std::string formatFixed(double value, int decimals);
// "0.#": at most `decimals` digits after the point, trailing zeros and a bare point dropped.
std::string formatUpTo(double value, int decimals);
// "##.#": the same with no digit required before the point, so a leading zero goes and zero reads as nothing.
std::string formatNoLeadingZero(double value, int decimals);

// An argument of a composite text form.
using TextArg = std::variant<int64_t, double, std::string>;
// Replaces "{N}" and "{N:F<d>}" / "{N:0.#}" in `pattern` with the arguments; "{{" and "}}" stand for braces.
// A missing argument leaves the placeholder as it is.
std::string formatText(std::string_view pattern, const std::vector<TextArg>& args);

} // namespace wg
