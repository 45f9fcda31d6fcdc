#pragma once
// What an interface element implements to be drawn in the interface pass, in the order of the object tree, inside
// the canvas groups and masks above it. Its rectangle is its object's RectTransform.
#include "engine/render/Draw.h"

namespace wg {

class UIDrawable {
public:
    virtual ~UIDrawable() = default;
    virtual void drawUI(DrawContext& context) = 0;
    // True when the element takes pointer hits (and so blocks what lies under it).
    virtual bool raycastTarget() const { return false; }
};

} // namespace wg
