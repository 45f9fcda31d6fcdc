/*
 * Keeps a value within a range and shows it by moving the anchors of the fill and the handle.
 * Pointer input becomes a fraction of the sliding area, then a value, and goes through setValue,
 * which clamps it, updates the display and notifies.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace wg {

void Slider::describe(Describe& d) {
    Selectable::describe(d);
    d.field("min", _min);
    d.field("max", _max);
    d.field("wholeNumbers", _wholeNumbers);
    d.field("value", _value);
    d.choice("direction", _direction, {"left-to-right", "right-to-left", "bottom-to-top", "top-to-bottom"});
    d.ref("fillRect", _fill);
    d.ref("handleRect", _handle);
    d.event("onValueChanged", onValueChanged);
    // Comes last, since it needs the limits and the whole-number flag read above.
    _value = clampValue(_value);
}

float Slider::clampValue(float value) const {
    // The limits may be given in either order, but std::clamp needs the lower one first.
    float lo = std::min(_min, _max), hi = std::max(_min, _max);
    value = std::clamp(value, lo, hi);
    return _wholeNumbers ? roundHalfEven(value) : value;
}

void Slider::setValue(float value, bool notify) {
    value = clampValue(value);
    // Ends the call without an event when a drag stays within one whole step: on 0 to 10, both
    // 0.42 and 0.44 give 4.
    if (value == _value) return;
    _value = value;
    // Shown before the event, so listeners find the slider already up to date.
    showValue();
    if (notify) onValueChanged.invoke(value);
}

// Also works with swapped limits: min 10, max 0 and value 4 give -6 / -10 = 0.6.
float Slider::normalizedValue() const { return _max == _min ? 0 : (_value - _min) / (_max - _min); }

void Slider::setNormalizedValue(float t) { setValue(lerp(_min, _max, std::clamp(t, 0.0f, 1.0f))); }

void Slider::onPointerDown(PointerEvent& event) {
    // The base class gives the press feedback; the value then jumps to the pointer without waiting
    // for a drag.
    Selectable::onPointerDown(event);
    if (isInteractable() && event.button == 0) setFromPointer(event.position);
}

void Slider::onBeginDrag(PointerEvent& event) { onDrag(event); }

void Slider::onDrag(PointerEvent& event) {
    if (isInteractable()) setFromPointer(event.position);
}

// Along the area that the handle (or the fill) slides in: its parent's rectangle.
void Slider::setFromPointer(Vec2 canvasPos) {
    RectTransform* moving = _handle ? _handle.get() : _fill.get();
    const Object* area = moving && moving->object().parent() ? moving->object().parent() : &object();
    Rect r = RectTransform::frameOf(area).canvasRect();
    // An area without length gives 0 instead of a division by zero.
    float t = vertical() ? (r.h > 0 ? (canvasPos.y - r.y) / r.h : 0) : (r.w > 0 ? (canvasPos.x - r.x) / r.w : 0);
    t = std::clamp(t, 0.0f, 1.0f);
    // From right to left, a pointer at a quarter of the width means 0.75.
    setNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::showValue() {
    float t = std::clamp(normalizedValue(), 0.0f, 1.0f);
    int axis = vertical() ? 1 : 0;
    // Writes only the sliding axis, so the anchors across it keep their values. At 0.25 the fill
    // spans 0 to 0.25, or 0.75 to 1 when reversed, with the handle at its moving edge.
    auto set = [axis](Vec2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
    if (_fill) {
        Vec2 lo = _fill->anchorMin(), hi = _fill->anchorMax();
        set(lo, reversed() ? 1 - t : 0);
        set(hi, reversed() ? 1 : t);
        _fill->setAnchors(lo, hi);
    }
    if (_handle) {
        Vec2 lo = _handle->anchorMin(), hi = _handle->anchorMax();
        set(lo, reversed() ? 1 - t : t);
        set(hi, reversed() ? 1 - t : t);
        _handle->setAnchors(lo, hi);
    }
}

} // namespace wg
