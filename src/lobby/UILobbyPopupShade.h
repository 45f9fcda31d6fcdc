#pragma once
// Put on a lobby popup whose shade covers the whole screen: while it shows, the top bar and the town bar stand
// behind the lobby, so that none of their buttons lies over the shade or takes a press meant for it. The bars come
// back over the lobby only when the last such popup closes, so one popup opened over another keeps them covered.
#include "engine/scene/Component.h"

class UILobbyPopupShade final : public wg::Component {
protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool _covering = false;
};
