/*
 * Picks the route of a currency change anew at each call: the registered bar when there is one,
 * else the wallet itself, never both.
 */
#include "gamedata/wallet/CurrencyChange.h"

#include "foundation/GameSceneClass.h"
#include "gamedata/wallet/UIShowCurrency.h"
#include "gamedata/wallet/Wallet.h"

namespace currency {
namespace {

UIShowCurrency* bar() { return GameSceneClass::_gUiCurrency.get(); }

} // namespace

void addGold(double amount) {
    // Returning here keeps the wallet call below from adding the amount a second time.
    if (UIShowCurrency* shown = bar()) return shown->UpdateGold(amount, true);
    Wallet::addGold(amount);
}

void addEnhanceStone(double amount) {
    if (UIShowCurrency* shown = bar()) return shown->UpdateEnhanceStone(amount, true);
    Wallet::addEnhanceStone(amount);
}

void addWood(std::int32_t amount, bool skipCheck) {
    if (UIShowCurrency* shown = bar()) return shown->UpdateWood(amount, true, skipCheck);
    Wallet::addWood(amount, skipCheck);
}

void addJewel(std::int32_t amount, bool skipCheck) {
    if (UIShowCurrency* shown = bar()) return shown->UpdateJewel(amount, true, skipCheck);
    Wallet::addJewel(amount, skipCheck);
}

void addWoodAndJewel(std::int32_t each, bool skipCheck) {
    // Each part is checked on its own, so with wood full and room for jewels the wood is lost and
    // the jewels still go in.
    addWood(each, skipCheck);
    addJewel(each, skipCheck);
}

void addGoldWoodJewel(double gold, std::int32_t wood, std::int32_t jewels) {
    addGold(gold);
    addWood(wood, false);
    addJewel(jewels, false);
}

} // namespace currency
