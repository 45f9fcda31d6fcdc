/*
 * Runs coroutines across frames by keeping one heap-allocated state per started routine, shared by
 * the routines nested in it. Awaiting records in that state what to wait for and which coroutine
 * is innermost; step() then resumes that one once its wait is over. Stopping only marks a state as
 * killed, and a sweep later destroys it with its coroutine frame, but not while that frame is
 * running or a pass is walking the list.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Check.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace wg {

namespace {
RoutineScheduler* gCurrent = nullptr;
}

RoutineScheduler& routines() {
    static RoutineScheduler fallback;
    return gCurrent ? *gCurrent : fallback;
}

void setCurrentRoutineScheduler(RoutineScheduler* scheduler) { gCurrent = scheduler; }

std::coroutine_handle<>
Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    promise_type& promise = h.promise();
    // A nested routine hands control straight back to its awaiter, within the same step. A root
    // has no awaiter, so it is marked finished and control returns to resume().
    if (promise.continuation) {
        promise.state->leaf = promise.continuation;
        return promise.continuation;
    }
    if (promise.state) promise.state->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    // Kept in the state until resume() rethrows it to the scheduler's caller. Without a state the
    // exception goes straight to whoever resumed the coroutine.
    if (state)
        state->error = std::current_exception();
    else
        throw;
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(o._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
    RoutineState* state = awaiting.promise().state;
    // The nested routine joins the awaiter's state and becomes its leaf. Returning its handle
    // starts it at once, without waiting for a frame.
    _handle.promise().state = state;
    _handle.promise().continuation = awaiting;
    if (state) state->leaf = _handle;
    return _handle;
}

bool routine_detail::WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
    RoutineState* state = h.promise().state;
    if (!state) return true;
    bool alive = !state->killed && (!state->ownerAlive || state->ownerAlive());
    // The condition is not called once the owner is gone, as it may use the owner's data.
    if (kind == WaitKind::Condition && alive && condition && condition()) return false; // holds already: go on
    state->leaf = h;
    state->wait = kind;
    state->suspendFrame = Time::frameCount();
    state->condition = std::move(condition);
    // The deadline is fixed here: seconds(0.5) at time 2.0 wakes at 2.5. A zero duration still
    // waits for a later frame, because ready() checks suspendFrame first.
    if (kind == WaitKind::Seconds) state->wakeAt = Time::time() + duration;
    if (kind == WaitKind::RealSeconds) state->wakeAt = Time::unscaledTime() + duration;
    return true;
}

RoutineScheduler::~RoutineScheduler() { stopAll(); }

RoutineScheduler::Id RoutineScheduler::start(Routine routine, std::string tag, std::function<bool()> ownerAlive,
                                             const void* owner) {
    // Ids count up from 1, so 0 can stand for nothing started.
    if (!routine) return 0;
    auto state = std::make_unique<RoutineState>();
    state->id = _nextId++;
    state->tag = std::move(tag);
    state->ownerAlive = std::move(ownerAlive);
    state->owner = owner;
    state->root = routine.release();
    state->root.promise().state = state.get();
    state->leaf = state->root;
    RoutineState& ref = *state;
    // Listed before the first step, so that step can already stop its own routine. The reference
    // stays valid if the vector grows, since the state lives on the heap.
    _states.push_back(std::move(state));
    if (alive(ref))
        resume(ref);
    else
        ref.killed = true;
    Id id = ref.id;
    if (ref.finished || ref.killed) {
        // During a pass nothing is erased, as that would shift the indexes step() is using; its
        // closing sweep does it.
        if (!_stepping) std::erase_if(_states, [&](const auto& s) { return s->id == id && !s->running; });
    }
    return id;
}

bool RoutineScheduler::alive(const RoutineState& state) const {
    return !state.killed && (!state.ownerAlive || state.ownerAlive());
}

bool RoutineScheduler::ready(const RoutineState& state) const {
    if (Time::frameCount() <= state.suspendFrame) return false;
    switch (state.wait) {
    case WaitKind::NextFrame:
        return true;
    case WaitKind::Seconds:
        return Time::time() >= state.wakeAt;
    case WaitKind::RealSeconds:
        return Time::unscaledTime() >= state.wakeAt;
    case WaitKind::Condition:
        return !state.condition || state.condition();
    }
    return true;
}

void RoutineScheduler::resume(RoutineState& state) {
    // Marks the coroutine as executing, so a stop call from inside it cannot destroy the frame
    // under its own feet.
    state.running = true;
    state.condition = nullptr;
    state.leaf.resume();
    state.running = false;
    if (state.error) {
        std::exception_ptr error = std::exchange(state.error, nullptr);
        state.killed = true;
        std::rethrow_exception(error);
    }
    // The step may have ended its own owner, so this is checked before any later resume.
    if (!alive(state)) state.killed = true;
}

void RoutineScheduler::step() {
    _stepping = true;
    size_t count = _states.size(); // routines started during the pass wait for the next one
    try {
        for (size_t i = 0; i < count; ++i) {
            RoutineState& state = *_states[i];
            if (state.finished) continue;
            if (!alive(state)) {
                state.killed = true;
                continue;
            }
            if (ready(state)) resume(state);
        }
    } catch (...) {
        // Without this reset, later stop calls would no longer erase anything. Routines after the
        // failing one wait for the next step().
        _stepping = false;
        std::erase_if(_states, [](const auto& s) { return (s->finished || s->killed) && !s->running; });
        throw;
    }
    _stepping = false;
    std::erase_if(_states, [](const auto& s) { return (s->finished || s->killed) && !s->running; });
}

void RoutineScheduler::stop(Id id) {
    for (auto& state : _states)
        if (state->id == id) state->killed = true;
    if (!_stepping) std::erase_if(_states, [](const auto& s) { return s->killed && !s->running; });
}

void RoutineScheduler::stopTag(const std::string& tag) {
    for (auto& state : _states)
        if (state->tag == tag) state->killed = true;
    if (!_stepping) std::erase_if(_states, [](const auto& s) { return s->killed && !s->running; });
}

void RoutineScheduler::stopOwned(const void* owner) {
    // A null owner matches nothing; otherwise it would stop all routines started without one.
    for (auto& state : _states)
        if (owner && state->owner == owner) state->killed = true;
    if (!_stepping) std::erase_if(_states, [](const auto& s) { return s->killed && !s->running; });
}

void RoutineScheduler::stopAll() {
    for (auto& state : _states) state->killed = true;
    if (!_stepping) std::erase_if(_states, [](const auto& s) { return !s->running; });
}

bool RoutineScheduler::isRunning(Id id) const {
    // Ended states can stay listed until a sweep, so being in the list is not enough.
    return std::any_of(_states.begin(), _states.end(),
                       [&](const auto& s) { return s->id == id && !s->finished && !s->killed; });
}

size_t RoutineScheduler::count() const {
    return static_cast<size_t>(
        std::count_if(_states.begin(), _states.end(), [](const auto& s) { return !s->finished && !s->killed; }));
}

} // namespace wg
