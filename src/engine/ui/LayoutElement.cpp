/*
 * Lays fixed sizes over what the layout measured for an object, and marks the layout dirty when
 * they change so that the next pass picks them up through applyTo.
 */
#include "engine/ui/LayoutElement.h"

namespace wg {

void LayoutElement::describe(Describe& d) {
    d.field("ignoreLayout", _ignoreLayout);
    d.field("minWidth", _min.x);
    d.field("minHeight", _min.y);
    d.field("preferredWidth", _preferred.x);
    d.field("preferredHeight", _preferred.y);
    d.field("flexibleWidth", _flexible.x);
    d.field("flexibleHeight", _flexible.y);
    Layout::markDirty();
}

void LayoutElement::setIgnoreLayout(bool ignore) {
    _ignoreLayout = ignore;
    Layout::markDirty();
}

void LayoutElement::setPreferredSize(Vec2 size) {
    _preferred = size;
    Layout::markDirty();
}

void LayoutElement::applyTo(LayoutSizes& sizes) const {
    auto over = [](float& value, float with) {
        if (with >= 0) value = with;
    };
    // Zero is a real override; only negative values are passed over. The overrides go in before
    // the comparison below: a minimum width of 100 over a measured preferred width of 60 makes the
    // preferred width 100.
    over(sizes.min.x, _min.x);
    over(sizes.min.y, _min.y);
    over(sizes.preferred.x, _preferred.x);
    over(sizes.preferred.y, _preferred.y);
    over(sizes.flexible.x, _flexible.x);
    over(sizes.flexible.y, _flexible.y);
    // Asking for less than the minimum means the minimum.
    sizes.preferred.x = std::max(sizes.preferred.x, sizes.min.x);
    sizes.preferred.y = std::max(sizes.preferred.y, sizes.min.y);
}

} // namespace wg
