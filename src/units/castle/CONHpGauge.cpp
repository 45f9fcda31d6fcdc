/*
 * Redraws the bar only when the owner's HP differs from the last value noted. InitHp() binds the
 * owner, update() compares its HP with _pPrevHp, and setHp() turns HP into scale and colour.
 */
#include "units/castle/CONHpGauge.h"

#include "foundation/Environments.h"
#include "units/core/CONCharacter.h"

#include "engine/scene/Object.h"

#include <algorithm>

void CONHpGauge::describe(wg::Describe& d) {
    CONEntity::describe(d);
    d.ref("_myGaugeSp", _myGaugeSp);
    d.ref("_myGaugeBgSp", _myGaugeBgSp);
}

void CONHpGauge::awake() {
    CONEntity::awake();
    if (wg::SpriteRenderer* bar = _myGaugeSp.get()) _myGaugeTs = &bar->object();
}

void CONHpGauge::InitHp(CONCharacter& owner) {
    object().setLocalScale(wg::Vec2{1, 1});
    // The owner must be bound before setHp(), which reads its team for the colour.
    _parentChar = &owner;
    setHp(owner.gaugeMaxHp(), owner._myCurHP);
    _pPrevHp = owner.gaugeMaxHp();
}

void CONHpGauge::update() {
    CONEntity::update();
    CONCharacter* owner = _parentChar.get();
    if (!owner || owner->_myCurHP == _pPrevHp) return;
    setHp(owner->gaugeMaxHp(), owner->_myCurHP);
    _pPrevHp = owner->_myCurHP;
}

// The colours are only written when the gauge changes between shown and hidden. A fallen unit hides it too: an
// empty bar over a body that is already falling only clutters the field.
void CONHpGauge::setHp(float maxHp, float curHp) {
    // 30 of 120 HP gives 0.25; a maximum of 0 gives 0 without a division.
    float ratio = maxHp > 0 ? std::clamp(curHp / maxHp, 0.0f, 1.0f) : 0.0f;
    CONCharacter* owner = _parentChar.get();
    bool enemy = owner && owner->_myTeam == eTeam::Team2;
    wg::SpriteRenderer* bg = _myGaugeBgSp.get();
    wg::SpriteRenderer* bar = _myGaugeSp.get();
    bool hidden = ratio >= 1 || curHp <= 0;
    // The background's alpha serves as the record of shown or hidden, so the two background
    // colours must keep alphas of exactly 1 and 0.
    if (bg && bg->alpha() != (hidden ? 0.0f : 1.0f)) {
        bg->setColor(hidden ? Environments::_colorBlackAlpha : Environments::_colorBlack);
        if (bar)
            bar->setColor(hidden ? (enemy ? Environments::_colorRedAlpha : Environments::_colorGreenAlpha)
                                 : (enemy ? Environments::_colorRed : Environments::_colorGreen));
    }
    if (wg::Object* ts = _myGaugeTs.get()) ts->setLocalScale(wg::Vec2{ratio, 1});
}
