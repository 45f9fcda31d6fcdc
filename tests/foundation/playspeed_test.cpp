// The play speed stack: the top speed is the engine's time scale; Set replaces it, Change pushes, Revert pops.
#include "foundation/PlaySpeedChanger.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

// The speed stack and the time scale are shared by the whole process, so both are reset before and
// after each test. The reset scale is 1, which the stacks below start from.
struct PlaySpeedTest : ::testing::Test {
    PlaySpeedTest() {
        wg::Time::reset();
        PlaySpeedChanger::speeds.clear();
    }
    ~PlaySpeedTest() override {
        PlaySpeedChanger::speeds.clear();
        wg::Time::reset();
    }
};

TEST_F(PlaySpeedTest, SetOnAnEmptyStackLeavesOneSpeed) {
    // An empty stack reports 0, although the engine runs at 1.
    EXPECT_EQ(PlaySpeedChanger::lastSpeed(), 0);
    PlaySpeedChanger::Set(2);
    EXPECT_EQ(PlaySpeedChanger::speeds, std::vector<float>{2});
    EXPECT_EQ(wg::Time::timeScale(), 2);
}

TEST_F(PlaySpeedTest, ChangePushesOverThePreviousScaleAndRevertReturnsToIt) {
    // On an empty stack Change first records the running scale, 1, so that a later Revert has
    // something to return to; Set records no such base.
    PlaySpeedChanger::Change(2);
    EXPECT_EQ(PlaySpeedChanger::speeds, (std::vector<float>{1, 2}));
    // Zero is pushed like any other speed: the stack is now 1, 2, 0, and one Revert brings back 2.
    PlaySpeedChanger::Change(0);
    EXPECT_EQ(wg::Time::timeScale(), 0);
    PlaySpeedChanger::Revert();
    EXPECT_EQ(PlaySpeedChanger::lastSpeed(), 2);
    EXPECT_EQ(wg::Time::timeScale(), 2);
    PlaySpeedChanger::Revert();
    PlaySpeedChanger::Revert(); // the last speed stays
    EXPECT_EQ(PlaySpeedChanger::speeds, std::vector<float>{1});
    EXPECT_EQ(wg::Time::timeScale(), 1);
}

TEST_F(PlaySpeedTest, SetReplacesOnlyTheTop) {
    PlaySpeedChanger::Change(3);
    PlaySpeedChanger::Set(1.5f);
    EXPECT_EQ(PlaySpeedChanger::speeds, (std::vector<float>{1, 1.5f}));
    EXPECT_EQ(wg::Time::timeScale(), 1.5f);
}
