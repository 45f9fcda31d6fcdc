#pragma once
// A skeleton figure in the interface (a hero in a portrait, a chest that opens): drawn at its RectTransform's
// pivot, a pixel of the rig being a canvas pixel, inside the canvas groups above it.
#include "engine/animation/SkeletonComponent.h"
#include "engine/ui/Drawable.h"

namespace wg {

class SkeletonGraphic final : public SkeletonComponent, public UIDrawable {
public:
    void drawUI(DrawContext& context) override;
};

} // namespace wg
