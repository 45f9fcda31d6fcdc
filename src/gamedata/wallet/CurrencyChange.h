#pragma once
// The one way game code pays or credits a currency: through the lobby's currency bar when there is one, so that
// its counters follow, else straight through the wallet (a test, a screen change). Either way the wallet's rules
// apply and each change is saved at once. A negative amount spends. Wood and jewels take the storage check unless
// the caller skips it; a refused amount is lost whole.
#include <cstdint>

namespace currency {

void addGold(double amount);
void addEnhanceStone(double amount);
void addWood(std::int32_t amount, bool skipCheck);
void addJewel(std::int32_t amount, bool skipCheck);
// The same amount of wood, then of jewels.
void addWoodAndJewel(std::int32_t each, bool skipCheck);
// Gold, then wood and jewels with the storage check.
void addGoldWoodJewel(double gold, std::int32_t wood, std::int32_t jewels);

} // namespace currency
