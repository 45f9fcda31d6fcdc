/*
 * Finds the touch box on waking and binds it once per enabling, from update or from an earlier
 * call of bind.
 */
#include "battle/CONMyTouch.h"

#include "battle/UCCollider2D.h"
#include "foundation/Environments.h"

#include "engine/scene/Object.h"

void CONMyTouch::awake() {
    CONEntity::awake();
    wg::Object* box = object().findDescendant(Environments::myColliderName);
    _myCustcol = box ? box->getComponent<UCCollider2D>() : object().getComponent<UCCollider2D>();
    _bInit = false;
}

void CONMyTouch::update() {
    CONEntity::update();
    bind();
}

void CONMyTouch::bind() {
    if (_bInit) return;
    if (UCCollider2D* box = _myCustcol.get()) box->initCol(*this);
    // Set even without a box, so bind does its work once until onDisable clears it.
    _bInit = true;
}

void CONMyTouch::onDisable() {
    CONEntity::onDisable();
    _bInit = false;
}
