#include "battle/WaveAdRules.h"

#include "services/ServerRecords.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view kWinsInARow = "2";
constexpr std::string_view kEveryClearedWaves = "3";
constexpr std::string_view kAimedHere = "Y";

const CHECK_AUTH_INTERSTITIAL* activeRule(const WaveAdRules::Rules& rules, std::string_view condition) {
    auto found = rules.find(std::string(condition));
    if (found == rules.end() || !found->second || found->second->is_target != kAimedHere) return nullptr;
    return found->second.get();
}

// The rule's number; none for a text that is not a positive whole number, which would otherwise fire on every
// wave or divide by zero.
std::optional<std::int32_t> ruleCount(const CHECK_AUTH_INTERSTITIAL& rule) {
    const std::string& text = rule.ad_info.condition_value;
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}

} // namespace

std::vector<std::string> WaveAdRules::afterWonWave(const Rules& rules, std::int32_t& winCount,
                                                   std::int32_t& clearedWaves) {
    std::vector<std::string> due;
    if (const CHECK_AUTH_INTERSTITIAL* rule = activeRule(rules, kWinsInARow)) {
        std::optional<std::int32_t> wins = ruleCount(*rule);
        if (wins && winCount == *wins) {
            winCount = 0;
            due.push_back(rule->ad_info.timing_value);
        }
    }
    if (const CHECK_AUTH_INTERSTITIAL* rule = activeRule(rules, kEveryClearedWaves)) {
        clearedWaves += 1;
        std::optional<std::int32_t> every = ruleCount(*rule);
        if (every && clearedWaves % *every == 0) {
            clearedWaves = 0;
            due.push_back(rule->ad_info.timing_value);
        }
    }
    return due;
}
