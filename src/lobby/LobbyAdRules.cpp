/*
 * Matches the server's rules against two counters that the caller owns, and resets a counter when
 * its rule calls for an advertisement.
 */
#include "lobby/LobbyAdRules.h"

#include "services/ServerRecords.h"

#include <string_view>

namespace {
constexpr std::string_view kEveryLobbyVisits = "1";
constexpr std::string_view kAfterReturns = "4";
} // namespace

std::optional<std::string> LobbyAdRules::afterLobbyVisit(const interstitial::Rules& rules,
                                                         std::int32_t& welcomeLobbyCount) {
    const CHECK_AUTH_INTERSTITIAL* rule = interstitial::aimedHere(rules, kEveryLobbyVisits);
    if (!rule) return std::nullopt;
    // Visits count only while such a rule is aimed here; a number of 3 answers at the third visit
    // and starts again from 0.
    welcomeLobbyCount += 1;
    std::optional<std::int32_t> every = interstitial::ruleCount(*rule);
    if (!every || welcomeLobbyCount % *every != 0) return std::nullopt;
    welcomeLobbyCount = 0;
    return rule->ad_info.timing_value;
}

std::optional<std::string> LobbyAdRules::afterReturns(const interstitial::Rules& rules, std::int32_t& returnCount) {
    const CHECK_AUTH_INTERSTITIAL* rule = interstitial::aimedHere(rules, kAfterReturns);
    if (!rule) return std::nullopt;
    std::optional<std::int32_t> returns = interstitial::ruleCount(*rule);
    // Equality alone answers: with a number of 5, counts of 4 and 6 both give nothing.
    if (!returns || returnCount != *returns) return std::nullopt;
    returnCount = 0;
    return rule->ad_info.timing_value;
}
