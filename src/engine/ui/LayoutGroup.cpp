/*
 * Rows and columns share one algorithm, written for a main axis, along which the children follow
 * one another, and a cross axis at right angles to it. On the way up, measure combines what the
 * children ask for; on the way down, arrange takes the size the group really got and divides it
 * through mainSizes. Both use the same child list and childSizes, so what is asked for and what is
 * placed rest on the same figures.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace wg {

namespace {
float& on(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float on(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
} // namespace

void LayoutGroupBase::describe(Describe& d) {
    std::vector<float> padding; // one value for all sides, or left, right, top, bottom
    d.field("padding", padding);
    // A list of any other length, an empty one included, leaves the padding as it was.
    if (padding.size() == 1) setPadding(padding[0], padding[0], padding[0], padding[0]);
    if (padding.size() == 4) setPadding(padding[0], padding[1], padding[2], padding[3]);
    d.choice("childAlignment", _alignment, WG_CHILD_ALIGNMENT_NAMES);
    Layout::markDirty();
}

void LayoutGroupBase::setPadding(float left, float right, float top, float bottom) {
    _padding[0] = left;
    _padding[1] = right;
    _padding[2] = top;
    _padding[3] = bottom;
    Layout::markDirty();
}

Vec2 LayoutGroupBase::ownSize() const { return object().rect() ? object().rect()->size() : Vec2{}; }

void LinearLayoutGroup::describe(Describe& d) {
    LayoutGroupBase::describe(d);
    d.field("spacing", _spacing);
    d.field("controlWidth", _controlWidth);
    d.field("controlHeight", _controlHeight);
    d.field("expandWidth", _expandWidth);
    d.field("expandHeight", _expandHeight);
}

void LinearLayoutGroup::setSpacing(float spacing) {
    _spacing = spacing;
    Layout::markDirty();
}

void LinearLayoutGroup::setControl(bool width, bool height) {
    _controlWidth = width;
    _controlHeight = height;
    Layout::markDirty();
}

void LinearLayoutGroup::setExpand(bool width, bool height) {
    _expandWidth = width;
    _expandHeight = height;
    Layout::markDirty();
}

LayoutSizes LinearLayoutGroup::measure(LayoutPass& pass) {
    auto kids = LayoutPass::children(object());
    LayoutSizes total;
    int main = _axis, cross = 1 - _axis;
    for (RectTransform* kid : kids) {
        LayoutSizes s = pass.childSizes(*kid, _controlWidth, _controlHeight);
        on(total.min, main) += on(s.min, main);
        on(total.preferred, main) += on(s.preferred, main);
        on(total.flexible, main) += on(s.flexible, main);
        on(total.min, cross) = std::max(on(total.min, cross), on(s.min, cross));
        on(total.preferred, cross) = std::max(on(total.preferred, cross), on(s.preferred, cross));
        on(total.flexible, cross) = std::max(on(total.flexible, cross), on(s.flexible, cross));
    }
    // The empty case is kept apart because size() - 1 is unsigned and would wrap. Three children
    // of 50 with spacing 10 and padding 5 at both ends ask for 150 + 20 + 10 = 180.
    float gaps = kids.empty() ? 0 : _spacing * static_cast<float>(kids.size() - 1);
    Vec2 padding{padLeft() + padRight(), padTop() + padBottom()};
    on(padding, main) += gaps;
    total.min += padding;
    total.preferred += padding;
    return total;
}

// Sizes along the main axis: between min and preferred when space is short, flexible shares of the rest otherwise.
std::vector<float> LinearLayoutGroup::mainSizes(const std::vector<LayoutSizes>& sizes, float inner) const {
    int main = _axis;
    float sumMin = 0, sumPref = 0, sumWeight = 0;
    for (auto& s : sizes) {
        sumMin += on(s.min, main);
        sumPref += on(s.preferred, main);
        // Expanding gives even a child with no flexible size a weight of 1, so that it shares in
        // the spare room.
        sumWeight += expand(main) ? std::max(on(s.flexible, main), 1.0f) : on(s.flexible, main);
    }
    float available = inner - (sizes.empty() ? 0 : _spacing * static_cast<float>(sizes.size() - 1));
    std::vector<float> out;
    for (auto& s : sizes) {
        float min = on(s.min, main), pref = on(s.preferred, main);
        if (available <= sumPref) {
            // Two children with min 50 and preferred 100 in 150 give t = (150 - 100) / (200 - 100)
            // = 0.5, so 75 each. Below the summed minimum t stays 0 and the children overflow;
            // equal sums would divide by zero, hence the fixed 1.
            float t = sumPref > sumMin ? std::clamp((available - sumMin) / (sumPref - sumMin), 0.0f, 1.0f) : 1.0f;
            out.push_back(lerp(min, pref, t));
        } else {
            float weight = expand(main) ? std::max(on(s.flexible, main), 1.0f) : on(s.flexible, main);
            // With 60 to spare and weights 1 and 2, the children gain 20 and 40. With no weight at
            // all the room stays free, and arrange aligns the row or column within it.
            out.push_back(pref + (sumWeight > 0 ? (available - sumPref) * weight / sumWeight : 0));
        }
    }
    return out;
}

void LinearLayoutGroup::arrange(LayoutPass& pass) {
    auto kids = LayoutPass::children(object());
    std::vector<LayoutSizes> sizes;
    for (RectTransform* kid : kids) sizes.push_back(pass.childSizes(*kid, _controlWidth, _controlHeight));
    int main = _axis, cross = 1 - _axis;
    Vec2 own = ownSize();
    Vec2 padStart{padLeft(), padTop()}; // x from the left, y from the top
    Vec2 inner = own - Vec2{padLeft() + padRight(), padTop() + padBottom()};
    std::vector<float> lengths = mainSizes(sizes, on(inner, main));
    float used = 0;
    for (float l : lengths) used += l;
    if (!kids.empty()) used += _spacing * static_cast<float>(kids.size() - 1);
    Vec2 align = alignmentFraction(childAlignment());
    // Clamped at zero, so children that are too long start at the padding and run over the far
    // end, whatever the alignment.
    float at = on(padStart, main) + std::max(0.0f, on(inner, main) - used) * on(align, main);
    for (size_t i = 0; i < kids.size(); ++i) {
        const LayoutSizes& s = sizes[i];
        float innerCross = on(inner, cross);
        float span = on(s.preferred, cross);
        if (control(cross)) {
            bool fill = expand(cross) || on(s.flexible, cross) > 0;
            // The minimum wins over the room there is: min 90 and preferred 120 in 80 give 90.
            span = std::max(on(s.min, cross), fill ? innerCross : std::min(innerCross, span));
        }
        Vec2 pos, size;
        on(pos, main) = at;
        on(size, main) = lengths[i];
        // Not clamped, unlike the main axis: a centred span of 90 in 80 starts 5 before the
        // padding and overhangs both sides equally.
        on(pos, cross) = on(padStart, cross) + (innerCross - span) * on(align, cross);
        on(size, cross) = span;
        // Positions were counted from the top, but the rectangle's y runs upwards: in a height of
        // 100, a child 30 high placed 10 down gets y = 60.
        kids[i]->placeInParent({pos.x, own.y - pos.y - size.y, size.x, size.y});
        at += lengths[i] + _spacing;
    }
}

} // namespace wg
