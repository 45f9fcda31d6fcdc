/*
 * Draws a sprite, or a plain coloured rectangle when none is found, as a whole, in slices or
 * filled in part. drawUI() settles colour and rectangle and passes whole and sliced sprites to the
 * draw list; drawFilled() builds the triangles itself for fills and for a missing sprite. It works
 * in the unit square, where (0, 0) is the lower left of the sprite, and its vertex() turns those
 * points into positions and texture coordinates.
 */
#include "engine/ui/Image.h"

#include "engine/render/Atlas.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace wg {

namespace {

constexpr float kCornerDegrees = 45; // the corners of the unit square, seen from its centre
constexpr float kQuarterDegrees = 90;
constexpr float kOriginDegrees[] = {-90, 0, 90, 180}; // radial origins: bottom, right, top, left

// Where a ray from the centre of the unit square at `degrees` leaves it.
Vec2 rim(float degrees) {
    float a = degrees * kDegToRad;
    Vec2 d{std::cos(a), std::sin(a)};
    // Stretches the larger part of d to 0.5, which is the edge of the square: 0 degrees gives (1,
    // 0.5), 45 degrees the corner (1, 1).
    float t = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    return Vec2{0.5f, 0.5f} + d * t;
}

// The outline of a clock-face fill as points of the unit square, centre first.
std::vector<Vec2> radialFan(float startDegrees, float sweepDegrees, bool clockwise) {
    float dir = clockwise ? -1.0f : 1.0f;
    std::vector<Vec2> fan{{0.5f, 0.5f}, rim(startDegrees)};
    // Corners lie at 45 degrees plus quarter turns; this finds the first one past the start. From
    // the top (90) clockwise, step is 0.5 and the corner 45; a sweep of 90 takes in that corner
    // alone and ends at rim(0).
    float step = (startDegrees - kCornerDegrees) / kQuarterDegrees;
    float corner = (dir > 0 ? std::floor(step) + 1 : std::ceil(step) - 1) * kQuarterDegrees + kCornerDegrees;
    for (; (corner - startDegrees) * dir < sweepDegrees; corner += kQuarterDegrees * dir) fan.push_back(rim(corner));
    fan.push_back(rim(startDegrees + dir * sweepDegrees));
    return fan;
}

// Cuts a convex outline to an axis-aligned box, one side of the box at a time.
std::vector<Vec2> clipToBox(std::vector<Vec2> outline, const Rect& box) {
    // How far p lies within one side of the box; negative is outside.
    const auto inside = [&](int side, Vec2 p) {
        switch (side) {
        case 0:
            return p.x - box.x;
        case 1:
            return box.x + box.w - p.x;
        case 2:
            return p.y - box.y;
        default:
            return box.y + box.h - p.y;
        }
    };
    for (int side = 0; side < 4 && !outline.empty(); ++side) {
        std::vector<Vec2> kept;
        for (size_t i = 0; i < outline.size(); ++i) {
            Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
            float da = inside(side, a), db = inside(side, b);
            if (da >= 0) kept.push_back(a);
            // The edge crosses this side, so da and db differ and the division holds: 0.2 and -0.6
            // cut it a quarter of the way along.
            if ((da >= 0) != (db >= 0)) kept.push_back(lerp(a, b, da / (da - db)));
        }
        outline = std::move(kept);
    }
    return outline;
}

Rect fitAspect(const Rect& r, Vec2 size) {
    if (size.x <= 0 || size.y <= 0) return r;
    // The tighter axis sets the scale: 100 x 50 in 200 x 200 doubles to 200 x 100, with 50 left
    // free above and below.
    float scale = std::min(r.w / size.x, r.h / size.y);
    Vec2 fitted = size * scale;
    return {r.x + (r.w - fitted.x) / 2, r.y + (r.h - fitted.y) / 2, fitted.x, fitted.y};
}

} // namespace

void Image::describe(Describe& d) {
    d.field("sprite", _sprite, FieldKind::Sprite);
    d.field("color", _color);
    d.field("grey", _grey);
    d.choice("mode", _type, {"simple", "sliced", "filled"}); // "type" names the component in a template
    d.choice("fillMethod", _fillMethod, {"horizontal", "vertical", "radial360"});
    d.field("fillOrigin", _fillOrigin);
    d.field("fillClockwise", _clockwise);
    d.field("fillAmount", _fillAmount);
    d.field("sliceScale", _sliceScale);
    d.field("preserveAspect", _preserveAspect);
    d.field("raycastTarget", _raycastTarget);
    // The field is described directly, past setFillAmount(), so the range is enforced here as
    // well.
    _fillAmount = std::clamp(_fillAmount, 0.0f, 1.0f);
}

void Image::setFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::setFill(FillMethod method, FillOrigin origin, bool clockwise) {
    _type = Type::Filled;
    _fillMethod = method;
    _fillOrigin = origin;
    _clockwise = clockwise;
}

LayoutSizes Image::layoutSizes() const {
    LayoutSizes sizes;
    if (const SpriteFrame* frame = _sprite.empty() ? nullptr : findSprite(_sprite)) sizes.preferred = frame->size;
    return sizes;
}

void Image::drawUI(DrawContext& context) {
    RectTransform* rt = object().rect();
    if (!rt) return;
    Color color = _color * _tint;
    color.a *= context.alpha;
    if (color.a <= 0) return;
    Rect rect = rt->rect();
    const SpriteFrame* frame = _sprite.empty() ? nullptr : findSprite(_sprite);
    if (frame && _preserveAspect && _type != Type::Sliced) rect = fitAspect(rect, frame->size);
    if (_type == Type::Filled || !frame) {
        drawFilled(context, frame, rect, color);
        return;
    }
    context.list.sprite(*frame, rect, color, _grey || _forceGrey, _type == Type::Sliced, _sliceScale);
}

void Image::drawFilled(DrawContext& context, const SpriteFrame* frame, const Rect& rect, Color color) const {
    // Images in the other modes come here only for want of a sprite, and are drawn whole whatever
    // their fill amount.
    float amount = _type == Type::Filled ? _fillAmount : 1.0f;
    if (amount <= 0) return;
    // Points are shares of the sprite's whole rectangle; its texture holds only the drawn part.
    const Rect drawn = frame ? frame->drawn : Rect{0, 0, 1, 1};
    auto vertex = [&](Vec2 u) {
        Vertex v{{rect.x + u.x * rect.w, rect.y + u.y * rect.h}, color, {}};
        if (frame) {
            Vec2 t{(u.x - drawn.x) / drawn.w, (u.y - drawn.y) / drawn.h};
            // Texture rows run down while the unit square runs up, hence 1 - t.y.
            v.uv = {frame->uv.x + t.x * frame->uv.w, frame->uv.y + (1 - t.y) * frame->uv.h};
        }
        return v;
    };
    std::vector<Vertex> out;
    auto triangle = [&](Vec2 a, Vec2 b, Vec2 c) {
        if (drawn == Rect{0, 0, 1, 1}) {
            for (Vec2 u : {a, b, c}) out.push_back(vertex(u));
            return;
        }
        // A triangle cut by the box can gain corners, so the piece is fanned again from its first
        // point; one cut away entirely adds nothing.
        auto piece = clipToBox({a, b, c}, drawn);
        for (size_t i = 1; i + 1 < piece.size(); ++i)
            for (Vec2 u : {piece[0], piece[i], piece[i + 1]}) out.push_back(vertex(u));
    };
    // A full turn covers the whole rectangle, so it takes the two plain triangles below.
    if (_type == Type::Filled && _fillMethod == FillMethod::Radial360 && amount < 1) {
        float start = kOriginDegrees[std::clamp(_fillOrigin, 0, 3)];
        auto fan = radialFan(start, amount * 360, _clockwise);
        for (size_t i = 1; i + 1 < fan.size(); ++i) triangle(fan[0], fan[i], fan[i + 1]);
    } else {
        Vec2 lo{0, 0}, hi{1, 1};
        // With an amount of 0.3, the near side fills 0 to 0.3 and the far side 0.7 to 1.
        bool fromFar = _fillOrigin == 1;
        if (_type == Type::Filled && _fillMethod == FillMethod::Horizontal)
            (fromFar ? lo.x : hi.x) = fromFar ? 1 - amount : amount;
        if (_type == Type::Filled && _fillMethod == FillMethod::Vertical)
            (fromFar ? lo.y : hi.y) = fromFar ? 1 - amount : amount;
        triangle(lo, Vec2{hi.x, lo.y}, hi);
        triangle(lo, hi, Vec2{lo.x, hi.y});
    }
    TextureRef texture = nullptr;
    if (frame) texture = _grey || _forceGrey ? Atlases::grey(*frame) : frame->texture;
    context.list.triangles(texture, out);
}

} // namespace wg
