#pragma once
// The base of all behaviour: a component lives on an object and is called by the frame loop.
// Its creation hook runs when its object first becomes active (at once on instancing, if the template is active),
// then its enable hook; its first-frame hook runs before its first frame step.
#include "engine/core/Handle.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Routine.h"

#include <string>
#include <string_view>

namespace wg {

class Object;
class World;

// The most passes that visit components of one kind in tree order (see TreePass.h).
constexpr int kMaxTreePasses = 8;

class Component : public Tracked {
public:
    Component() = default;
    ~Component() override = default;

    Object& object() const { return *_object; }
    World& world() const;
    const std::string& typeName() const { return *_typeName; }

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return _live; }
    // The tree passes this component belongs to, one bit for each pass's index.
    uint8_t treePasses() const { return _treePasses; }

    // Fields and actions, for templates and bindings.
    virtual void describe(Describe&) {}

    // Routines owned by this component's object: they end when it is deactivated or destroyed.
    RoutineScheduler::Id startRoutine(Routine routine, std::string tag = {});
    void stopRoutine(RoutineScheduler::Id id);
    void stopRoutines(const std::string& tag);
    void stopAllRoutines(); // every routine that this component started

    template <typename T> T* getComponent() const;

protected:
    // When it is added to its object, before any other hook (also on an inactive object).
    virtual void attached() {}
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

public:
    // Application events, sent to every live component.
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}

private:
    friend class Object;
    friend class World;
    Object* _object = nullptr;
    const std::string* _typeName = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false; // enabled and its object active: the frame loop calls it
    uint8_t _treePasses = 0;
    size_t _liveIndex = 0;
};

} // namespace wg
