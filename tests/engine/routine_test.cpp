// Routines: the first step runs at once; waits follow game time; a routine ends with its owner's activation,
// also when the owner is switched off or destroyed inside the routine's own step.
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace wg {
namespace {

struct Runner : Component {};

struct RoutineTest : ::testing::Test {
    RoutineTest() { Time::reset(); }
    World world;
    Object& owner = world.createObject("owner");
    Runner& runner = owner.addComponent<Runner>();
    void frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) world.frame(dt);
    }
};

Routine counter(int& steps) {
    for (;;) {
        ++steps;
        co_await nextFrame();
    }
}

TEST_F(RoutineTest, FirstStepRunsAtOnceThenOnceAFrame) {
    int steps = 0;
    runner.startRoutine(counter(steps));
    EXPECT_EQ(steps, 1);
    frames(3);
    EXPECT_EQ(steps, 4);
}

Routine waiter(std::vector<double>& at, double wait) {
    co_await seconds(wait);
    at.push_back(Time::time());
    co_await realSeconds(wait);
    at.push_back(Time::unscaledTime());
}

TEST_F(RoutineTest, SecondsFollowTheTimeScaleAndRealSecondsDoNot) {
    std::vector<double> at;
    Time::setTimeScale(0.5f);
    runner.startRoutine(waiter(at, 0.3));
    frames(5); // 0.25 s of game time: not yet
    EXPECT_TRUE(at.empty());
    frames(1);
    ASSERT_EQ(at.size(), 1u);
    frames(3);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_NEAR(at[1], 0.9, 1e-6);
}

Routine selfDisabling(Object& o, int& after) {
    co_await nextFrame();
    o.setActive(false);
    co_await nextFrame(); // must never come back from here
    ++after;
}

Routine selfDestroying(Object& o, int& after) {
    o.destroy();
    co_await nextFrame();
    ++after;
}

TEST_F(RoutineTest, OwnerSwitchedOffOrDestroyedInItsOwnStepEndsIt) {
    int after = 0;
    runner.startRoutine(selfDisabling(owner, after));
    frames(1);
    owner.setActive(true); // a new life: the old routine stays dead
    frames(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(world.scheduler().count(), 0u);

    Object& other = world.createObject("other");
    other.addComponent<Runner>().startRoutine(selfDestroying(other, after));
    frames(2);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(world.scheduler().count(), 0u);
}

Routine child(std::vector<int>& log) {
    log.push_back(1);
    co_await nextFrame();
    log.push_back(2);
}

Routine parent(std::vector<int>& log) {
    co_await child(log);
    log.push_back(3);
    co_await until([&] { return log.size() >= 3; }); // holds already: no frame passes
    log.push_back(4);
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndInside) {
    std::vector<int> log;
    runner.startRoutine(parent(log));
    EXPECT_EQ(log, (std::vector<int>{1}));
    frames(1);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(world.scheduler().count(), 0u);
}

TEST_F(RoutineTest, StopByIdAndTag) {
    int a = 0, b = 0, c = 0;
    auto id = runner.startRoutine(counter(a));
    runner.startRoutine(counter(b), "wave");
    world.scheduler().start(counter(c), "wave"); // a shared routine without owner
    runner.stopRoutine(id);
    world.scheduler().stopTag("wave");
    frames(2);
    EXPECT_EQ(a + b + c, 3);
}

Routine thrower() {
    co_await nextFrame();
    throw std::runtime_error("boom");
}

TEST_F(RoutineTest, AnErrorInARoutineReachesTheFrameLoop) {
    runner.startRoutine(thrower());
    EXPECT_THROW(frames(1), std::runtime_error);
    EXPECT_EQ(world.scheduler().count(), 0u);
}

} // namespace
} // namespace wg
