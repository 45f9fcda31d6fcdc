/*
 * Draws the figure at its frame's origin, scaled by the frame and the figure, its tint faded by
 * the context's alpha.
 */
#include "engine/animation/SkeletonGraphic.h"

#include "engine/ui/RectTransform.h"

namespace wg {

void SkeletonGraphic::drawUI(DrawContext& context) {
    RectFrame frame = RectTransform::frameOf(&object());
    Affine toCanvas{frame.scale.x, 0, 0, frame.scale.y, frame.origin.x, frame.origin.y};
    drawSlots(context.list, toCanvas * figureScale(1), tint.withAlpha(tint.a * context.alpha));
}

} // namespace wg
