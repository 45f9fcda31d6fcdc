/*
 * Keeps a list of the enabled canvases, whatever their world, and picks from it the ones that head
 * an interface tree. onEnable() and onDisable() keep the list current, while roots() filters it by
 * world and isRoot() and sorts the rest on each call, so a changed order or parent needs no
 * bookkeeping.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace wg {

namespace {

std::vector<Canvas*>& live() {
    static std::vector<Canvas*> list;
    return list;
}

// Tree order across the world, so that canvases of one sorting order draw as their objects stand.
bool before(const Object* a, const Object* b) {
    std::vector<const Object*> pa, pb;
    for (const Object* o = a; o; o = o->parent()) pa.insert(pa.begin(), o);
    for (const Object* o = b; o; o = o->parent()) pb.insert(pb.begin(), o);
    size_t i = 0;
    while (i < pa.size() && i < pb.size() && pa[i] == pb[i]) ++i;
    // One path is the start of the other: the ancestor, with the shorter path, comes first.
    if (i == pa.size() || i == pb.size()) return pa.size() < pb.size();
    return pa[i]->siblingIndex() < pb[i]->siblingIndex();
}

} // namespace

void Canvas::describe(Describe& d) { d.field("sortingOrder", _sortingOrder); }

void Canvas::onEnable() {
    live().push_back(this);
    Layout::markDirty();
}

void Canvas::onDisable() { std::erase(live(), this); }

// A RectTransform on an object above is enough to make this canvas a part, even without a Canvas
// there.
bool Canvas::isRoot() const {
    for (const Object* o = object().parent(); o; o = o->parent())
        if (o->rect() || o->getComponent<Canvas>()) return false;
    return true;
}

std::vector<Canvas*> Canvas::roots(const World& world) {
    std::vector<Canvas*> out;
    for (Canvas* c : live())
        if (&c->world() == &world && c->isRoot()) out.push_back(c);
    std::sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        if (a->_sortingOrder != b->_sortingOrder) return a->_sortingOrder < b->_sortingOrder;
        return before(&a->object(), &b->object());
    });
    return out;
}

} // namespace wg
