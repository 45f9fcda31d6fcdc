#pragma once
// The view of the world: an orthographic camera centred on its object, seeing `halfHeight` world units above and
// below the centre across the 16:9 canvas. Moving its object moves the view (the town is the same view further
// left). The first live camera is the main one, which the world pass draws through.
#include "engine/render/Draw.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace wg {

constexpr float kCameraHalfHeight = 7;
// Canvas pixels per world unit at the usual view: a sprite's canvas size is also its size in the world.
constexpr float kPixelsPerUnit = kCanvasHeight / (2 * kCameraHalfHeight);

class Camera final : public Component {
public:
    float halfHeight = kCameraHalfHeight;

    ~Camera() override;
    void describe(Describe& d) override;

    static constexpr float aspect() { return kCanvasWidth / kCanvasHeight; }
    float halfWidth() const { return halfHeight * aspect(); }
    Vec2 center() const;

    Affine worldToCanvas() const;
    Vec2 worldToCanvas(Vec2 world) const { return worldToCanvas().apply(world); }
    Vec2 canvasToWorld(Vec2 canvas) const { return worldToCanvas().inverse().apply(canvas); }

    // The first camera that became live and still is; null when there is none.
    static Camera* main();

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace wg
