/*
 * Switches components on and off, and ties the routines they start to their object's activation.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace wg {

World& Component::world() const { return _object->world(); }

void Component::setEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Without an object only the flag is kept.
    if (!_object) return;
    if (enabled && _object->activeInHierarchy()) {
        _object->enableComponent(*this);
    } else if (!enabled && _live) {
        // Leaves the live list before the hook runs; a component that was not live gets no
        // onDisable.
        _object->world().removeLive(*this);
        onDisable();
    }
}

RoutineScheduler::Id Component::startRoutine(Routine routine, std::string tag) {
    if (!_object->activeInHierarchy()) return 0; // an inactive object runs no routines
    Weak<Object> owner(_object);
    Weak<Component> self(this);
    // A changed epoch ends the routine even if the object was switched off and is active again by
    // the next check. The weak handles cover destruction.
    uint64_t epoch = _object->activationEpoch();
    auto alive = [owner, self, epoch] {
        Object* o = owner.get();
        return o && self && o->activeInHierarchy() && o->activationEpoch() == epoch && !o->doomed();
    };
    return world().scheduler().start(std::move(routine), std::move(tag), std::move(alive), this);
}

void Component::stopRoutine(RoutineScheduler::Id id) { world().scheduler().stop(id); }

void Component::stopRoutines(const std::string& tag) { world().scheduler().stopTag(tag); }

void Component::stopAllRoutines() { world().scheduler().stopOwned(this); }

} // namespace wg
