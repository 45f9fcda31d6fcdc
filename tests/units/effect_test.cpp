// A visual effect's life: it leaves by itself once its life is over in game time, waits while the game is paused
// unless it plays on real time, stays while it loops, and a second showing starts its full life again.
#include "units/FrameWorld.h"
#include "units/effects/CONEffect.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <gtest/gtest.h>

namespace wg::test {
namespace {

struct EffectTest : ::testing::Test, FrameWorld {
    EffectTest() : FrameWorld(3) { ComponentTypes::add<CONEffect>("CONEffect"); }
    ~EffectTest() override { Time::setTimeScale(1); }

    CONEffect& show(bool loop, bool realTime) {
        Object& o = world.createObject("Fx", nullptr, false);
        CONEffect& fx = o.addComponent<CONEffect>();
        fx._lifeTime = 1;
        fx._bLoop = loop;
        fx._ignoreTimeScale = realTime;
        o.setActive(true);
        return fx;
    }
    // Frames of real time until the effect has left, at most two seconds' worth.
    int framesToLeave(const CONEffect& fx) {
        int count = 0;
        while (fx.isActive() && count < 120) {
            frames(1);
            ++count;
        }
        return count;
    }
};

TEST_F(EffectTest, ItsLifeCountsInGameTimeUnlessItPlaysOnRealTime) {
    struct Case {
        bool loop, realTime;
        float timeScale;
        bool leaves;
    };
    const Case cases[] = {
        {false, false, 1, true}, {false, false, 0, false}, {false, true, 0, true}, {true, false, 1, false}};
    for (const Case& c : cases) {
        Time::setTimeScale(c.timeScale);
        CONEffect& fx = show(c.loop, c.realTime);
        int count = framesToLeave(fx);
        SCOPED_TRACE(::testing::Message() << c.loop << c.realTime << c.timeScale);
        if (c.leaves) {
            EXPECT_GE(count, 59); // one second, and at most one frame more
            EXPECT_LE(count, 61);
        } else {
            EXPECT_TRUE(fx.isActive());
            EXPECT_TRUE(fx.effIsPlaying() || c.loop);
        }
    }
}

TEST_F(EffectTest, AShowingCutShortStartsItsFullLifeAgain) {
    CONEffect& fx = show(false, false);
    frames(30);
    fx.setActive(false);
    fx.setActive(true);
    EXPECT_FLOAT_EQ(fx._curLifeTime, 1);
    EXPECT_GE(framesToLeave(fx), 59);
}

} // namespace
} // namespace wg::test
