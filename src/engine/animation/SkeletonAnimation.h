#pragma once
// A skeleton figure in the world: drawn at its object's transform through the camera, a canvas pixel of the rig
// being a pixel of the usual view (720 pixels to 14 world units).
#include "engine/animation/SkeletonComponent.h"

namespace wg {

class SkeletonAnimation final : public SkeletonComponent, public WorldDrawable {
public:
    void drawWorld(DrawContext& context) override;
    int sortingOrder() const override { return order; }
    // Skeleton space to world space.
    Affine skeletonToWorld() const;
};

} // namespace wg
