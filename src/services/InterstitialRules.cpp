/*
 * Turns raw server rule records into answers a caller can test at once, null or nullopt standing
 * for every rule that cannot be used.
 */
#include "services/InterstitialRules.h"

#include "services/ServerRecords.h"

#include <charconv>

namespace {
constexpr std::string_view kAimedHere = "Y";
}

namespace interstitial {

const CHECK_AUTH_INTERSTITIAL* aimedHere(const Rules& rules, std::string_view id) {
    auto found = rules.find(std::string(id));
    if (found == rules.end() || !found->second || found->second->is_target != kAimedHere) return nullptr;
    return found->second.get();
}

std::optional<std::int32_t> ruleCount(const CHECK_AUTH_INTERSTITIAL& rule) {
    const std::string& text = rule.ad_info.condition_value;
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must parse: "5" gives 5, while "5x", " 5", "0", "-3" and an empty text give
    // none.
    if (error != std::errc{} || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}

} // namespace interstitial
