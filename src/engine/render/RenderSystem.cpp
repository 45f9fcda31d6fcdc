/*
 * Builds each frame's draw list and hands it to the renderer. The world pass walks the object tree
 * into a flat list of items, sorts it and lets each item draw through the main camera; the
 * interface pass then appends to the same list, so it lies on top.
 */
#include "engine/render/RenderSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/TreePass.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace wg {

namespace {
bool isWorldDrawable(Component& c) { return dynamic_cast<WorldDrawable*>(&c) != nullptr; }
const TreePass gWorldDrawables(&isWorldDrawable);
} // namespace

RenderSystem::RenderSystem(World& world, Renderer& renderer) : _world(world), _renderer(renderer) {}

void RenderSystem::requestScreenshot(std::filesystem::path path, ScreenshotDone done) {
    // A second request before the next drawn frame replaces the first, callback included.
    _screenshotPath = std::move(path);
    _screenshotDone = std::move(done);
}

int RenderSystem::drawCalls() const { return _renderer.drawCalls(); }

void RenderSystem::draw() {
    if (_renderer.headless() && !screenshotPending()) return;
    drawFrame();
}

void RenderSystem::drawFrame() {
    // Read before the passes run, so a first request made by one of them waits for the next frame.
    bool shoot = screenshotPending();
    _list.clear();
    drawWorld(_list);
    if (_interfacePass) _interfacePass(_list);
    _renderer.beginFrame(kSky);
    _renderer.submit(_list);
    if (shoot) {
        bool saved = _renderer.saveScreenshot(_screenshotPath);
        // Path and callback are taken out before the call, so that done can ask for another
        // screenshot without losing it.
        _screenshotPath.clear();
        if (auto done = std::move(_screenshotDone)) done(saved);
    }
    _renderer.present();
}

// Interface objects (those with a RectTransform) and everything below them belong to the interface pass.
void RenderSystem::collect(const Object& object, float parentZ) {
    // Returning here leaves out the whole subtree, not just this object.
    if (!object.activeInHierarchy() || object.rect() || !gWorldDrawables.holds(object)) return;
    // Depth adds up along the tree: a child at -0.5 under a parent at 2 sorts at 1.5, in front of
    // it.
    float z = parentZ + object.localPosition().z;
    for (const auto& component : object.components()) {
        if (!gWorldDrawables.has(*component) || !component->isActiveAndEnabled()) continue;
        if (auto* drawable = dynamic_cast<WorldDrawable*>(component.get()))
            _items.push_back({drawable, z, drawable->sortingOrder(), _items.size()});
    }
    for (const auto& child : object.children()) collect(*child, z);
}

void RenderSystem::drawWorld(DrawList& list) {
    Camera* camera = Camera::main();
    if (!camera) return;
    _items.clear();
    for (const auto& root : _world.roots()) collect(*root, 0);
    // Farther first; then by sorting order; then in tree order.
    std::sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
        if (a.z != b.z) return a.z > b.z;
        if (a.order != b.order) return a.order < b.order;
        // treeIndex is unique, so equal items keep a fixed order although std::sort isn't stable.
        return a.treeIndex < b.treeIndex;
    });
    Affine worldToCanvas = camera->worldToCanvas();
    DrawContext context{list, &worldToCanvas};
    for (const Item& item : _items) item.drawable->drawWorld(context);
}

} // namespace wg
