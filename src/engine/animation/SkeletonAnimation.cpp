/*
 * Shrinks rig pixels to world units before the object's transform applies, and draws nothing when
 * the context has no world-to-canvas transform.
 */
#include "engine/animation/SkeletonAnimation.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace wg {

Affine SkeletonAnimation::skeletonToWorld() const { return object().localToWorld() * figureScale(1 / kPixelsPerUnit); }

void SkeletonAnimation::drawWorld(DrawContext& context) {
    if (!context.worldToCanvas) return;
    drawSlots(context.list, *context.worldToCanvas * skeletonToWorld(), tint);
}

} // namespace wg
