/*
 * Overwrites the object's size, axis by axis, with the minimum or preferred size that the layout
 * pass reports for it. Describing or setting the fit marks the layout dirty, so that the new
 * choice takes effect.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace wg {

void ContentSizeFitter::describe(Describe& d) {
    d.choice("horizontalFit", _horizontal, {"unconstrained", "min", "preferred"});
    d.choice("verticalFit", _vertical, {"unconstrained", "min", "preferred"});
    Layout::markDirty();
}

void ContentSizeFitter::setFit(Fit horizontal, Fit vertical) {
    _horizontal = horizontal;
    _vertical = vertical;
    Layout::markDirty();
}

void ContentSizeFitter::fit(LayoutPass& pass) {
    RectTransform* rect = object().rect();
    if (!rect) return;
    LayoutSizes sizes = pass.sizesOf(object());
    Vec2 size = rect->size();
    auto pick = [](Fit fit, float current, float min, float preferred) {
        return fit == Fit::Min ? min : fit == Fit::Preferred ? preferred : current;
    };
    Vec2 wanted{pick(_horizontal, size.x, sizes.min.x, sizes.preferred.x),
                pick(_vertical, size.y, sizes.min.y, sizes.preferred.y)};
    // An unconstrained axis carries its current size through pick(), so with both unconstrained
    // nothing is written.
    if (!(wanted == size)) rect->setSize(wanted);
}

} // namespace wg
