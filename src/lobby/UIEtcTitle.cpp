#include "lobby/UIEtcTitle.h"

void UIEtcTitleMainCam::awake() {
    _myAni = getComponent<wg::Animator>();
    if (wg::Animator* ani = _myAni.get()) ani->setTrigger(kStartTrigger);
}
