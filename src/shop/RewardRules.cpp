/*
 * Works out the gold of the advertisement offer and passes the ship's supply on to the wallet.
 */
#include "shop/RewardRules.h"

#include "gamedata/wallet/CurrencyChange.h"

#include "engine/core/Numbers.h"

namespace shop {

// Wave 20 with win gold 100, step 10, bonus 2 and advertisement factor 3 gives 2000, then 4000,
// then 12000; wave 21 misses the step and gives 6300.
double adsGoldOffer(std::int32_t wave, const RewardDt& reward) {
    double gold = static_cast<double>(static_cast<std::int64_t>(wave) * reward.WinGold);
    const std::int32_t step = reward.BattleValue.empty() ? 0 : wg::truncToInt(reward.BattleValue[0]);
    // A table without a wave step has no bonus waves.
    if (step > 0 && wave % step == 0 && reward.BattleValue.size() > 1) gold *= reward.BattleValue[1];
    return gold * reward.AdsVal;
}

void payShipSupply(std::int32_t amount, std::int32_t multiplier) {
    const std::int32_t each = wg::saturate<std::int32_t>(static_cast<std::int64_t>(amount) * multiplier);
    currency::addWoodAndJewel(each, false);
}

} // namespace shop
