#include "battle/ui/UIEtcAutoSkillButton.h"

#include "battle/MGAutoSkill.h"
#include "foundation/GameSceneClass.h"
#include "gamedata/player/UserData.h"

namespace {
void playAutoSkill() {
    if (MGAutoSkill* auto_ = GameSceneClass::_gMGAutoSkill.get()) auto_->playAutoSkill();
}
} // namespace

UIEtcAutoSkillButton::UIEtcAutoSkillButton()
    : UIEtcAutoSwitchButton(UserData::_autoSkillOnOff, "_autoSkillOnOff", kOnSprite) {}

void UIEtcAutoSkillButton::describe(wg::Describe& d) {
    UIEtcAutoSwitchButton::describe(d);
    d.action("ToggleAutoSkill", [this] { ToggleAutoSkill(); });
}

// The battle screen may have forced the switch off as it opened; the turns follow whatever it holds now.
void UIEtcAutoSkillButton::onEnable() {
    setAutoBattleText();
    playAutoSkill();
}

void UIEtcAutoSkillButton::ToggleAutoSkill() {
    flip();
    playAutoSkill();
}
