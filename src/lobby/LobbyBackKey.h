#pragma once
// The lobby's answer to the back key: the notice, the welcome gift, tower placing, the detail panels and the
// main frame close one per press, and during a match the top bar's pause button takes the key. The lobby and its
// top bar register these steps with the popup stack when they are made; the steps find the screens through the
// registry, so they hold for every visit and for the match in between.
#include "foundation/MGLayer.h"

class LobbyBackKey final : public BackKeySteps {
public:
    // Registers the one instance; calling it again changes nothing.
    static void registerSteps();

    void read(BackKeyScene& scene) override;
    void closeTopBarMenu() override;
    void run(eBackKeyAct act) override;
};
