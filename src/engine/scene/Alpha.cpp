/*
 * Finds the first component, in the object's own order, that a dynamic_cast shows to implement the
 * wanted interface.
 */
#include "engine/scene/Alpha.h"

#include "engine/scene/Object.h"

namespace wg {

namespace {
template <typename I> I* findInterface(const Object& object, Component** component) {
    for (auto& c : object.components())
        if (auto* found = dynamic_cast<I*>(c.get())) {
            if (component) *component = c.get();
            return found;
        }
    // `*component` is left untouched here, so callers must test the result before reading it.
    return nullptr;
}
} // namespace

IAlpha* findAlpha(const Object& object, Component** component) { return findInterface<IAlpha>(object, component); }
IColor* findColor(const Object& object, Component** component) { return findInterface<IColor>(object, component); }

} // namespace wg
