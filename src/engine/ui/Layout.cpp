/*
 * Runs the layout pass over a world's canvases and decides when one can be skipped, from a global
 * state of dirty flag, frame and world. Within a pass, groups ask for their children's sizes
 * through the pass, which remembers each answer. The tree is then walked from the root down, so a
 * parent has placed its children before they arrange their own.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITree.h"

namespace wg {

namespace {

struct LayoutState {
    bool dirty = true;
    bool running = false;
    int64_t frame = -1;
    const World* world = nullptr;
};
LayoutState gState;

} // namespace

LayoutSizes LayoutPass::sizesOf(Object& object) {
    if (auto it = _measured.find(&object); it != _measured.end()) return it->second;
    LayoutSizes sizes;
    // A group wins over a source: an image that also has a layout group is sized by its children,
    // not its sprite.
    if (auto* group = liveComponent<ILayoutGroup>(object))
        sizes = group->measure(*this);
    else if (auto* source = liveComponent<ILayoutSource>(object))
        sizes = source->layoutSizes();
    if (auto* element = liveComponent<LayoutElement>(object)) element->applyTo(sizes);
    // Measuring a group adds its children to this map, so the entry is looked up afresh instead of
    // through an earlier iterator.
    _measured[&object] = sizes;
    return sizes;
}

LayoutSizes LayoutPass::childSizes(RectTransform& child, bool controlWidth, bool controlHeight) {
    LayoutSizes sizes = sizesOf(child.object());
    Vec2 current = child.size();
    if (!controlWidth) sizes.min.x = sizes.preferred.x = current.x, sizes.flexible.x = 0;
    if (!controlHeight) sizes.min.y = sizes.preferred.y = current.y, sizes.flexible.y = 0;
    return sizes;
}

std::vector<RectTransform*> LayoutPass::children(const Object& parent) {
    std::vector<RectTransform*> out;
    for (auto& child : parent.children()) {
        if (!child->activeInHierarchy() || !child->rect()) continue;
        auto* element = liveComponent<LayoutElement>(*child);
        if (element && element->ignoreLayout()) continue;
        out.push_back(child->rect());
    }
    return out;
}

void LayoutPass::layoutTree(Object& object) {
    if (!object.activeInHierarchy()) return;
    // The object's own size must be settled before its group shares that size out among the
    // children.
    if (auto* self = liveComponent<ILayoutSelf>(object)) self->fit(*this);
    if (auto* group = liveComponent<ILayoutGroup>(object)) group->arrange(*this);
    for (size_t i = 0; i < object.childCount(); ++i) layoutTree(*object.child(i));
}

void Layout::markDirty() {
    if (!gState.running) gState.dirty = true;
}

void Layout::run(World& world) {
    if (!gState.dirty && gState.frame == Time::frameCount() && gState.world == &world) return;
    runNow(world);
}

void Layout::runNow(World& world) {
    // What the pass itself moves does not call for another pass.
    struct Running {
        // Tied to scope, so that an exception thrown during the pass cannot leave markDirty
        // switched off.
        Running() { gState.running = true; }
        ~Running() { gState.running = false; }
    } running;
    LayoutPass pass;
    for (Canvas* canvas : Canvas::roots(world)) pass.layoutTree(canvas->object());
    gState.dirty = false;
    gState.frame = Time::frameCount();
    gState.world = &world;
}

} // namespace wg
