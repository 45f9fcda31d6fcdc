#pragma once
// Two small parts placed with the title's art: a marker of the title's own drawing, and the title camera, whose
// animator starts its move when it is made.
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

class UIEtcTitle final : public wg::Component {};

class UIEtcTitleMainCam final : public wg::Component {
public:
    static constexpr const char* kStartTrigger = "SceneStart";
    wg::Weak<wg::Animator> _myAni;

protected:
    void awake() override;
};
