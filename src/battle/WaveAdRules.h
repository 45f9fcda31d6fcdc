#pragma once
// The game server's rules for a full-screen advertisement between two automatic waves, outside test builds: one
// after so many won waves in a row, one after every so many cleared waves. A rule that the server did not send,
// that is not aimed at this player, or whose number is no positive whole number never calls for one.
#include "services/InterstitialRules.h"

#include <cstdint>
#include <string>
#include <vector>

class WaveAdRules {
public:
    WaveAdRules() = delete;

    using Rules = interstitial::Rules;

    // After a won wave: the timing values of the advertisements that the rules call for, in rule order (none
    // when no rule fires). The cleared-wave rule counts the wave, and a rule that fires sets its count to 0.
    static std::vector<std::string> afterWonWave(const Rules& rules, std::int32_t& winCount,
                                                 std::int32_t& clearedWaves);
};
