#pragma once
// The amounts of the rewards paid outside the shop, as plain rules: the gold offered for watching an
// advertisement between matches, and the ship's free supply of wood and jewels.
#include "gamedata/tables/EconomyRecords.h"

#include <cstdint>

namespace shop {

// The gold offered at a wave: the wave times the win gold, raised by the bonus factor on every wave step, times
// the advertisement factor.
double adsGoldOffer(std::int32_t wave, const RewardDt& reward);
// Pays the ship's supply: wood and jewels of `amount` times `multiplier` each, through the storage check.
void payShipSupply(std::int32_t amount, std::int32_t multiplier);

} // namespace shop
