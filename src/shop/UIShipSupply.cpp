#include "shop/UIShipSupply.h"

#include "lobby/LobbyShared.h"
#include "services/TimedRewards.h"

namespace {

constexpr int kShipSupply = 0; // the timed free supply that the ship brings

bool supplyDue() { return TimedRewards::exists() && TimedRewards::instance().isReady(kShipSupply); }

} // namespace

void UIShipSupply::describe(wg::Describe& d) {
    d.ref("_ship", _ship);
    d.ref("_popup", _popup);
    d.action("OnClickShip", [this] { OnClickShip(); });
}

void UIShipSupply::update() { lobby::setShown(_ship.get(), supplyDue()); }

// The claim starts the next period at once, so the ship sails off while its popup pays what it brought.
void UIShipSupply::OnClickShip() {
    if (!supplyDue() || !TimedRewards::instance().claim(kShipSupply)) return;
    lobby::setShown(_ship.get(), false);
    lobby::setShown(_popup.get(), true);
}
