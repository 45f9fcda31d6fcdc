#pragma once
// The automatic-skill switch of the battle screen: a press flips the saved switch and starts or stops the turns of
// the automatic skill; the button shows it blue when on and white when off.
#include "battle/ui/UIEtcAutoSwitchButton.h"

class UIEtcAutoSkillButton final : public UIEtcAutoSwitchButton {
public:
    static constexpr const char* kOnSprite = "Btn_Blue";

    UIEtcAutoSkillButton();
    void describe(wg::Describe& d) override;
    void ToggleAutoSkill();

protected:
    void onEnable() override;
};
