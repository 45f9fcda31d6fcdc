/*
 * Keeps a tree in which parents own their children and the world holds the roots, and works out
 * world transforms on demand by walking up the parent links. Reparenting and adding components
 * update the tree-pass counts kept on ancestors, while activation changes run down the subtree and
 * call component hooks. Those hooks may change the tree, so the activation walks use indexes,
 * snapshots and fresh checks.
 */
#include "engine/scene/Object.h"

#include "engine/core/Check.h"
#include "engine/scene/TreePass.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace wg {

Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine Affine::inverse() const {
    float det = a * d - b * c;
    // A zero scale cannot be undone. The all-zero map avoids the division, and setPosition() below
    // such a parent then stores local x and y as 0.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// Scales, then rotates, then translates: with t (10, 0), 90 degrees and s (2, 1), the point (1, 0)
// becomes (2, 0), then (0, 2), then (10, 2).
Affine Affine::trs(Vec2 t, float degrees, Vec2 s) {
    float cs = 1, sn = 0;
    if (degrees != 0) {
        cs = std::cos(degrees * kDegToRad);
        sn = std::sin(degrees * kDegToRad);
    }
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Object::Object(World& world, std::string name) : _world(&world), _name(std::move(name)) {}

Object::~Object() {
    // Children go before this object's own components; the members' reverse declaration order
    // would destroy the components first.
    _children.clear();
    _components.clear();
}

std::string Object::path() const { return _parent ? _parent->path() + "/" + _name : _name; }

// An empty path gives this object, and ".." above a root gives null. "A/../B" needs A to exist.
// Among children of equal name only the first is followed, without going back to try the others.
Object* Object::find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            at = at->_parent;
            continue;
        }
        const Object* next = nullptr;
        for (auto& child : at->_children)
            if (child->_name == part) {
                next = child.get();
                break;
            }
        at = next;
    }
    return const_cast<Object*>(at);
}

Object* Object::findDescendant(std::string_view name) const {
    for (auto& child : _children) {
        if (child->_name == name) return child.get();
        if (Object* found = child->findDescendant(name)) return found;
    }
    return nullptr;
}

// Counts an object as its own descendant, so the check in setParent() also refuses the object
// itself.
bool Object::isDescendantOf(const Object* ancestor) const {
    for (const Object* o = this; o; o = o->_parent)
        if (o == ancestor) return true;
    return false;
}

std::vector<std::unique_ptr<Object>>& Object::siblings() { return _parent ? _parent->_children : _world->rootList(); }

void Object::setParent(Object* parent, bool keepWorldPosition) {
    if (parent == _parent) return;
    WG_CHECK(!parent || !parent->isDescendantOf(this), "an object cannot become a child of its own child: " + _name);
    Vec3 worldPos = position();
    float worldRot = rotation();
    auto& from = siblings();
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
    WG_CHECK(it != from.end(), "object missing from its parent: " + _name);
    std::unique_ptr<Object> self = std::move(*it);
    from.erase(it);
    // Has to run while _parent is still the old parent; the second call adds the same counts along
    // the new chain.
    shiftAncestorPassCounts(-1);
    _parent = parent;
    siblings().push_back(std::move(self));
    shiftAncestorPassCounts(1);
    if (keepWorldPosition) {
        setPosition(worldPos);
        // World rotation 90 under a new parent at 30 gives local 60. Local scale is left alone, so
        // the world scale may change.
        _localRotation = worldRot - (_parent ? _parent->rotation() : 0.0f);
    }
    bool shouldBeActive = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    if (shouldBeActive && !_activeInHierarchy)
        activateTree();
    else if (!shouldBeActive && _activeInHierarchy)
        deactivateTree();
}

void Object::shiftAncestorPassCounts(int sign) {
    for (size_t pass = 0; pass < _treePassCount.size(); ++pass) {
        uint32_t count = _treePassCount[pass];
        if (count == 0) continue;
        for (Object* o = _parent; o; o = o->_parent)
            o->_treePassCount[pass] = sign > 0 ? o->_treePassCount[pass] + count : o->_treePassCount[pass] - count;
    }
}

size_t Object::siblingIndex() const {
    auto& list = const_cast<Object*>(this)->siblings();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void Object::setSiblingIndex(size_t index) {
    auto& list = siblings();
    size_t from = siblingIndex();
    // The index is the final position, counted after removal: moving A to 2 in A, B, C, D gives B,
    // C, A, D. Larger values mean the end.
    index = std::min(index, list.size() - 1);
    if (from == index) return;
    std::unique_ptr<Object> self = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void Object::setAsLastSibling() { setSiblingIndex(siblings().size() - 1); }
void Object::setAsFirstSibling() { setSiblingIndex(0); }

void Object::setActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    // Under an inactive parent only the flag changes; activateTree() reads it when the parent
    // becomes active.
    bool parentActive = !_parent || _parent->_activeInHierarchy;
    if (active && parentActive)
        activateTree();
    else if (!active && _activeInHierarchy)
        deactivateTree();
}

void Object::enableComponent(Component& c) {
    if (!c._awoken) {
        c._awoken = true;
        c.awake();
    }
    // Tested after awake(), which may have disabled the component or deactivated the object.
    if (c._enabled && !c._live && _activeInHierarchy) {
        _world->addLive(c);
        c.onEnable();
    }
}

void Object::activateTree() {
    if (_destroyPending && !_world) return;
    _activeInHierarchy = true;
    // By index: a hook may add components or children.
    for (size_t i = 0; i < _components.size() && _activeInHierarchy; ++i) enableComponent(*_components[i]);
    // Over a snapshot: a child's hooks may move it (a manager that makes itself a persistent root) or its siblings.
    std::vector<Weak<Object>> children;
    children.reserve(_children.size());
    for (auto& child : _children) children.emplace_back(child.get());
    for (auto& weak : children) {
        Object* child = weak.get();
        if (!_activeInHierarchy) break;
        // An earlier hook may have deleted this child, moved it or already activated it, so its
        // state is read again here.
        if (child && child->_parent == this && child->_activeSelf && !child->_activeInHierarchy) child->activateTree();
    }
}

void Object::deactivateTree() {
    // Cleared before the hooks run, so a component added from onDisable() does not go live through
    // enableComponent().
    _activeInHierarchy = false;
    ++_epoch;
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& c = *_components[i];
        if (c._live) {
            _world->removeLive(c);
            c.onDisable();
        }
    }
    std::vector<Weak<Object>> children;
    children.reserve(_children.size());
    for (auto& child : _children) children.emplace_back(child.get());
    for (auto& weak : children)
        if (Object* child = weak.get(); child && child->_parent == this && child->_activeInHierarchy)
            child->deactivateTree();
}

void Object::runDestroyHooks() {
    for (auto& child : _children) child->runDestroyHooks();
    for (auto& c : _components)
        if (c->_awoken) c->onDestroy();
}

Component& Object::addComponent(std::unique_ptr<Component> component) {
    component->_object = this;
    Component& typed = *component;
    component->_typeName = &componentTypeName(typeid(typed));
    Component& ref = *component;
    ref._treePasses = TreePass::passesOf(ref);
    // Each set bit raises one counter here and on every ancestor: a mask of 0b101 raises counters
    // 0 and 2.
    for (int pass = 0; pass < kMaxTreePasses; ++pass)
        if (ref._treePasses & (1u << pass))
            for (Object* o = this; o; o = o->_parent) ++o->_treePassCount[static_cast<size_t>(pass)];
    _components.push_back(std::move(component));
    // The component is already listed, so attached() can find it with getComponent(). On an
    // inactive object awake() waits for activation.
    ref.attached();
    if (_activeInHierarchy) enableComponent(ref);
    return ref;
}

Component* Object::getComponent(std::string_view typeName) const {
    for (auto& c : _components)
        if (c->typeName() == typeName) return c.get();
    return nullptr;
}

Affine Object::localToWorld() const {
    Affine local = Affine::trs(_localPosition.xy(), _localRotation, _localScale);
    return _parent ? _parent->localToWorld() * local : local;
}

Vec3 Object::position() const {
    Vec2 p = _parent ? _parent->localToWorld().apply(_localPosition.xy()) : _localPosition.xy();
    // z is a plain sum up the chain, untouched by rotation and scale: local 3 under a parent at 2
    // gives 5.
    float z = _localPosition.z + (_parent ? _parent->position().z : 0.0f);
    return {p.x, p.y, z};
}

void Object::setPosition(Vec3 world) {
    Vec2 local = _parent ? _parent->worldToLocal().apply(world.xy()) : world.xy();
    float z = world.z - (_parent ? _parent->position().z : 0.0f);
    _localPosition = {local.x, local.y, z};
}

float Object::rotation() const { return _localRotation + (_parent ? _parent->rotation() : 0.0f); }

Vec2 Object::lossyScale() const { return _parent ? _parent->lossyScale() * _localScale : _localScale; }

void Object::destroy() {
    if (_destroyPending) return;
    _destroyPending = true;
    _world->queueDestroy(*this);
}

} // namespace wg
