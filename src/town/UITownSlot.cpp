/*
 * Hands a tap on a plot to the town screen along with the plot's number, and does nothing while no
 * town screen exists.
 */
#include "town/UITownSlot.h"
#include "gamedata/tables/DBLoader.h"

#include "town/UIRootTown.h"

#include "foundation/GameSceneClass.h"

void UITownSlot::describe(wg::Describe& d) {
    d.field("_slotNo", _slotNo);
    d.ref("_btnSlot", _btnSlot);
    d.action("OnClickSlot", [this] { OnClickSlot(); });
}

void UITownSlot::awake() {
    _bldg = -1;
    wg::Button* button = _btnSlot ? _btnSlot.get() : object().getComponent<wg::Button>();
    if (!button) return;
    // Clearing first leaves a single listener, so one tap is reported once.
    button->onClick.clearListeners();
    button->onClick.add(this, [this] { OnClickSlot(); });
}

void UITownSlot::OnClickSlot() {
    if (UIRootTown* town = GameSceneClass::_gTownUiRoot.get()) town->OnClickSlot(_slotNo);
}
