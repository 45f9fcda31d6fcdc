#pragma once
// Routines are C++20 coroutines that run across frames: `co_await nextFrame()`, `co_await seconds(0.5f)`,
// `co_await until([&] { return done; })`, or `co_await otherRoutine()` to run a nested one to its end.
// The first step runs at once when the routine is started. A routine with an owner ends when its owner is
// deactivated or destroyed, also in the middle of its own step: it never resumes after that.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace wg {

struct RoutineState;

class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;        // shared by the whole nest of routines
        std::coroutine_handle<> continuation; // the routine that awaits this one, if any
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle release() { return std::exchange(_handle, {}); }
    explicit operator bool() const { return static_cast<bool>(_handle); }

    // Awaiting a routine runs it nested, inside the awaiting one's nest; it resumes the awaiter when it ends.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() noexcept {}

private:
    Handle _handle;
};

// What a suspended routine waits for.
enum class WaitKind : uint8_t { NextFrame, Seconds, RealSeconds, Condition };

struct RoutineState {
    uint64_t id = 0;
    std::string tag;
    Routine::Handle root;
    std::coroutine_handle<> leaf; // the innermost routine of the nest: the one to resume
    WaitKind wait = WaitKind::NextFrame;
    double wakeAt = 0;
    int64_t suspendFrame = -1;
    std::function<bool()> condition;
    std::function<bool()> ownerAlive; // empty for routines without owner
    const void* owner = nullptr;      // the component that started it, if any
    bool killed = false;
    bool running = false;
    bool finished = false;
    std::exception_ptr error;
    RoutineState() = default;
    RoutineState(const RoutineState&) = delete;
    ~RoutineState() {
        if (root) root.destroy();
    }
};

namespace routine_detail {
struct WaitAwaiter {
    WaitKind kind;
    double duration = 0;
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};
} // namespace routine_detail

// Waits until the next frame's routine pass.
inline routine_detail::WaitAwaiter nextFrame() { return {WaitKind::NextFrame}; }
// Waits this many seconds of game time (scaled by the play speed; stands still while paused).
inline routine_detail::WaitAwaiter seconds(double duration) { return {WaitKind::Seconds, duration}; }
// Waits this many real seconds, whatever the time scale.
inline routine_detail::WaitAwaiter realSeconds(double duration) { return {WaitKind::RealSeconds, duration}; }
// Waits until the condition holds, tested once a frame (and at once).
inline routine_detail::WaitAwaiter until(std::function<bool()> condition) {
    return {WaitKind::Condition, 0, std::move(condition)};
}

// The one scheduler of all routines: stepped once a frame in the routine pass.
class RoutineScheduler {
public:
    using Id = uint64_t;

    // Starts a routine and runs its first step at once. `ownerAlive` ends it when it turns false.
    Id start(Routine routine, std::string tag = {}, std::function<bool()> ownerAlive = {}, const void* owner = nullptr);
    void stop(Id id);
    void stopTag(const std::string& tag);
    void stopOwned(const void* owner); // every routine that this owner started
    void stopAll();
    bool isRunning(Id id) const;
    size_t count() const;

    void step(); // the frame's routine pass
    ~RoutineScheduler();

private:
    void resume(RoutineState& state);
    bool ready(const RoutineState& state) const;
    bool alive(const RoutineState& state) const;
    std::vector<std::unique_ptr<RoutineState>> _states; // in start order
    Id _nextId = 1;
    bool _stepping = false;
};

RoutineScheduler& routines(); // the scheduler of the running world
void setCurrentRoutineScheduler(RoutineScheduler* scheduler);

} // namespace wg
