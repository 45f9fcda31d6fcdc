/*
 * Turns anchors, pivot, position and size delta into rectangles on the canvas. Nothing is cached:
 * each query walks up the parents through frame() and frameOf() until it reaches the screen, then
 * builds the frames back down, so a change in a parent shows in the next query. Setters only store
 * values and mark the layout dirty. Sizes and offsets are kept in units before the object's own
 * scale, and scale enters only when a RectFrame maps them to the canvas.
 */
#include "engine/ui/RectTransform.h"

#include "engine/render/Draw.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

#include <cmath>

namespace wg {

namespace {

struct PresetValues {
    Vec2 min, max, pivot;
};

// In the order of AnchorPreset, after Custom.
constexpr PresetValues kPresets[] = {
    {{0, 0}, {1, 1}, {0.5f, 0.5f}},             // stretch
    {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}}, // center
    {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}},          // top
    {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}},          // bottom
    {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}},          // left
    {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}},          // right
    {{0, 1}, {0, 1}, {0, 1}},                   // top-left
    {{1, 1}, {1, 1}, {1, 1}},                   // top-right
    {{0, 0}, {0, 0}, {0, 0}},                   // bottom-left
    {{1, 0}, {1, 0}, {1, 0}},                   // bottom-right
    {{0, 1}, {1, 1}, {0.5f, 1}},                // stretch-top
    {{0, 0}, {1, 0}, {0.5f, 0}},                // stretch-bottom
    {{0, 0}, {0, 1}, {0, 0.5f}},                // stretch-left
    {{1, 0}, {1, 1}, {1, 0.5f}},                // stretch-right
    {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}},       // stretch-middle: full width, centred height
    {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}},       // stretch-center: full height, centred width
};

Vec2 sizeOf(const Rect& r) { return {r.w, r.h}; }

// A negative scale gives a negative width or height; this moves the corner to the other side so
// that the same area has positive sizes. For example x 50 with width -100 becomes x -50 with width
// 100.
Rect normalized(Rect r) {
    if (r.w < 0) r = {r.x + r.w, r.y, -r.w, r.h};
    if (r.h < 0) r = {r.x, r.y + r.h, r.w, -r.h};
    return r;
}

} // namespace

Rect RectFrame::canvasRect() const {
    Vec2 corner = toCanvas({local.x, local.y});
    return normalized({corner.x, corner.y, local.w * scale.x, local.h * scale.y});
}

// The inverse of toCanvas. An axis scaled to 0 has no inverse, so it answers 0 instead of dividing
// by zero.
Vec2 RectFrame::toLocal(Vec2 canvas) const {
    Vec2 d = canvas - origin;
    return {scale.x != 0 ? d.x / scale.x : 0, scale.y != 0 ? d.y / scale.y : 0};
}

void RectTransform::describe(Describe& d) {
    AnchorPreset preset = AnchorPreset::Custom;
    d.choice("anchor", preset,
             {"custom", "stretch", "center", "top", "bottom", "left", "right", "top-left", "top-right", "bottom-left",
              "bottom-right", "stretch-top", "stretch-bottom", "stretch-left", "stretch-right", "stretch-middle",
              "stretch-center"});
    // The preset goes first, so that explicit anchors or a pivot written beside it win.
    if (preset != AnchorPreset::Custom) applyPreset(preset);
    // The fields are written directly, past the setters; the markDirty at the end covers them all.
    d.field("anchorMin", _anchorMin);
    d.field("anchorMax", _anchorMax);
    d.field("pivot", _pivot);
    d.field("pos", _anchoredPosition);
    d.field("size", _sizeDelta);
    std::vector<float> margin; // left, bottom, right, top: insets from the anchor corners
    d.field("margin", margin);
    // Runs after the pivot has been read, because setOffsets needs it, and replaces what "pos" and
    // "size" gave. Margins 10, 20, 30, 40 give offsets (10, 20) and (-30, -40), so a size delta of
    // (-40, -60). A list of any other length is ignored.
    if (margin.size() == 4) setOffsets({margin[0], margin[1]}, {-margin[2], -margin[3]});
    Layout::markDirty();
}

// frameOf finds this component through the object's rect(), so it has to be registered there.
void RectTransform::attached() { object().setRect(this); }
void RectTransform::onEnable() { Layout::markDirty(); }
void RectTransform::onDisable() { Layout::markDirty(); }

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Layout::markDirty();
}

void RectTransform::setPivot(Vec2 pivot) {
    _pivot = pivot;
    Layout::markDirty();
}

void RectTransform::setAnchoredPosition(Vec2 pos) {
    _anchoredPosition = pos;
    Layout::markDirty();
}

void RectTransform::setSizeDelta(Vec2 delta) {
    _sizeDelta = delta;
    Layout::markDirty();
}

void RectTransform::applyPreset(AnchorPreset preset) {
    if (preset == AnchorPreset::Custom) return;
    // Custom has no row in the table, so Stretch, with value 1, is row 0. The table and the enum
    // must keep the same order.
    const PresetValues& v = kPresets[static_cast<int>(preset) - 1];
    setAnchors(v.min, v.max);
    setPivot(v.pivot);
    // A stretched axis fills the parent until a size delta says otherwise.
    if (v.min.x != v.max.x) _sizeDelta.x = 0;
    if (v.min.y != v.max.y) _sizeDelta.y = 0;
}

// The span between the anchors plus the delta: in a parent 200 wide, anchors 0 to 1 and a delta of
// -40 give 160.
Vec2 RectTransform::size() const { return (_anchorMax - _anchorMin) * sizeOf(parentLocal()) + _sizeDelta; }

// Solves size() for the delta with the parent as it is now; on a stretched axis the size still
// follows the parent afterwards.
void RectTransform::setSize(Vec2 size) { setSizeDelta(size - (_anchorMax - _anchorMin) * sizeOf(parentLocal())); }

Vec2 RectTransform::offsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }

void RectTransform::setOffsets(Vec2 min, Vec2 max) {
    _sizeDelta = max - min;
    // The position is that of the pivot, so it lies the pivot's share of the delta beyond the
    // lower left offset; offsetMin() undoes this.
    _anchoredPosition = min + _sizeDelta * _pivot;
    Layout::markDirty();
}

void RectTransform::placeInParent(const Rect& r) {
    // Anchored to the parent's upper left, so that a parent that grows downwards keeps its children in place.
    Vec2 parent = sizeOf(parentLocal());
    // With both anchors in one point the size delta is the size itself.
    _anchorMin = _anchorMax = {0, 1};
    _sizeDelta = {r.w, r.h};
    // Measured from the parent's top, hence the subtraction: with a parent 300 high, r.y 250, r.h
    // 50 and pivot 0.5, y is 250 + 25 - 300 = -25.
    _anchoredPosition = {r.x + _pivot.x * r.w, r.y + _pivot.y * r.h - parent.y};
    Layout::markDirty();
}

// A canvas below a parent that has a rectangle is laid out like any other child. One that fills
// the screen ignores its anchors, position and scale.
bool RectTransform::fillsScreen() const {
    const Object* parent = object().parent();
    return object().getComponent<Canvas>() && (!parent || !parent->rect());
}

Rect RectTransform::parentLocal() const {
    if (fillsScreen()) return screenFrame().local;
    return frameOf(object().parent()).local;
}

RectFrame RectTransform::frame() const {
    if (fillsScreen()) return screenFrame();
    RectFrame parent = frameOf(object().parent());
    const Rect& p = parent.local;
    Vec2 lo = Vec2{p.x, p.y} + _anchorMin * sizeOf(p);
    Vec2 hi = Vec2{p.x, p.y} + _anchorMax * sizeOf(p);
    Vec2 size = hi - lo + _sizeDelta;
    // The pivot is placed in the parent's units and mapped by the parent's frame alone, so the
    // object's own scale leaves it where it is.
    Vec2 pivotAt = lo + (hi - lo) * _pivot + _anchoredPosition + object().localPosition().xy();
    RectFrame f;
    f.scale = parent.scale * object().localScale();
    f.origin = parent.toCanvas(pivotAt);
    f.local = {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    return f;
}

RectFrame RectTransform::screenFrame() {
    RectFrame f;
    // With the default scale of 1, local units here are canvas pixels; this ends the recursion.
    f.local = {0, 0, kCanvasWidth, kCanvasHeight};
    return f;
}

RectFrame RectTransform::frameOf(const Object* object) {
    if (!object) return screenFrame();
    if (object->rect()) return object->rect()->frame();
    // A plain object passes its parent's rectangle on, moved and scaled by its own transform.
    RectFrame f = frameOf(object->parent());
    Vec2 shift = object->localPosition().xy();
    Vec2 s = object->localScale();
    auto over = [](float v, float by) { return by != 0 ? v / by : 0.0f; };
    // Must come before the scale changes, since the shift is in the parent's units.
    f.origin = f.toCanvas(shift);
    f.scale = f.scale * s;
    // Rewrites the rectangle in the new units so that it covers the same canvas area. With x -100,
    // width 200, shift 20 and scale 2 it becomes x -60, width 100, and 20 + 2 * -60 is -100 again.
    // A scale of 0 gives 0.
    f.local = {over(f.local.x - shift.x, s.x), over(f.local.y - shift.y, s.y), over(f.local.w, s.x),
               over(f.local.h, s.y)};
    return f;
}

} // namespace wg
