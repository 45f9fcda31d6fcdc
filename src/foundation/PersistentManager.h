#pragma once
// The instance accessor of the persistent managers (screen manager, popup stack, sprite library, sound, touch,
// advertising): one instance for the process, found or made on first use, that survives scene loads.
//
//     class MGLayer final : public PersistentManager<MGLayer> { ... };
//     MGLayer::instance().TopLayerClose();
//
// A manager made from a template (its object carries more than the component) names it:
//     static constexpr const char* kInstanceTemplate = "managers/MGSound";
#include "engine/core/Check.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <string>

template <class T> class PersistentManager : public wg::Component {
public:
    // The registered instance; else the first one among the active objects of the world; else a new one, on a
    // new object of its own (or an instance of its template).
    static T& instance() {
        if (T* registered = _instance.get()) return *registered;
        if (T* found = findLoaded()) {
            _instance = found;
            return *found;
        }
        T& made = make();
        _instance = &made; // also when the new object's creation hook has not run yet
        return made;
    }
    static bool exists() { return static_cast<bool>(_instance); }

protected:
    void awake() override { claimInstance(); }

    // Call first in an overriding creation hook: registers the first instance and keeps its object across scene
    // loads; false for a later instance, which destroys its own object (the hook should stop there).
    bool claimInstance() {
        T* self = static_cast<T*>(this);
        if (_instance && _instance.get() != self) {
            object().destroy();
            return false;
        }
        _instance = self;
        // Only roots survive scene loads; a manager placed inside a scene's tree leaves it.
        if (object().parent()) object().setParent(nullptr, true);
        object().setPersistent(true);
        return true;
    }

private:
    static T* findLoaded() {
        for (const auto& root : wg::World::current().roots())
            if (T* found = root->getComponentInChildren<T>()) return found;
        return nullptr;
    }
    static T& make() {
        if constexpr (requires { T::kInstanceTemplate; }) {
            wg::Object& made = wg::Templates::instantiate(T::kInstanceTemplate);
            T* component = made.getComponentInChildren<T>(true);
            WG_CHECK(component, std::string("template ") + T::kInstanceTemplate + " carries no manager of its kind");
            return *component;
        } else {
            wg::Object& made = wg::World::current().createObject(wg::componentTypeName(typeid(T)));
            return made.addComponent<T>();
        }
    }
    static inline wg::Weak<T> _instance;
};
