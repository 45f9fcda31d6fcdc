#pragma once
// The auto-battle switch of the battle screen: a press flips the saved switch, which the match reads after each
// won wave; the button shows it orange when on and white when off.
#include "battle/ui/UIEtcAutoSwitchButton.h"

class UIEtcAutoBattleButton final : public UIEtcAutoSwitchButton {
public:
    static constexpr const char* kOnSprite = "Btn_Orange";

    UIEtcAutoBattleButton();
    void describe(wg::Describe& d) override;
    void ToggleAutoBattle();

protected:
    void onEnable() override;
};
