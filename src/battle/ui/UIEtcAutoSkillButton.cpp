#include "battle/ui/UIEtcAutoSkillButton.h"

#include "battle/MGAutoSkill.h"
#include "foundation/GameSceneClass.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"

namespace {
constexpr std::int32_t kOn = 1;
const wg::Color kIconOff = wg::Color::rgb(0x9694b3);

void playAutoSkill() {
    if (MGAutoSkill* auto_ = GameSceneClass::_gMGAutoSkill.get()) auto_->playAutoSkill();
}
} // namespace

void UIEtcAutoSkillButton::describe(wg::Describe& d) {
    d.ref("textUi", textUi);
    d.ref("myImgObj", myImgObj);
    d.ref("iconImg", iconImg);
    d.field("onSprite", onSprite, wg::FieldKind::Sprite);
    d.field("offSprite", offSprite, wg::FieldKind::Sprite);
    d.action("ToggleAutoSkill", [this] { ToggleAutoSkill(); });
}

// The battle screen may have forced the switch off as it opened; the turns follow whatever it holds now.
void UIEtcAutoSkillButton::onEnable() {
    setAutoBattleText();
    playAutoSkill();
}

void UIEtcAutoSkillButton::setAutoBattleText() {
    bool on = UserData::_autoSkillOnOff == kOn;
    if (wg::Image* face = myImgObj.get()) face->setSprite(on ? onSprite : offSprite);
    if (wg::Image* icon = iconImg.get()) icon->setColor(on ? wg::Color::white() : kIconOff);
}

void UIEtcAutoSkillButton::ToggleAutoSkill() {
    UserData::_autoSkillOnOff = UserData::_autoSkillOnOff == 0 ? kOn : 0;
    PlayerPrefEx::setInt("_autoSkillOnOff", UserData::_autoSkillOnOff);
    setAutoBattleText();
    playAutoSkill();
}
