/*
 * Pays the welcome gift and keeps the mark that it was received. The mark lives in UserData, which
 * decides whether the gift is due, and is copied to the device's preferences on claiming.
 */
#include "shop/FirstReward.h"

#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/wallet/CurrencyChange.h"

#include <vector>

namespace {

constexpr const char* kReceivedKey = "_FirstReward";
constexpr std::int32_t kReceived = 1;

std::int32_t entry(const std::vector<std::int32_t>& list, size_t i) { return i < list.size() ? list[i] : 0; }

void pay(const FirstRewardAmounts& gift) {
    // Wood and jewels go through the storage check: a full store refuses them, the gold is paid regardless.
    currency::addGoldWoodJewel(gift.gold, gift.wood, gift.jewels);
}

} // namespace

bool firstRewardDue() { return UserData::_FirstReward == 0; }

FirstRewardAmounts firstRewardAmounts() {
    // The row's order is gold, wood, jewels: a row of 100 and 50 gives 100 gold, 50 wood and no
    // jewels.
    const std::vector<std::int32_t>& amounts = DBLoader::reward().FirstRewards;
    return {entry(amounts, 0), entry(amounts, 1), entry(amounts, 2)};
}

bool claimFirstReward() {
    // Stops a second tap from paying again.
    if (!firstRewardDue()) return false;
    pay(firstRewardAmounts());
    UserData::_FirstReward = kReceived;
    PlayerPrefEx::setInt(kReceivedKey, UserData::_FirstReward);
    return true;
}
