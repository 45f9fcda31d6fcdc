/*
 * Runs small widgets from component callbacks: tweens start on enable and are killed on disable,
 * while the button hold is polled each frame. The frame counter's routine publishes its rate in a
 * static field that the separate label reads, so neither needs a reference to the other. The hold
 * repeat is also a routine, started and stopped by changes in the button's pressed state.
 */
#include "foundation/DisplayWidgets.h"

#include "gamedata/player/PlayerPrefEx.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Sets the label only when the text differs, so callers that run every frame leave an unchanged
// label alone; a null label is skipped.
void showText(wg::Text* label, const std::string& text) {
    if (label && label->text() != text) label->setText(text);
}

} // namespace

// ---- UIScaleTween ----

void UIScaleTween::awake() {
    _transform = &object();
    _seq = wg::Tween::sequence();
}

void UIScaleTween::onEnable() {
    _seq.kill();
    // The killed loop may have stopped partway through a beat, so the scale returns to 1 before
    // the new one starts.
    _transform->setLocalScale(wg::Vec2{1, 1});
    ActScale();
}

void UIScaleTween::onDisable() { _seq.kill(); }

void UIScaleTween::ActScale() {
    _seq = wg::Tween::sequence();
    _seq.append(wg::Tween::scale(*_transform, kPeakScale, kHalfBeat))
        .append(wg::Tween::scale(*_transform, 1.0f, kHalfBeat));
    _seq.loops(-1);
}

// ---- UIEffectOnce ----

void UIEffectOnce::describe(wg::Describe& d) { d.field("_lifeTime", _lifeTime); }

void UIEffectOnce::onEnable() {
    _curLifeTime = _lifeTime;
    _seq.kill();
    wg::Object& self = object();
    self.setLocalScale(wg::Vec2{kStartScale, kStartScale});
    wg::Image* picture = getComponent<wg::Image>();
    if (picture) picture->setAlpha(1);
    _seq = wg::Tween::sequence();
    // With the default life of 0.8 s the swell takes 0.8 x 0.4 = 0.32 s, while the fade runs the
    // full 0.8 s.
    _seq.append(wg::Tween::scale(self, kPeakScale, _lifeTime * kSwellShare).ease(wg::Ease::OutBack));
    if (picture) _seq.join(wg::Tween::fade(*picture, 0, _lifeTime).ease(wg::Ease::InQuad));
    _seq.setUpdate(true).link(this);
}

void UIEffectOnce::onDisable() {
    _seq.kill();
    // Makes effIsPlaying() false at once when the object is hidden early.
    _curLifeTime = 0;
}

void UIEffectOnce::update() {
    if (_curLifeTime <= 0) return;
    _curLifeTime -= wg::Time::unscaledDelta(); // interface time, whatever the game's speed
    if (_curLifeTime <= 0) object().setActive(false);
}

// ---- FPSCounter ----

void FPSCounter::describe(wg::Describe& d) {
    d.field("frequency", frequency);
    d.ref("_myText", _myText);
}

void FPSCounter::awake() {
    // Only a root outlives a scene load; a counter inside a screen goes with its screen.
    if (!object().parent()) object().setPersistent(true);
}

void FPSCounter::start() { startRoutine(measure()); }

wg::Routine FPSCounter::measure() {
    for (;;) {
        std::int64_t frames = wg::Time::frameCount();
        double since = wg::Time::unscaledTime();
        co_await wg::seconds(frequency);
        // Divides by the time that really passed, not by `frequency`: 30 frames in 0.5 s give 60.
        // An empty window is skipped before the division.
        double elapsed = wg::Time::unscaledTime() - since;
        if (elapsed <= 0) continue;
        double rate = static_cast<double>(wg::Time::frameCount() - frames) / elapsed;
        FramesPerSec = wg::saturate<std::int32_t>(wg::roundHalfEven(rate));
        _gFramesPerSec = FramesPerSec;
        _mySb.clear();
        _mySb += "FPS:" + std::to_string(FramesPerSec) + "fps";
        showText(_myText.get(), _mySb);
    }
}

// ---- UIShowFPS, UIShowVersion ----

void UIShowFPS::describe(wg::Describe& d) { d.ref("_myFPS", _myFPS); }

void UIShowFPS::update() {
    _mySb.clear();
    _mySb += "FPS:" + std::to_string(FPSCounter::_gFramesPerSec);
    showText(_myFPS.get(), _mySb);
}

void UIShowVersion::describe(wg::Describe& d) { d.ref("_myVersionText", _myVersionText); }

void UIShowVersion::update() {
    _mySb.clear();
    _mySb += "v" + PlayerPrefEx::_playerPrefEx;
    showText(_myVersionText.get(), _mySb);
}

// ---- ParticlePlay ----

void ParticlePlay::describe(wg::Describe& d) {
    d.ref("_particle", _particle);
    d.action("playPtcl", [this] { playPtcl(); });
}

void ParticlePlay::playPtcl() {
    if (!_particle) {
        wg::log().info(" ___ there isn't particlesystem __ ");
        return;
    }
    _particle->stop();
    _particle->clear();
    _particle->play();
}

// ---- BtnTouching ----

void BtnTouching::describe(wg::Describe& d) {
    d.field("_waitTime", _waitTime);
    d.field("_updateTime", _updateTime);
}

void BtnTouching::awake() { _btn = getComponent<wg::Button>(); }

// Integer division makes the steps: 9 gives 1, 10 gives 1 + 2 x 1 = 3, 25 gives 1 + 2 x 2 = 5.
int BtnTouching::clicksAt(std::int32_t count) { return 1 + (count > 9 ? 2 * (count / 10) : 0); }

// The button takes the pointer's events on this object, so the hold is read from its pressed state: pressed
// is the finger down and still over the button; lifting it or sliding off ends the hold.
void BtnTouching::update() {
    bool held = _btn && _btn->pressed();
    if (held && !_held)
        _routine = startRoutine(TouchDownIng());
    else if (!held && _held)
        release();
    _held = held;
}

void BtnTouching::onDisable() {
    release();
    _held = false;
}

// Clears the id so that a repeated call stops nothing, and the counters so that the next hold
// waits in full again.
void BtnTouching::release() {
    if (_routine) stopRoutine(_routine);
    _routine = 0;
    _cnt = 0;
    _time = 0;
}

wg::Routine BtnTouching::TouchDownIng() {
    for (;;) {
        // Adds a fixed step per pass, not measured time: 0.001 towards 0.5 takes about 500 passes.
        _time += _updateTime;
        if (_time >= _waitTime) {
            _cnt += 1;
            // Tests _btn before each click, because a handler may destroy the button partway
            // through.
            for (int i = clicksAt(_cnt); i > 0 && _btn; --i) _btn->onClick.invoke();
        }
        co_await wg::seconds(_updateTime);
    }
}
