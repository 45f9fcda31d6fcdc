/*
 * Checks two advertisement rules against counters the caller owns, resetting a counter when its
 * rule fires and collecting the timing values due. The win count is only compared here, never
 * raised, while the cleared-wave count rises only when its rule is aimed at this player.
 */
#include "battle/WaveAdRules.h"

#include "services/ServerRecords.h"

#include <optional>
#include <string_view>

namespace {

constexpr std::string_view kWinsInARow = "2";
constexpr std::string_view kEveryClearedWaves = "3";

} // namespace

std::vector<std::string> WaveAdRules::afterWonWave(const Rules& rules, std::int32_t& winCount,
                                                   std::int32_t& clearedWaves) {
    std::vector<std::string> due;
    if (const CHECK_AUTH_INTERSTITIAL* rule = interstitial::aimedHere(rules, kWinsInARow)) {
        std::optional<std::int32_t> wins = interstitial::ruleCount(*rule);
        if (wins && winCount == *wins) {
            winCount = 0;
            due.push_back(rule->ad_info.timing_value);
        }
    }
    if (const CHECK_AUTH_INTERSTITIAL* rule = interstitial::aimedHere(rules, kEveryClearedWaves)) {
        clearedWaves += 1;
        std::optional<std::int32_t> every = interstitial::ruleCount(*rule);
        // The modulo needs a count that is never zero. With 5, the fifth counted wave fires and
        // restarts at 0.
        if (every && clearedWaves % *every == 0) {
            clearedWaves = 0;
            due.push_back(rule->ad_info.timing_value);
        }
    }
    return due;
}
