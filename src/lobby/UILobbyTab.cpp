#include "lobby/UILobbyTab.h"

#include "engine/scene/Object.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

void UILobbyTab::describe(wg::Describe& d) {
    d.ref("_board", _board);
    d.action("Show", [this](const wg::ActionArg& arg) { Show(wg::actionInt(arg) != 0); });
}

void UILobbyTab::Show(bool on) {
    wg::Toggle* toggle = getComponent<wg::Toggle>();
    // Going off with no other tab lit is a tap on this lit tab: it stays lit.
    if (!on && toggle && toggle->group() && !toggle->group()->activeToggle()) {
        toggle->setIsOn(true, false);
        on = true;
    }
    if (wg::Object* board = _board.get()) board->setActive(on);
}
