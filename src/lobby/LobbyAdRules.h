#pragma once
// The game server's rules for a full-screen advertisement when the lobby is entered: one after every so many
// lobby visits, one after so many returns. Neither counter is saved by these rules; a rule that the server did not
// send, that is not aimed at this player, or whose number is no positive whole number never calls for one.
#include "services/InterstitialRules.h"

#include <cstdint>
#include <optional>
#include <string>

class LobbyAdRules {
public:
    LobbyAdRules() = delete;

    // At a lobby visit: the visit rule counts the visit, and at every whole multiple of its number sets the count
    // to 0 and gives its timing value.
    static std::optional<std::string> afterLobbyVisit(const interstitial::Rules& rules,
                                                      std::int32_t& welcomeLobbyCount);
    // At a lobby visit: the return rule gives its timing value, and sets the count to 0, when the returns counted
    // since the last such advertisement are exactly its number.
    static std::optional<std::string> afterReturns(const interstitial::Rules& rules, std::int32_t& returnCount);
};
