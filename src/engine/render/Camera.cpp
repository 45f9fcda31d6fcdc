/*
 * Keeps the enabled cameras in a shared list, in the order they were enabled, so that the front
 * one is the main view, and derives the canvas map from a camera's object.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

namespace wg {

namespace {

std::vector<Camera*>& liveCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

void forget(Camera* camera) { std::erase(liveCameras(), camera); }

} // namespace

Camera::~Camera() { forget(this); }

void Camera::describe(Describe& d) { d.field("halfHeight", halfHeight); }

Vec2 Camera::center() const { return object().position().xy(); }

Affine Camera::worldToCanvas() const {
    float scale = kCanvasHeight / (2 * halfHeight);
    Vec2 c = center();
    // The centre lands on (640, 360); halfHeight 7 gives 720 / 14, about 51.4 pixels per unit.
    return {scale, 0, 0, scale, kCanvasWidth / 2 - c.x * scale, kCanvasHeight / 2 - c.y * scale};
}

Camera* Camera::main() {
    auto& cameras = liveCameras();
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::onEnable() { liveCameras().push_back(this); }

void Camera::onDisable() { forget(this); }

} // namespace wg
