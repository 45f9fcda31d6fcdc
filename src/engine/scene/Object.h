#pragma once
// An object of the scene tree: a name, a transform, an active flag, its components and its children.
// The sibling order is also the interface's drawing and hit order. Destruction takes effect at the end of the frame.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wg {

class World;
class RectTransform;

// A 2D affine map: world = m * local.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0; // x' = a x + c y + tx, y' = b x + d y + ty
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine operator*(const Affine& o) const;
    Affine inverse() const;
    static Affine trs(Vec2 t, float degrees, Vec2 s);
};

class Object final : public Tracked {
public:
    Object(World& world, std::string name);
    ~Object() override;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    World& world() const { return *_world; }
    std::string path() const; // names from the scene root down, joined by '/'

    // Hierarchy
    Object* parent() const { return _parent; }
    const std::vector<std::unique_ptr<Object>>& children() const { return _children; }
    size_t childCount() const { return _children.size(); }
    Object* child(size_t i) const { return i < _children.size() ? _children[i].get() : nullptr; }
    Object* find(std::string_view path) const;                      // "A/B/C" below this object
    Object* findDescendant(std::string_view name) const;            // depth-first, the first of that name
    void setParent(Object* parent, bool keepWorldPosition = false); // null: a root of the scene
    size_t siblingIndex() const;
    void setSiblingIndex(size_t index);
    void setAsLastSibling();
    void setAsFirstSibling();
    bool isDescendantOf(const Object* ancestor) const;

    // Activation
    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void setActive(bool active);
    // Counts deactivations: a routine started before the last one belongs to an earlier life.
    uint64_t activationEpoch() const { return _epoch; }

    // Components
    template <typename T, typename... Args> T& addComponent(Args&&... args);
    Component& addComponent(std::unique_ptr<Component> component);
    template <typename T> T* getComponent() const;
    template <typename T> T* getComponentInChildren(bool includeInactive = false) const;
    template <typename T> void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <typename T> T* getComponentInParent() const;
    Component* getComponent(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // Transform (degrees, counter-clockwise; z only orders drawing: smaller is nearer)
    Vec3 localPosition() const { return _localPosition; }
    void setLocalPosition(Vec3 p) { _localPosition = p; }
    void setLocalPosition(Vec2 p) { _localPosition = {p.x, p.y, _localPosition.z}; }
    float localRotation() const { return _localRotation; }
    void setLocalRotation(float degrees) { _localRotation = degrees; }
    Vec2 localScale() const { return _localScale; }
    void setLocalScale(Vec2 s) { _localScale = s; }
    Vec3 position() const;
    void setPosition(Vec3 world);
    void setPosition(Vec2 world) { setPosition(Vec3{world.x, world.y, position().z}); }
    float rotation() const;
    Vec2 lossyScale() const;
    Affine localToWorld() const;
    Affine worldToLocal() const { return localToWorld().inverse(); }

    RectTransform* rect() const { return _rect; }
    void setRect(RectTransform* rect) { _rect = rect; }

    void destroy(); // at the end of the frame
    bool destroyPending() const { return _destroyPending; }
    bool doomed() const { return _destroyPending || (_parent && _parent->doomed()); } // it or an ancestor
    // How many components of the tree pass with this index live on this object and below it, enabled or not.
    uint32_t treePassCount(int pass) const { return _treePassCount[static_cast<size_t>(pass)]; }
    bool persistent() const { return _persistent; }
    void setPersistent(bool persistent) { _persistent = persistent; } // survives scene loads (roots only)

private:
    friend class World;
    friend class Component;
    void activateTree();
    void deactivateTree();
    void runDestroyHooks();
    void enableComponent(Component& c);
    std::vector<std::unique_ptr<Object>>& siblings();
    // Adds (sign 1) or takes away (sign -1) this subtree's tree-pass counts from every ancestor's.
    void shiftAncestorPassCounts(int sign);

    using PassCounts = std::array<uint32_t, kMaxTreePasses>;

    World* _world;
    std::string _name;
    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec3 _localPosition;
    float _localRotation = 0;
    Vec2 _localScale{1, 1};
    RectTransform* _rect = nullptr;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyPending = false;
    bool _persistent = false;
    uint64_t _epoch = 0;
    PassCounts _treePassCount{};
};

// ---- templates ----

const std::string& componentTypeName(const std::type_info& type); // from the registry, or the C++ name

template <typename T, typename... Args> T& Object::addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    addComponent(std::move(component));
    return ref;
}

template <typename T> T* Object::getComponent() const {
    for (auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T> T* Object::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (auto& child : _children)
        if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <typename T> void Object::getComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& child : _children) child->getComponentsInChildren<T>(out, includeInactive);
}

template <typename T> T* Object::getComponentInParent() const {
    for (const Object* o = this; o; o = o->_parent)
        if (T* t = o->getComponent<T>()) return t;
    return nullptr;
}

template <typename T> T* Component::getComponent() const { return _object->getComponent<T>(); }

template <typename T> bool Ref<T>::resolve(Object* target) {
    if constexpr (std::is_same_v<T, Object>) {
        _target = target;
        return target != nullptr;
    } else {
        _target = target ? target->getComponent<T>() : nullptr;
        return static_cast<bool>(_target);
    }
}

} // namespace wg
