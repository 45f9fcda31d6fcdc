/*
 * Binds the shared switch to the saved auto-battle value; the face is redrawn on each enabling,
 * since the value may have changed meanwhile.
 */
#include "battle/ui/UIEtcAutoBattleButton.h"

#include "gamedata/player/UserData.h"

UIEtcAutoBattleButton::UIEtcAutoBattleButton()
    : UIEtcAutoSwitchButton(UserData::_autoBattleOnOff, "_autoBattleOnOff", kOnSprite) {}

void UIEtcAutoBattleButton::describe(wg::Describe& d) {
    UIEtcAutoSwitchButton::describe(d);
    d.action("ToggleAutoBattle", [this] { ToggleAutoBattle(); });
}

void UIEtcAutoBattleButton::onEnable() { setAutoBattleText(); }

void UIEtcAutoBattleButton::ToggleAutoBattle() { flip(); }
