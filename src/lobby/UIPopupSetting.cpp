/*
 * Binds the close button to a handler that plays the click sound and hides the whole frame.
 */
#include "lobby/UIPopupSetting.h"

#include "lobby/LobbyShared.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

void UIPopupSetting::describe(wg::Describe& d) {
    d.ref("_closeBtnObj", _closeBtnObj);
    d.action("btnClickClose", [this] { btnClickClose(); });
}

void UIPopupSetting::awake() {
    _sb.clear();
    wg::Object* close = _closeBtnObj.get();
    wg::Button* button = close ? close->getComponent<wg::Button>() : nullptr;
    // A template without the object, or without a button on it, leaves the frame working but with
    // nothing bound here.
    if (!button) return;
    button->onClick.clearListeners();
    button->onClick.add(this, [this] { btnClickClose(); });
}

void UIPopupSetting::btnClickClose() {
    lobby::playSound("fx_click_02");
    object().setActive(false);
}
