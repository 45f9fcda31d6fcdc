#pragma once
// The running world: the scene's root objects, the persistent ones, and the frame loop that calls them.
// A frame, in order: input and pointer events; fixed-rate steps; frame steps; skeletons and tweens; routines;
// late steps; destruction and scene loads; the save commit; drawing.
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace wg {

// The places in the frame where engine systems (input, animation, tweens, saving, drawing) run.
enum class Phase { Input, Animate, Commit, Draw };

// A scene load in progress, for screens that wait for it.
struct SceneLoad {
    std::string name;
    bool done = false;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    static World& current(); // the world whose frame runs; tests make their own

    // A new object under `parent` (null: a scene root). One made inactive runs no hooks until activated.
    Object& createObject(std::string name, Object* parent = nullptr, bool active = true);
    const std::vector<std::unique_ptr<Object>>& roots() const { return _roots; }
    Object* find(std::string_view path) const; // "Root/Child" from the scene roots

    void addSystem(Phase phase, std::function<void()> step);

    // Runs one frame of `unscaledSeconds` of real time.
    void frame(float unscaledSeconds);

    // Replaces every object that is not persistent with the scene's, at the end of this frame.
    std::shared_ptr<SceneLoad> loadScene(const std::string& name);
    void setSceneBuilder(std::function<void(World&, const std::string&)> builder) {
        _sceneBuilder = std::move(builder);
    }
    const std::string& sceneName() const { return _sceneName; }

    void sendPause(bool paused);
    void sendFocus(bool focused);
    void sendQuit();

    RoutineScheduler& scheduler() { return _scheduler; }
    // Destroys everything at once, with its hooks (at shutdown).
    void clear();

private:
    friend class Object;
    friend class Component;
    void addLive(Component& c);
    void removeLive(Component& c);
    void queueDestroy(Object& o);
    void runComponents(void (Component::*hook)(), bool startFirst);
    void runSystems(Phase phase);
    void fixedSteps();
    void endOfFrame();
    void destroyNow(Object& o);
    std::vector<std::unique_ptr<Object>>& rootList() { return _roots; }

    std::vector<std::unique_ptr<Object>> _roots;
    std::vector<Component*> _live; // in the order they became live; null where one left
    size_t _liveHoles = 0;
    std::vector<Weak<Object>> _pendingDestroy;
    std::vector<std::pair<Phase, std::function<void()>>> _systems;
    std::vector<std::shared_ptr<SceneLoad>> _pendingLoads;
    std::function<void(World&, const std::string&)> _sceneBuilder;
    std::string _sceneName;
    RoutineScheduler _scheduler;
    double _fixedAccumulator = 0;
    World* _previous = nullptr;
};

} // namespace wg
