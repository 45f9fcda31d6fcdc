/*
 * Draws a saved number as an on or off button and flips it. The number is held by reference, so
 * other readers see a flip at once.
 */
#include "battle/ui/UIEtcAutoSwitchButton.h"

#include "gamedata/player/PlayerPrefEx.h"

namespace {
constexpr std::int32_t kOn = 1;
const wg::Color kIconOff = wg::Color::rgb(0x9694b3);
} // namespace

void UIEtcAutoSwitchButton::describe(wg::Describe& d) {
    d.ref("textUi", textUi);
    d.ref("myImgObj", myImgObj);
    d.ref("iconImg", iconImg);
    d.field("onSprite", onSprite, wg::FieldKind::Sprite);
    d.field("offSprite", offSprite, wg::FieldKind::Sprite);
}

void UIEtcAutoSwitchButton::setAutoBattleText() {
    bool on = _value == kOn;
    if (wg::Image* face = myImgObj.get()) face->setSprite(on ? onSprite : offSprite);
    if (wg::Image* icon = iconImg.get()) icon->setColor(on ? wg::Color::white() : kIconOff);
}

void UIEtcAutoSwitchButton::flip() {
    // 0 becomes 1 and anything else becomes 0; storing and redrawing follow because both use the
    // new value.
    _value = _value == 0 ? kOn : 0;
    PlayerPrefEx::setInt(_prefKey, _value);
    setAutoBattleText();
}
