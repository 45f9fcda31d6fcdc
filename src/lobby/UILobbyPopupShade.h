#pragma once
// Put on a lobby popup, or on a layer of the lobby, whose shade lies over the top bar, the town bar or both: while
// it shows, those bars stand behind the lobby, so that none of their buttons lies over the shade or takes a press
// meant for it. The bars come back over the lobby only when the last popup covering them closes, so one popup
// opened over another keeps them covered.
#include "foundation/BarCover.h"

#include "engine/scene/Component.h"

class UILobbyPopupShade final : public wg::Component {
public:
    // Which bars the shade lies over; by default both.
    enum class eCovers : std::int32_t { Both = 0, TopBar = 1, TownBar = 2 };

    void describe(wg::Describe& d) override;

    eCovers _covers = eCovers::Both;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    BarCover _cover;
};
