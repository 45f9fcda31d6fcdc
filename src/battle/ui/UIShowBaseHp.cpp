/*
 * Copies hit points from GamePlayData into a slider and a number. UIShowHpBar does all the
 * drawing, and the two subclasses supply just the current and maximum values for the castle or the
 * boss.
 */
#include "battle/ui/UIShowBaseHp.h"

#include "battle/GamePlayData.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Util.h"

#include <cmath>

void UIShowHpBar::describe(wg::Describe& d) {
    d.ref("_bpText", _bpText);
    d.ref("_bpSlider", _bpSlider);
}

void UIShowHpBar::onEnable() {
    // Zero makes the next update() write the number for any hit points of 1 or more.
    _prevBpInt = 0;
    _curBpInt = std::floor(currentHp());
    showRate();
}

void UIShowHpBar::update() {
    if (!GameSceneClass::_gMGGame) return;
    _curBpInt = std::floor(currentHp());
    // A drop from 99.9 to 99.2 keeps the whole part 99, so the text stays while the slider still
    // moves.
    if (_curBpInt != _prevBpInt) {
        if (wg::Text* text = _bpText.get()) text->setText(Util::GetHpText(_curBpInt));
        _prevBpInt = _curBpInt;
    }
    showRate();
}

// A bar without a maximum yet (before the castle is built) shows empty rather than a division by zero.
void UIShowHpBar::showRate() {
    wg::Slider* slider = _bpSlider.get();
    if (!slider) return;
    float max = maxHp();
    slider->setValue(max > 0 ? currentHp() / max : 0, false);
}

float UIShowBaseHp::currentHp() const { return GamePlayData::_castleCurHp; }
float UIShowBaseHp::maxHp() const { return GamePlayData::_castleMaxHp; }
float UIShowBossHp::currentHp() const { return GamePlayData::_bossCurHp; }
float UIShowBossHp::maxHp() const { return GamePlayData::_bossMaxHp; }
