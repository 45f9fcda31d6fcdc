/*
 * Moves the content by changing its anchored position, from three sources: the drag handlers, the
 * wheel, and glide(), which lateUpdate runs while no drag is on. Bounds are compared in canvas
 * pixels, while positions and speeds are in the units of the content's parent, so values pass
 * through toContentUnits and toCanvasUnits on the way. boundsOffset is the shared test of how far
 * the content is out of place. lateUpdate also compares positions between frames, which yields
 * both the flick speed and onValueChanged, whatever caused the move.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace wg {

namespace {

constexpr float kRubberStiffness = 0.55f; // how hard the elastic pulls as the content goes past its end
constexpr float kStopSpeed = 1;           // content units a second: slower is at rest
constexpr float kSettled = 0.01f;         // canvas pixels from the bounds that count as back
constexpr float kVelocityFollow = 10;     // how fast the measured drag speed follows the pointer (per second)

float& along(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float along(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far the content follows a pull past its end: less and less, never more than the view's size.
float rubber(float overStretch, float viewSize) {
    // A view without size would lead to a division by zero below.
    if (viewSize <= 0) return 0;
    float pulled = (1 - 1 / (std::abs(overStretch) * kRubberStiffness / viewSize + 1)) * viewSize;
    return overStretch < 0 ? -pulled : pulled;
}

// A critically damped approach to `target` that takes about `smoothTime` and never overshoots.
float smoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps omega finite when the elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime, x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target, temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // If the step reached or passed the target from the side it started on, it lands there and
    // stops.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = 0;
    }
    return out;
}

} // namespace

void ScrollRect::describe(Describe& d) {
    d.ref("content", _content);
    d.ref("viewport", _viewport);
    d.field("horizontal", _horizontal);
    d.field("vertical", _vertical);
    d.choice("movementType", _movement, {"unrestricted", "elastic", "clamped"});
    d.field("elasticity", _elasticity);
    d.field("inertia", _inertia);
    d.field("decelerationRate", _decelerationRate);
    d.field("scrollSensitivity", _scrollSensitivity);
    d.event("onValueChanged", onValueChanged);
}

void ScrollRect::awake() {
    // The viewport clips the content, in drawing and in hits.
    Object& port = viewport() ? viewport()->object() : object();
    // A mask that is already there is kept, so the viewport does not get a second one.
    if (!port.getComponent<RectMask>()) port.addComponent<RectMask>();
}

RectTransform* ScrollRect::content() const { return _content.get(); }

RectTransform* ScrollRect::viewport() const { return _viewport ? _viewport.get() : object().rect(); }

void ScrollRect::setContent(RectTransform* content) {
    _content.set(content);
    // Otherwise the jump from the old content's position to the new one's would count as drag
    // speed and be reported as a scroll.
    _hasLastPosition = false;
}

void ScrollRect::onDisable() {
    _dragging = false;
    _velocity = {};
}

// The anchored position is in the parent's units, so the parent's scale counts and not the
// content's own. The caller must have checked that there is content.
Vec2 ScrollRect::toContentUnits(Vec2 canvasDelta) const {
    RectFrame parent = RectTransform::frameOf(content()->object().parent());
    return {parent.scale.x != 0 ? canvasDelta.x / parent.scale.x : 0,
            parent.scale.y != 0 ? canvasDelta.y / parent.scale.y : 0};
}

Vec2 ScrollRect::toCanvasUnits(Vec2 contentDelta) const {
    return contentDelta * RectTransform::frameOf(content()->object().parent()).scale;
}

// contentShift is a move not yet made, in canvas pixels, so that a drag can test a position before
// taking it. The result is zero where nothing needs correcting.
Vec2 ScrollRect::boundsOffset(Vec2 contentShift) const {
    Vec2 offset;
    if (!content() || !viewport() || _movement == Movement::Unrestricted) return offset;
    Rect c = content()->rect(), v = viewport()->rect();
    c.x += contentShift.x;
    c.y += contentShift.y;
    Vec2 cMin{c.x, c.y}, cMax{c.x + c.w, c.y + c.h}, vMin{v.x, v.y}, vMax{v.x + v.w, v.y + v.h};
    for (int axis = 0; axis < 2; ++axis) {
        if (!scrolls(axis)) continue;
        float lo = along(cMin, axis), hi = along(cMax, axis);
        float excess = (along(vMax, axis) - along(vMin, axis)) - (hi - lo);
        // The short content is widened to the view's length, split by its pivot. With a view of
        // 300, content of 100 and pivot 1, all 200 go below, so its top edge is held at the view's
        // top.
        if (excess > 0) { // shorter than the view: it rests where its pivot puts it
            float pivot = along(content()->pivot(), axis);
            lo -= excess * pivot;
            hi += excess * (1 - pivot);
        }
        // After the widening the content is at least as long as the view, so only one end can
        // leave a gap.
        if (lo > along(vMin, axis))
            along(offset, axis) = along(vMin, axis) - lo;
        else if (hi < along(vMax, axis))
            along(offset, axis) = along(vMax, axis) - hi;
    }
    return offset;
}

// Stops a glide before any drag has begun. Content that is past its end still returns, as glide
// measures that distance afresh.
void ScrollRect::onPotentialDrag(PointerEvent&) { _velocity = {}; }

void ScrollRect::onBeginDrag(PointerEvent& event) {
    if (event.button != 0 || !content()) return;
    _dragging = true;
    _velocity = {};
    // Each drag event is computed from these two starting points, so errors don't add up and the
    // elastic is not applied to its own result.
    _pointerStart = event.position;
    _contentStart = content()->anchoredPosition();
}

void ScrollRect::onDrag(PointerEvent& event) {
    // Skips drags that began with another button or that onDisable has ended.
    if (!_dragging || !content()) return;
    Vec2 pos = _contentStart + toContentUnits(event.position - _pointerStart);
    if (!_horizontal) pos.x = _contentStart.x;
    if (!_vertical) pos.y = _contentStart.y;
    // boundsOffset measures from where the content is now, so it gets the difference between the
    // wanted and the current position.
    Vec2 offset = toContentUnits(boundsOffset(toCanvasUnits(pos - content()->anchoredPosition())));
    pos += offset; // in bounds; the elastic then lets a part of the pull past the end show
    if (_movement == Movement::Elastic) {
        Rect view = viewport()->rect();
        Vec2 viewSize = toContentUnits({view.w, view.h});
        // Pulled 100 units past the end of a view of 500, the offset is -100 and rubber gives
        // about -49.5; subtracting that leaves the content 49.5 past its end.
        for (int axis = 0; axis < 2; ++axis)
            if (along(offset, axis) != 0) along(pos, axis) -= rubber(along(offset, axis), along(viewSize, axis));
    }
    moveContent(pos);
}

// The measured velocity stays, for glide to carry on with.
void ScrollRect::onEndDrag(PointerEvent&) { _dragging = false; }

void ScrollRect::onScroll(PointerEvent& event) {
    if (!content()) return;
    Vec2 wheel = event.scrollDelta;
    Vec2 pos = content()->anchoredPosition();
    // Rolling away shows what lies above (or, in a row, to the left); a plain wheel rolls a row as well.
    if (_vertical) pos.y -= wheel.y * _scrollSensitivity;
    if (_horizontal) pos.x += (_vertical ? wheel.x : wheel.y + wheel.x) * _scrollSensitivity;
    _velocity = {};
    moveContent(pos);
    // The content is moved first because boundsOffset reads its live rectangle. An elastic view is
    // brought back at once too, so the wheel does not stretch it.
    if (_movement != Movement::Unrestricted) moveContent(pos + toContentUnits(boundsOffset({})));
}

void ScrollRect::moveContent(Vec2 anchored) {
    // Setting a position marks the layout dirty, so content at rest must not set it each frame.
    if (!(content()->anchoredPosition() == anchored)) content()->setAnchoredPosition(anchored);
}

void ScrollRect::glide(float dt) {
    Vec2 pos = content()->anchoredPosition();
    Vec2 offset = toContentUnits(boundsOffset({}));
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = along(_velocity, axis);
        float& at = along(pos, axis);
        float off = along(offset, axis);
        // Past an end the pull back replaces the inertia and takes over its speed; it works with
        // inertia switched off as well.
        if (_movement == Movement::Elastic && off != 0) {
            if (std::abs(off) < kSettled) {
                at += off;
                speed = 0;
            } else {
                at = smoothDamp(at, at + off, speed, _elasticity, dt);
            }
        } else if (_inertia) {
            // The power makes the slowing independent of the frame rate: at a rate of 0.135, a
            // speed of 1000 is about 367 after half a second.
            speed *= std::pow(_decelerationRate, dt);
            // The decay alone would only creep towards 0.
            if (std::abs(speed) < kStopSpeed) speed = 0;
            at += speed * dt;
        } else {
            speed = 0;
        }
    }
    moveContent(pos);
    if (_movement == Movement::Clamped) moveContent(pos + toContentUnits(boundsOffset({})));
}

void ScrollRect::lateUpdate() {
    if (!content()) return;
    float dt = Time::unscaledDelta();
    if (dt > 0 && !_dragging) glide(dt);
    Vec2 pos = content()->anchoredPosition();
    // Blends the speeds of several frames, so one uneven frame does not decide the flick and
    // holding still before the release lets it fade. With dt 0.02 the weight is 0.2: a move of 10
    // units is 500 a second and adds 100 from rest.
    if (dt > 0 && _dragging && _inertia && _hasLastPosition)
        _velocity = lerp(_velocity, (pos - _lastPosition) / dt, std::min(1.0f, dt * kVelocityFollow));
    if (_hasLastPosition && !(pos == _lastPosition)) onValueChanged.invoke(normalizedOn(_vertical ? 1 : 0));
    // This is the position read before the listeners ran, so a move made by one of them is
    // reported in the next frame.
    _lastPosition = pos;
    _hasLastPosition = true;
}

float ScrollRect::normalizedOn(int axis) const {
    if (!content() || !viewport()) return 0;
    Rect c = content()->rect(), v = viewport()->rect();
    float cMin = axis == 0 ? c.x : c.y, cSize = axis == 0 ? c.w : c.h;
    float vMin = axis == 0 ? v.x : v.y, vSize = axis == 0 ? v.w : v.h;
    float hidden = cSize - vSize;
    // Nothing is hidden, so there is no range to divide by; the answer is just one end or the
    // other.
    if (hidden <= 0) return vMin > cMin ? 1 : 0;
    // With content of 500 and a view of 300, 200 are hidden; content starting 50 below the view's
    // lower edge gives 0.25. Not clamped, so elastic stretch reads below 0 or above 1.
    return (vMin - cMin) / hidden;
}

Vec2 ScrollRect::normalizedPosition() const { return {normalizedOn(0), normalizedOn(1)}; }

void ScrollRect::setNormalizedPosition(Vec2 position) {
    if (!content() || !viewport()) return;
    Rect c = content()->rect(), v = viewport()->rect();
    Vec2 shift;
    for (int axis = 0; axis < 2; ++axis) {
        float cMin = axis == 0 ? c.x : c.y, hidden = (axis == 0 ? c.w - v.w : c.h - v.h);
        float vMin = axis == 0 ? v.x : v.y;
        // Solves normalizedOn for the content's lower edge and takes the distance to it. Content
        // that fits in the view is not moved.
        if (hidden > 0) along(shift, axis) = (vMin - along(position, axis) * hidden) - cMin;
    }
    moveContent(content()->anchoredPosition() + toContentUnits(shift));
    _velocity = {};
}

} // namespace wg
