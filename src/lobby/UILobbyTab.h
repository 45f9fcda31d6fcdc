#pragma once
// A tab of the lobby's main frame: shows its board while the tab is lit and hides it when another tab lights.
// The tabs' group lets a toggle go off so that a tap on the lit tab still reaches the lobby (which then slides
// the frame); such a tap leaves the tab lit and its board shown.
#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"

namespace wg {
class Object;
class Toggle;
} // namespace wg

class UILobbyTab final : public wg::Component {
public:
    void describe(wg::Describe& d) override;
    // Bound to the tab's toggle: its new state.
    void Show(bool on);

    wg::Ref<wg::Object> _board;
};
