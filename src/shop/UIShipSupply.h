#pragma once
// The supply ship of the lobby: it stands in the lobby while the timed free supply is due and, tapped, claims
// the supply and opens the ship's popup, where the player takes it as it is or doubled for an advertisement.
#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Object.h"

class UIShipSupply final : public wg::Component {
public:
    void describe(wg::Describe& d) override;
    void OnClickShip();

    wg::Ref<wg::Object> _ship;  // the ship's button
    wg::Ref<wg::Object> _popup; // the ship's popup

protected:
    void update() override;
};
