#pragma once
// Small helpers for walking interface trees: the live components of an object that implement an interface, and the
// nearest such component from an object upwards (where pointer events bubble to).
#include "engine/scene/Object.h"

namespace wg {

template <typename I> I* liveComponent(const Object& object) {
    for (auto& c : object.components())
        if (c->isActiveAndEnabled())
            if (auto* found = dynamic_cast<I*>(c.get())) return found;
    return nullptr;
}

template <typename I, typename Fn> void forEachLive(const Object& object, Fn&& fn) {
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component* c = object.components()[i].get();
        if (c->isActiveAndEnabled())
            if (auto* found = dynamic_cast<I*>(c)) fn(*found, *c);
    }
}

// The component, from `from` upwards, that takes events of interface I; null when none does.
template <typename I> Component* nearestHandler(Object* from) {
    for (Object* o = from; o; o = o->parent())
        for (auto& c : o->components())
            if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return c.get();
    return nullptr;
}

} // namespace wg
