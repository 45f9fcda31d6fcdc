/*
 * Owns the object tree and a flat list of live components, and drives both one frame at a time.
 * Hooks may create, activate or destroy while a pass runs, so the live list only grows at its end
 * or gets null slots until endOfFrame(). There, after the last component pass, queued destruction,
 * scene swaps and compaction take place. Worlds nest: a new one becomes current and gives way to
 * the previous one when destroyed, so they must end in reverse order of creation.
 */
#include "engine/scene/World.h"

#include "engine/core/Check.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace wg {

namespace {
World* gCurrentWorld = nullptr;
constexpr int kMaxFixedStepsPerFrame = 5; // a long frame catches up this far, no further
} // namespace

World::World() : _previous(gCurrentWorld) {
    gCurrentWorld = this;
    setCurrentRoutineScheduler(&_scheduler);
}

// Objects go first, while this world and its scheduler are still the current ones, so destroy
// hooks can still use World::current().
World::~World() {
    clear();
    _scheduler.stopAll();
    gCurrentWorld = _previous;
    setCurrentRoutineScheduler(_previous ? &_previous->_scheduler : nullptr);
}

World& World::current() {
    WG_CHECK(gCurrentWorld, "no world is running");
    return *gCurrentWorld;
}

// The object is in its owner's list before activateTree() runs, so activation already sees it in
// place. Under an inactive parent it keeps its own active flag but is not activated yet.
Object& World::createObject(std::string name, Object* parent, bool active) {
    auto made = std::make_unique<Object>(*this, std::move(name));
    Object& ref = *made;
    ref._activeSelf = active;
    if (parent) {
        ref._parent = parent;
        parent->_children.push_back(std::move(made));
        if (active && parent->_activeInHierarchy) ref.activateTree();
    } else {
        _roots.push_back(std::move(made));
        if (active) ref.activateTree();
    }
    return ref;
}

// "A/B/C" looks for a root named "A" and hands "B/C" to it. The first root with that name decides:
// a later namesake is not tried.
Object* World::find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& root : _roots)
        if (root->name() == head)
            return slash == std::string_view::npos ? root.get() : root->find(path.substr(slash + 1));
    return nullptr;
}

void World::addSystem(Phase phase, std::function<void()> step) { _systems.emplace_back(phase, std::move(step)); }

void World::addLive(Component& c) {
    c._live = true;
    c._liveIndex = _live.size();
    _live.push_back(&c);
}

// The slot is nulled, not erased, so a pass in progress keeps its indexes. A second call does
// nothing.
void World::removeLive(Component& c) {
    if (!c._live) return;
    c._live = false;
    _live[c._liveIndex] = nullptr;
    ++_liveHoles;
}

void World::queueDestroy(Object& o) { _pendingDestroy.emplace_back(&o); }

// Goes by index because a hook may append to the list and move its storage. A component whose
// start() takes it out of the live list does not get the hook.
void World::runComponents(void (Component::*hook)(), bool startFirst) {
    size_t count = _live.size(); // components that become live during the pass wait for the next
    for (size_t i = 0; i < count; ++i) {
        Component* c = _live[i];
        if (!c) continue;
        if (startFirst && !c->_started) {
            c->_started = true;
            c->start();
            if (!c->_live) continue;
        }
        (c->*hook)();
    }
}

void World::runSystems(Phase phase) {
    for (auto& [at, step] : _systems)
        if (at == phase) step();
}

// Time worth 2.5 steps runs two and carries half a step over; time worth 7 runs five and drops the
// rest, so slow frames cannot pile up debt.
void World::fixedSteps() {
    _fixedAccumulator += Time::delta();
    int steps = 0;
    Time::setInFixedStep(true);
    while (_fixedAccumulator >= Time::kFixedStep && steps < kMaxFixedStepsPerFrame) {
        _fixedAccumulator -= Time::kFixedStep;
        ++steps;
        runComponents(&Component::fixedUpdate, true);
    }
    Time::setInFixedStep(false);
    if (steps == kMaxFixedStepsPerFrame) _fixedAccumulator = 0;
}

void World::frame(float unscaledSeconds) {
    Time::beginFrame(unscaledSeconds);
    runSystems(Phase::Input);
    fixedSteps();
    runComponents(&Component::update, true);
    runSystems(Phase::Animate);
    _scheduler.step();
    runComponents(&Component::lateUpdate, false);
    endOfFrame();
    runSystems(Phase::Commit);
    runSystems(Phase::Draw);
}

// The list is searched after the hooks, which may have changed it. The object leaves the list
// before it is freed at the end of the block.
void World::destroyNow(Object& o) {
    if (o._activeInHierarchy) o.deactivateTree();
    o.runDestroyHooks();
    auto& list = o.siblings();
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &o; });
    if (it != list.end()) {
        std::unique_ptr<Object> doomed = std::move(*it);
        list.erase(it);
        doomed->shiftAncestorPassCounts(-1);
    }
}

void World::endOfFrame() {
    // Destruction may queue more (a hook destroying another object): run until none is left.
    while (!_pendingDestroy.empty()) {
        auto batch = std::move(_pendingDestroy);
        _pendingDestroy.clear();
        for (auto& weak : batch)
            if (Object* o = weak.get()) destroyNow(*o);
    }
    if (!_pendingLoads.empty()) {
        auto loads = std::move(_pendingLoads);
        _pendingLoads.clear();
        // The last request wins: asking for "A" then "B" in one frame builds only "B", yet both
        // handles become done.
        const std::string& name = loads.back()->name;
        for (size_t i = 0; i < _roots.size();) {
            if (_roots[i]->_persistent)
                ++i;
            else
                destroyNow(*_roots[i]);
        }
        _sceneName = name;
        if (_sceneBuilder) _sceneBuilder(*this, name);
        for (auto& load : loads) load->done = true;
    }
    // With 100 slots, 25 holes are left alone and 26 trigger compaction. The order is kept, but
    // each stored index must be rewritten or removeLive() would null the wrong slot.
    if (_liveHoles > _live.size() / 4) {
        std::erase(_live, nullptr);
        for (size_t i = 0; i < _live.size(); ++i) _live[i]->_liveIndex = i;
        _liveHoles = 0;
    }
}

std::shared_ptr<SceneLoad> World::loadScene(const std::string& name) {
    auto load = std::make_shared<SceneLoad>(SceneLoad{name, false});
    _pendingLoads.push_back(load);
    return load;
}

// The size is read anew each turn, so components that become live during the call are told too.
void World::sendPause(bool paused) {
    for (size_t i = 0; i < _live.size(); ++i)
        if (_live[i]) _live[i]->onApplicationPause(paused);
}

void World::sendFocus(bool focused) {
    for (size_t i = 0; i < _live.size(); ++i)
        if (_live[i]) _live[i]->onApplicationFocus(focused);
}

void World::sendQuit() {
    for (size_t i = 0; i < _live.size(); ++i)
        if (_live[i]) _live[i]->onApplicationQuit();
}

void World::clear() {
    while (!_roots.empty()) destroyNow(*_roots.back());
    _pendingDestroy.clear();
    std::erase(_live, nullptr);
    _liveHoles = 0;
}

} // namespace wg
