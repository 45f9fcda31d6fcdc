// The small widgets that do something over frames: the hold-to-repeat button, the frame-rate label and the pulse.
#include "foundation/DisplayWidgets.h"
#include "foundation/UtilCalls.h"

#include "engine/animation/AnimationSystems.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui_fixture.h"

namespace {

struct WidgetsTest : wg::UiTest {
    wg::Object& buttonObject = box("Button", canvas, {100, 100, 200, 80});
    wg::Button& button = buttonObject.addComponent<wg::Button>();
    BtnTouching& hold = buttonObject.addComponent<BtnTouching>();
    int clicks = 0;
    WidgetsTest() {
        button.onClick.add(&canvas, [this] { ++clicks; });
        wg::registerAnimationSystems(world);
    }
};

} // namespace

TEST_F(WidgetsTest, AShortTapRaisesOnlyTheButtonsOwnClick) {
    events.pointerDown({150, 140});
    frames(3);
    events.pointerUp({150, 140});
    frames(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, HoldingRepeatsTheClickFasterTheLongerItIsHeld) {
    EXPECT_EQ(BtnTouching::clicksAt(1), 1);
    EXPECT_EQ(BtnTouching::clicksAt(9), 1);
    EXPECT_EQ(BtnTouching::clicksAt(10), 3);
    EXPECT_EQ(BtnTouching::clicksAt(25), 5);

    hold._waitTime = 0.003f; // repeats from the third step on, one step a frame
    events.pointerDown({150, 140});
    frames(12);
    EXPECT_EQ(hold._cnt, 10);
    EXPECT_EQ(clicks, 9 + 3);
    events.pointerMove({600, 600}); // sliding off ends the hold
    frames(3);
    EXPECT_EQ(hold._cnt, 0);
    EXPECT_EQ(clicks, 12);
}

TEST_F(WidgetsTest, FrameRateLabelShowsZeroUntilTheFirstMeasurement) {
    FPSCounter::_gFramesPerSec = 0;
    wg::Object& labels = box("Labels", canvas, {0, 0, 100, 40}, false);
    auto& label = labels.addComponent<wg::Text>();
    auto& show = labels.addComponent<UIShowFPS>();
    show._myFPS.set(&label);
    wg::Object& counterObject = world.createObject("Counter");
    counterObject.addComponent<FPSCounter>();
    frames(20);
    EXPECT_EQ(label.text(), "FPS:0");
    frames(20); // past half a second of 60 frames a second
    EXPECT_EQ(FPSCounter::_gFramesPerSec, 60);
    EXPECT_EQ(label.text(), "FPS:60");
}

TEST_F(WidgetsTest, PulseRestartsFromScaleOneWhenShownAgain) {
    wg::Object& badge = box("Badge", canvas, {0, 0, 40, 40});
    badge.addComponent<UIScaleTween>();
    frames(10);
    EXPECT_GT(badge.localScale().x, 1.0f);
    badge.setActive(false);
    badge.setActive(true);
    EXPECT_EQ(badge.localScale(), (wg::Vec2{1, 1}));
    frames(10);
    EXPECT_GT(badge.localScale().x, 1.0f);
}

namespace {
struct Waiter final : wg::Component {};
} // namespace

TEST_F(WidgetsTest, DelayedCallsEndWithTheirComponentAndStopAllSparesOthers) {
    wg::Object& a = world.createObject("A");
    wg::Object& b = world.createObject("B");
    auto& first = a.addComponent<Waiter>();
    auto& second = b.addComponent<Waiter>();
    int calls = 0;
    Util::CallFuncAfterTime(
        0.1f, [&] { calls += 1; }, &first);
    Util::CallFuncAfterTime(
        0.1f, [&] { calls += 10; }, &second);
    Util::CallFuncAfterTime(0.1f, [&] { calls += 100; });
    frames(3);
    Util::CallStopAllCoroutine(first); // first's own and the shared one
    frames(10);
    EXPECT_EQ(calls, 10);

    Util::CallFuncAfterTime(
        0.1f, [&] { calls += 1000; }, &second);
    b.setActive(false); // a call as a routine of a component ends with it
    frames(10);
    EXPECT_EQ(calls, 10);
    Util::CallFuncAfterChangedAnimEnd(first, nullptr, [&] { calls += 1; }); // no animator: at once
    EXPECT_EQ(calls, 11);
}
