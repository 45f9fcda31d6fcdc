#pragma once
// How the game reads the game server's interstitial rules, kept by rule id: a rule counts only when the server
// sent it and aimed it at this player, and its number only when it is a positive whole number, so that a rule
// with a broken number never fires on every occasion or divides by zero.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct CHECK_AUTH_INTERSTITIAL;

namespace interstitial {

using Rules = std::map<std::string, std::shared_ptr<const CHECK_AUTH_INTERSTITIAL>>;

// The rule under that id when it is aimed at this player; null otherwise.
const CHECK_AUTH_INTERSTITIAL* aimedHere(const Rules& rules, std::string_view id);
// The rule's number; none for a text that is not a positive whole number.
std::optional<std::int32_t> ruleCount(const CHECK_AUTH_INTERSTITIAL& rule);

} // namespace interstitial
