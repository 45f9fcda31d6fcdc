/*
 * Fades a sprite out by its remaining life, then deactivates the object.
 */
#include "units/projectiles/CONBrokenArrow.h"

#include "engine/core/Time.h"

void CONBrokenArrow::describe(wg::Describe& d) {
    CONEntity::describe(d);
    d.ref("_mySprite", _mySprite);
}

void CONBrokenArrow::onEnable() {
    CONEntity::onEnable();
    _myLifeTime = kLife;
    if (wg::SpriteRenderer* sprite = _mySprite.get()) sprite->setAlpha(1);
}

void CONBrokenArrow::update() {
    CONEntity::update();
    if (_myLifeTime <= 0) {
        setActive(false);
        return;
    }
    _myLifeTime -= wg::Time::delta();
    // The remaining seconds serve directly as alpha, which fits only while `kLife` is 1; another
    // life would need dividing by it.
    if (wg::SpriteRenderer* sprite = _mySprite.get()) sprite->setAlpha(_myLifeTime);
}
