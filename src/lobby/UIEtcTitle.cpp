/*
 * Fires the camera animator's start trigger once, on waking, if there is one.
 */
#include "lobby/UIEtcTitle.h"

#include "engine/scene/Object.h"

void UIEtcTitleMainCam::awake() {
    _myAni = getComponent<wg::Animator>();
    if (wg::Animator* ani = _myAni.get()) ani->setTrigger(kStartTrigger);
}
