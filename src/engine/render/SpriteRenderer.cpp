/*
 * Draws a named sprite as a box placed around its pivot. Drawing asks for the cached frame, takes
 * its size from the component or the frame, and passes box, transform and tint to the draw list.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace wg {

void SpriteRenderer::describe(Describe& d) {
    d.field("sprite", sprite, FieldKind::Sprite);
    d.field("color", tint);
    d.field("grey", grey);
    d.field("flipX", flipX);
    d.field("flipY", flipY);
    d.field("order", order);
    d.field("size", size);
    d.field("sliced", sliced);
}

const SpriteFrame* SpriteRenderer::frame() const {
    if (!_looked || _frameName != sprite) {
        // A failed lookup is cached as well, so a missing sprite is warned about once for each
        // change of name, not at every draw.
        _frameName = sprite;
        _frame = sprite.empty() ? nullptr : findSprite(sprite);
        _looked = true;
        if (!_frame && !sprite.empty()) log().warn("{}: no sprite {}", object().path(), sprite);
    }
    return _frame;
}

Vec2 SpriteRenderer::worldSize() const {
    if (size.x != 0 || size.y != 0) return size;
    const SpriteFrame* f = frame();
    return f ? f->size / kPixelsPerUnit : Vec2{};
}

void SpriteRenderer::drawWorld(DrawContext& context) {
    const SpriteFrame* f = frame();
    if (!f || !context.worldToCanvas || tint.a <= 0) return;
    Vec2 extent = worldSize();
    // The pivot is a fraction of the size: pivot (0.25, 0) and extent (4, 2) give x from -1 to 3
    // and y from 0 to 2. With flipX, x runs from -3 to 1.
    Rect local{-f->pivot.x * extent.x, -f->pivot.y * extent.y, extent.x, extent.y};
    // A flip mirrors the sprite about its pivot, as a negative scale would.
    Affine mirror{flipX ? -1.0f : 1.0f, 0, 0, flipY ? -1.0f : 1.0f, 0, 0};
    Affine toCanvas = *context.worldToCanvas * object().localToWorld() * mirror;
    context.list.sprite(*f, local, toCanvas, tint.withAlpha(tint.a * context.alpha), grey, sliced, 1 / kPixelsPerUnit);
}

} // namespace wg
