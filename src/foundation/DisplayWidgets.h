#pragma once
// Small components that templates carry: a pulsing scale, a one-shot burst, a frames-per-second counter and its
// label, a version label, a particle restart, a press-and-hold repeat for buttons, and a camera sorting setting.
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

// Pulses its object: up to 1.15 and back in half a second, without end, restarting from 1 when shown again.
class UIScaleTween final : public wg::Component {
public:
    static constexpr float kPeakScale = 1.15f;
    static constexpr float kHalfBeat = 0.25f;
    void ActScale();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    wg::Sequence _seq;
    wg::Object* _transform = nullptr;
};

// Plays its object once each time it is shown: it swells from small past its size while its picture fades out,
// and hides itself when its life (real seconds) is over. `effIsPlaying()` holds while life is left.
class UIEffectOnce final : public wg::Component {
public:
    static constexpr float kStartScale = 0.6f, kPeakScale = 1.25f, kSwellShare = 0.4f;
    void describe(wg::Describe& d) override;
    bool effIsPlaying() const { return _curLifeTime > 0; }

    float _lifeTime = 0.8f; // seconds of one showing
    float _curLifeTime = 0;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    wg::Sequence _seq;
};

// Measures the frame rate every `frequency` seconds and shows it; survives scene loads.
class FPSCounter final : public wg::Component {
public:
    void describe(wg::Describe& d) override;

    float frequency = 0.5f;
    wg::Ref<wg::Text> _myText;
    std::int32_t FramesPerSec = 0;
    static inline std::int32_t _gFramesPerSec = 0; // the last measurement of any counter

protected:
    void awake() override;
    void start() override;

private:
    wg::Routine measure();
    std::string _mySb;
};

// Shows the last measurement of the frame-rate counter, every frame.
class UIShowFPS final : public wg::Component {
public:
    void describe(wg::Describe& d) override;
    wg::Ref<wg::Text> _myFPS;

protected:
    void update() override;

private:
    std::string _mySb;
};

// Shows the storage format version, every frame.
class UIShowVersion final : public wg::Component {
public:
    void describe(wg::Describe& d) override;
    wg::Ref<wg::Text> _myVersionText;

protected:
    void update() override;

private:
    std::string _mySb;
};

// Restarts a particle effect from nothing (the item popups call it when they open).
class ParticlePlay final : public wg::Component {
public:
    void describe(wg::Describe& d) override;
    void playPtcl();
    wg::Ref<wg::ParticleEmitter> _particle;
};

// Repeats the click of the button on its object while it is held: after `_waitTime` of steps, once a frame,
// and more often the longer it is held. A short tap raises only the button's own click.
class BtnTouching final : public wg::Component {
public:
    void describe(wg::Describe& d) override;
    // How many extra clicks a step raises at this repeat count: 1, then 3 from the 10th, 5 from the 20th...
    static int clicksAt(std::int32_t count);

    float _time = 0;
    float _waitTime = 0.5f;
    float _updateTime = 0.001f;
    std::int32_t _cnt = 0;

protected:
    void awake() override;
    void update() override;
    void onDisable() override;

private:
    wg::Routine TouchDownIng();
    void release();
    wg::Weak<wg::Button> _btn;
    wg::RoutineScheduler::Id _routine = 0;
    bool _held = false;
};

// Asks for depth sorting of transparent objects on its camera. The engine's world pass always orders by depth
// (z, then sorting order), so there is nothing left to set; the component stays so that templates may name it.
class AlphaSortMode final : public wg::Component {};
