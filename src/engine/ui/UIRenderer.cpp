/*
 * Runs the layout, then walks each root canvas depth first, so that a parent draws before its
 * children and later siblings draw over earlier ones.
 */
#include "engine/ui/UIRenderer.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Drawable.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UITree.h"

namespace wg {

namespace {

void drawTree(Object& object, DrawList& list, float alpha) {
    if (!object.activeInHierarchy()) return;
    // alpha is this call's own copy, so siblings are unaffected: a 0.5 group inside a 0.5 group
    // draws at 0.25.
    forEachLive<CanvasGroup>(object, [&](CanvasGroup& group, Component&) { alpha *= group.alpha(); });
    if (alpha <= 0) return;
    DrawContext context{list, nullptr, alpha};
    forEachLive<UIDrawable>(object, [&](UIDrawable& drawable, Component&) { drawable.drawUI(context); });
    RectMask* mask = liveComponent<RectMask>(object);
    // Pushed after the object's own drawables, so the mask clips its children only.
    if (mask) list.pushClip(mask->clipRect());
    for (size_t i = 0; i < object.childCount(); ++i) drawTree(*object.child(i), list, alpha);
    if (mask) list.popClip();
}

} // namespace

void UIRenderer::draw(World& world, DrawList& list) {
    // Always, not only when dirty: a text that changed its words this frame may have changed its size.
    Layout::runNow(world);
    for (Canvas* canvas : Canvas::roots(world)) drawTree(canvas->object(), list, 1);
}

} // namespace wg

namespace wg {

void UIRenderer::install(RenderSystem& renderSystem, World& world) {
    // The pass holds the world by reference, so the world must outlive it.
    renderSystem.setInterfacePass([&world](DrawList& list) { draw(world, list); });
}

} // namespace wg
