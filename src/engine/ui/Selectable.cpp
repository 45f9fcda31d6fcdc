#include "engine/ui/Selectable.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace wg {

namespace {
// A spring that overshoots a little on the way back up, so that a release feels like a button, not a lift.
constexpr float kSpringStiffness = 900; // per second squared
constexpr float kSpringDamping = 30;    // per second: well under critical (60), hence the small bounce
constexpr float kRestDistance = 0.05f;  // pixels
constexpr float kMaxStep = 1.0f / 60;   // a long frame is taken in steps this short, so the spring stays stable
} // namespace

void Selectable::describe(Describe& d) {
    d.field("interactable", _interactable);
    d.ref("target", _target);
    d.field("pressedColor", _pressedColor);
    d.field("disabledColor", _disabledColor);
    d.field("greyWhenDisabled", _greyWhenDisabled);
    d.action("setInteractable", [this](const ActionArg& arg) { setInteractable(actionInt(arg, 1) != 0); });
}

void Selectable::setInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) _pressed = false;
    applyTint();
}

bool Selectable::isInteractable() const { return _interactable && CanvasGroup::allowsInteraction(object()); }

Image* Selectable::targetGraphic() const { return _target ? _target.get() : object().getComponent<Image>(); }

void Selectable::onPointerDown(PointerEvent&) {
    if (!isInteractable()) return;
    _pressed = _inside = true;
    _sinkSpeed = 0;
    applySink(kPressSink); // at once: the finger should feel the button go down
    applyTint();
}

void Selectable::onPointerUp(PointerEvent&) {
    _pressed = false;
    applyTint();
}

void Selectable::onPointerEnter(PointerEvent&) { _inside = true; }

void Selectable::onPointerExit(PointerEvent&) {
    _inside = false;
    applyTint();
}

void Selectable::lateUpdate() {
    applyTint();
    float goal = pressed() ? kPressSink : 0;
    if (_sink == goal && _sinkSpeed == 0) return;
    float sink = _sink, speed = _sinkSpeed;
    for (float left = Time::unscaledDelta(); left > 0; left -= kMaxStep) {
        float dt = std::min(left, kMaxStep);
        speed += ((goal - sink) * kSpringStiffness - speed * kSpringDamping) * dt;
        sink += speed * dt;
    }
    if (std::abs(goal - sink) < kRestDistance && std::abs(speed) < kRestDistance * kSpringDamping)
        sink = goal, speed = 0;
    _sinkSpeed = speed;
    applySink(sink);
}

void Selectable::onDisable() {
    _pressed = _inside = false;
    _sinkSpeed = 0;
    applySink(0);
    applyTint();
}

void Selectable::applySink(float sink) {
    Image* graphic = targetGraphic();
    Object* moved = graphic ? &graphic->object() : &object();
    if (_sunk && _sunk.get() != moved) { // the target changed: give the old one its place back
        Vec3 p = _sunk->localPosition();
        _sunk->setLocalPosition(Vec3{p.x, p.y + _sink, p.z});
        _sink = 0;
    }
    Vec3 p = moved->localPosition();
    moved->setLocalPosition(Vec3{p.x, p.y - (sink - _sink), p.z});
    _sink = sink;
    _sunk = moved;
}

void Selectable::applyTint() {
    Image* graphic = targetGraphic();
    if (!graphic) return;
    bool inert = !isInteractable();
    graphic->setTint(inert ? _disabledColor : pressed() ? _pressedColor : Color::white());
    graphic->setForceGrey(inert && _greyWhenDisabled);
}

} // namespace wg
