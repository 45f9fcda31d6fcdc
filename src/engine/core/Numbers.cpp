/*
 * Clamps whole-number arithmetic to 32 bits and turns numbers into text. The text functions build
 * on each other: formatNoLeadingZero trims the result of formatUpTo, which trims the result of
 * formatFixed, so the rounding happens once, in formatFixed. formatText splits a pattern into
 * placeholders and hands each known argument to formatArg, which picks one of these forms.
 */
#include "engine/core/Numbers.h"

#include <cmath>
#include <fmt/format.h>

namespace wg {

double roundHalfEven(double value) { return std::nearbyint(value); } // the default rounding mode is to-nearest-even
float roundHalfEven(float value) { return std::nearbyint(value); }

// The sum is taken in 64 bits, where it cannot overflow, and clamped afterwards: 2147483647 + 1
// gives 2147483647.
int32_t saturatingAdd(int32_t a, int32_t b) { return saturate<int32_t>(int64_t{a} + b); }
int32_t saturatingMul(int32_t a, int32_t b) { return saturate<int32_t>(int64_t{a} * b); }
int32_t truncToInt(double value) { return saturate<int32_t>(std::trunc(value)); }

std::string formatNumber(int64_t value) { return fmt::format("{}", value); }

std::string formatNumber(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Going through int64_t prints plain digits and turns -0.0 into "0"; the bound keeps the cast
    // in range.
    if (value == std::trunc(value) && std::fabs(value) < 1e15) return fmt::format("{}", static_cast<int64_t>(value));
    return fmt::format("{}", value);
}

std::string formatNumber(float value) {
    // Widening changes nothing for these values, so both overloads share one spelling.
    if (std::isnan(value) || std::isinf(value)) return formatNumber(static_cast<double>(value));
    if (value == std::trunc(value) && std::fabs(value) < 1e15f) return fmt::format("{}", static_cast<int64_t>(value));
    return fmt::format("{}", value);
}

std::string formatFixed(double value, int decimals) {
    std::string text = fmt::format("{:.{}f}", value, decimals);
    // A value that rounds to zero loses its sign: -0.04 with one decimal becomes "-0.0", then
    // "0.0".
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1); // no "-0.0"
    return text;
}

std::string formatUpTo(double value, int decimals) {
    std::string text = formatFixed(value, decimals);
    // Without a point the zeros are part of the number, so "10" must stay; "2.50" becomes "2.5"
    // and "3.00" becomes "3".
    if (text.find('.') != std::string::npos) {
        while (text.ends_with('0')) text.pop_back();
        if (text.ends_with('.')) text.pop_back();
    }
    return text;
}

std::string formatNoLeadingZero(double value, int decimals) {
    std::string text = formatUpTo(value, decimals);
    std::size_t digits = text.starts_with('-') ? 1 : 0;
    // The sign is skipped, so "-0.5" becomes "-.5", while "10.5" does not match and stays.
    if (text.compare(digits, 2, "0.") == 0) text.erase(digits, 1);
    if (text == "0") text.clear();
    return text;
}

namespace {

std::string formatArg(const TextArg& arg, std::string_view form) {
    if (const auto* text = std::get_if<std::string>(&arg)) return *text;
    double number =
        std::holds_alternative<int64_t>(arg) ? static_cast<double>(std::get<int64_t>(arg)) : std::get<double>(arg);
    if (!form.empty() && (form[0] == 'F' || form[0] == 'f')) {
        // "F" alone means two decimals.
        int decimals = form.size() > 1 ? std::atoi(std::string(form.substr(1)).c_str()) : 2;
        return formatFixed(number, decimals);
    }
    // The characters after "0." are counted, so "0.##" allows two decimals.
    if (form.starts_with("0.")) return formatUpTo(number, static_cast<int>(form.size() - 2));
    // Read again from the argument, because a double holds whole numbers exactly only up to 2^53.
    if (std::holds_alternative<int64_t>(arg)) return formatNumber(std::get<int64_t>(arg));
    return formatNumber(number);
}

} // namespace

std::string formatText(std::string_view pattern, const std::vector<TextArg>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}" and no
        // argument is looked up.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        size_t close = c == '{' ? pattern.find('}', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            out += c;
            continue;
        }
        std::string_view inside = pattern.substr(i + 1, close - i - 1);
        std::string_view index = inside.substr(0, inside.find(':'));
        std::string_view form = index.size() < inside.size() ? inside.substr(index.size() + 1) : std::string_view{};
        bool digits = !index.empty() && index.find_first_not_of("0123456789") == std::string_view::npos;
        // An index that is not a number becomes args.size(), which fails the test below just like
        // a missing argument.
        size_t n = digits ? std::stoul(std::string(index)) : args.size();
        if (n < args.size())
            out += formatArg(args[n], form);
        else
            out.append(pattern.substr(i, close - i + 1));
        i = close;
    }
    return out;
}

} // namespace wg
