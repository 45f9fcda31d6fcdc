#include "battle/ui/UIEtcAutoBattleButton.h"

#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"

namespace {
constexpr std::int32_t kOn = 1;
const wg::Color kIconOff = wg::Color::rgb(0x9694b3);
} // namespace

void UIEtcAutoBattleButton::describe(wg::Describe& d) {
    d.ref("textUi", textUi);
    d.ref("myImgObj", myImgObj);
    d.ref("iconImg", iconImg);
    d.field("onSprite", onSprite, wg::FieldKind::Sprite);
    d.field("offSprite", offSprite, wg::FieldKind::Sprite);
    d.action("ToggleAutoBattle", [this] { ToggleAutoBattle(); });
}

void UIEtcAutoBattleButton::onEnable() { setAutoBattleText(); }

void UIEtcAutoBattleButton::setAutoBattleText() {
    bool on = UserData::_autoBattleOnOff == kOn;
    if (wg::Image* face = myImgObj.get()) face->setSprite(on ? onSprite : offSprite);
    if (wg::Image* icon = iconImg.get()) icon->setColor(on ? wg::Color::white() : kIconOff);
}

void UIEtcAutoBattleButton::ToggleAutoBattle() {
    UserData::_autoBattleOnOff = UserData::_autoBattleOnOff == 0 ? kOn : 0;
    PlayerPrefEx::setInt("_autoBattleOnOff", UserData::_autoBattleOnOff);
    setAutoBattleText();
}
