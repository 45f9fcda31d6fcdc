// Tweens: the easing table, timing, sequences, kills, loops, and the promise that a tween never touches a
// destroyed object nor calls back into one.
#include "engine/animation/AnimationSystems.h"
#include "engine/core/Ease.h"
#include "engine/core/Time.h"
#include "engine/scene/Alpha.h"
#include "engine/scene/Tween.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace wg {
namespace {

// Advances tweens through a World in fixed steps of 0.25 seconds, unless a test passes another, so
// each expected position can be worked out by hand. The fixture registers the animation systems,
// and it is world.frame that moves the tweens. Tweens and time are static and shared between
// tests, so the fixture resets both before a test and kills what is left after it. The easing
// tests need no world and check only the curves and their names.
TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndReadsItsOwnName) {
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
        Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(easeName(e)));
        // Exact comparison on purpose: a tween must land on its end value and not merely near it.
        EXPECT_EQ(ease(e, 0), 0.0f);
        EXPECT_EQ(ease(e, 1), 1.0f);
        EXPECT_EQ(ease(e, -1), 0.0f); // clamped
        Ease back;
        // Has to stop the test on failure, as back would be read without a value.
        ASSERT_TRUE(parseEase(easeName(e), back));
        EXPECT_EQ(back, e);
    }
}

TEST(Ease, ShapesAndSpellings) {
    // At one half the quadratic gives 0.5 * 0.5 = 0.25, and its mirrored form 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(ease(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(ease(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(ease(Ease::InOutCubic, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ease(Ease::InOutSine, 0.25f), 1 - ease(Ease::InOutSine, 0.75f));
    EXPECT_GT(ease(Ease::OutBack, 0.7f), 1.0f);                 // overshoots
    EXPECT_LT(ease(Ease::InBack, 0.2f), 0.0f);                  // pulls back first
    EXPECT_NEAR(ease(Ease::OutBounce, 1 / 2.75f), 1.0f, 1e-5f); // the first landing
    EXPECT_EQ(ease(Ease::Step, 0.99f), 0.0f);
    Ease e;
    // Other spellings are accepted besides the engine's own: a synonym, a hyphen, capital letters.
    // A near miss or an empty name is refused rather than guessed at.
    EXPECT_TRUE(parseEase("stepped", e) && e == Ease::Step);
    EXPECT_TRUE(parseEase("out-back", e) && e == Ease::OutBack);
    EXPECT_TRUE(parseEase("InOutQuad", e) && e == Ease::InOutQuad);
    EXPECT_FALSE(parseEase("outBackk", e));
    EXPECT_FALSE(parseEase("", e));
}

// Something with an opacity, for fades.
class TweenFader : public Component, public IAlpha {
public:
    // Tween::fade reaches this through IAlpha, so opacity can be tested with nothing drawn.
    float value = 1;
    float alpha() const override { return value; }
    void setAlpha(float a) override { value = a; }
};

struct TweenTest : ::testing::Test {
    TweenTest() {
        Time::reset();
        Tweens::killAll();
        // Without this world.frame would run but leave the tweens standing still.
        registerAnimationSystems(world);
    }
    // Runs before the world member is destroyed, so no tween is left pointing at its objects.
    ~TweenTest() override { Tweens::killAll(); }
    void frames(int count, float dt = 0.25f) {
        for (int i = 0; i < count; ++i) world.frame(dt);
    }
    World world;
};

TEST_F(TweenTest, MovesFromWhereItBeginsAlongItsEaseAndCompletesOnce) {
    Object& box = world.createObject("box");
    box.setPosition(Vec2{1, 0});
    int done = 0;
    Tween::move(box, {3, 4}, 1).ease(Ease::InQuad).onComplete(nullptr, [&] { ++done; });
    // After 0.5 of 1 second InQuad gives 0.25: x is 1 + 2 * 0.25 = 1.5 and y is 4 * 0.25 = 1.
    frames(2); // half way: a quarter of the change
    EXPECT_FLOAT_EQ(box.position().x, 1.5f);
    EXPECT_FLOAT_EQ(box.position().y, 1.0f);
    // Runs to 1.25 seconds, past the end, where the position must stop at the target and the
    // callback must not come again.
    frames(3);
    EXPECT_EQ(box.position().xy(), (Vec2{3, 4}));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Tweens::count(), 0u);
}

TEST_F(TweenTest, DelayScaleRotateJumpFadeAndValues) {
    Object& o = world.createObject("o");
    TweenFader& fader = o.addComponent<TweenFader>();
    float value = 0;
    // Waits 0.5 seconds and then runs for 0.5, so it ends together with the others.
    Tween::scale(o, 2, 0.5f).delay(0.5f);
    Tween::rotate(o, 90, 1);
    Tween::fade(o, 0, 1);
    // A tween of a bare value has no object of its own; link ties its life to one.
    Tween::to(10.0f, 20.0f, 1, [&](float v) { value = v; }).link(&o);
    frames(2);
    EXPECT_EQ(o.localScale(), (Vec2{1, 1})); // still waiting
    EXPECT_FLOAT_EQ(o.localRotation(), 45);
    EXPECT_FLOAT_EQ(fader.value, 0.5f);
    EXPECT_FLOAT_EQ(value, 15);
    frames(2);
    EXPECT_EQ(o.localScale(), (Vec2{2, 2}));
    EXPECT_FLOAT_EQ(fader.value, 0);

    Object& frog = world.createObject("frog");
    // Two hops of height 1 within one second, so each lasts 0.5: the first peaks at 0.25 seconds,
    // a quarter of the way to x = 4.
    Tween::jump(frog, {4, 0}, 1, 2, 1);
    frames(1); // the top of the first hop
    EXPECT_FLOAT_EQ(frog.position().x, 1);
    EXPECT_FLOAT_EQ(frog.position().y, 1);
    frames(1); // landed between the hops
    EXPECT_FLOAT_EQ(frog.position().y, 0);
    frames(2);
    EXPECT_EQ(frog.position().xy(), (Vec2{4, 0}));
}

TEST_F(TweenTest, DiesWithItsTargetAndDropsCallbacksOfAGoneOwner) {
    Object& target = world.createObject("target");
    Object& owner = world.createObject("owner");
    target.addComponent<TweenFader>();
    int calls = 0;
    // Three ways to hang on the target: callbacks owned by it, a fade whose callback has no owner,
    // and a value tween linked to it. The ownerless callback must stay silent too, because the
    // tween itself dies with its target.
    Tween::move(target, {8, 0}, 1).onComplete(&target, [&] { ++calls; }).onStep(&target, [&] { ++calls; });
    Tween::fade(target, 0, 1).onComplete(nullptr, [&] { ++calls; });
    Tween::to(0.0f, 1.0f, 1, [&](float) { ++calls; }).link(&target);
    frames(1);
    target.destroy();
    frames(1); // still there during this frame; freed at its end
    // Steps of the first frames are allowed, so the count is taken here and only has to stand
    // still from now on.
    int before = calls;
    frames(8); // a touch now would be a use after free; the completions would be due
    EXPECT_EQ(calls, before);
    EXPECT_EQ(Tweens::count(), 0u);

    // A callback's owner may go while the tween goes on: the tween finishes, the calls are dropped.
    Object& mover = world.createObject("mover");
    Tween::moveX(mover, 2, 0.5f).onComplete(&owner, [&] { ++calls; });
    Tween::call(0.5f, &owner, [&] { ++calls; });
    owner.destroy();
    frames(3);
    EXPECT_FLOAT_EQ(mover.position().x, 2);
    EXPECT_EQ(calls, before);
}

TEST_F(TweenTest, SequencePlacesPartsAndCallsOnItsTimeline) {
    Object& a = world.createObject("a");
    Object& b = world.createObject("b");
    std::vector<std::string> log;
    // Takes what by value, since that parameter is gone by the time the callback runs, but log by
    // reference, since it outlives the sequence's run.
    auto mark = [&](const char* what) { return [&log, what] { log.emplace_back(what); }; };
    Sequence seq = Tween::sequence();
    // append starts at the current end, while join starts together with the part before it. The
    // joined move is the longer one and pushes the end to 1; the interval and the last move bring
    // it to 2. insertCallback takes an absolute time and leaves the end alone.
    seq.appendCallback(nullptr, mark("start"))
        .append(Tween::moveX(a, 1, 0.5f))     // 0 .. 0.5
        .join(Tween::moveX(b, 2, 1))          // 0 .. 1
        .appendInterval(0.5f)                 // 1 .. 1.5
        .appendCallback(nullptr, mark("mid")) // 1.5
        .append(Tween::moveX(a, 0, 0.5f))     // 1.5 .. 2, from where the first move left it
        .insertCallback(0.75f, nullptr, mark("insert"));
    seq.onComplete(nullptr, mark("done"));
    EXPECT_FLOAT_EQ(seq.duration(), 2);
    // At 0.25 seconds a is half through its move to 1 and b a quarter through its move to 2, so
    // both stand at 0.5.
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    EXPECT_FLOAT_EQ(a.position().x, 0.5f);
    EXPECT_FLOAT_EQ(b.position().x, 0.5f);
    frames(2); // 0.75
    EXPECT_FLOAT_EQ(a.position().x, 1);
    EXPECT_EQ(log.back(), "insert");
    frames(3); // 1.5
    EXPECT_EQ(log.back(), "mid");
    EXPECT_FLOAT_EQ(a.position().x, 1);
    frames(1);
    EXPECT_FLOAT_EQ(a.position().x, 0.5f);
    frames(2);
    EXPECT_FLOAT_EQ(a.position().x, 0);
    EXPECT_FLOAT_EQ(b.position().x, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "insert", "mid", "done"}));
}

TEST_F(TweenTest, LoopingSequenceCallsOncePerPassAtHighSpeed) {
    Object& a = world.createObject("a");
    int starts = 0, ends = 0;
    Sequence seq = Tween::sequence();
    seq.appendCallback(nullptr, [&] { ++starts; }).append(Tween::moveX(a, 1, 0.25f)).appendCallback(nullptr, [&] {
        ++ends;
    });
    seq.loops(8);
    // A pass lasts 0.25 seconds, so 0.6 covers 2.4 of them: passes begin at 0, 0.25 and 0.5, which
    // makes three starts, and two have ended. Callbacks skipped over inside one long frame still
    // have to run, once for each pass.
    frames(1, 0.6f); // two whole passes and a bit
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(ends, 2);
    // Far more than the 2 seconds that eight passes take, so the counts must stop at eight.
    frames(10, 0.6f);
    EXPECT_EQ(starts, 8);
    EXPECT_EQ(ends, 8);
    EXPECT_FLOAT_EQ(a.position().x, 1);
}

TEST_F(TweenTest, KillByIdByTargetAndWithCompletion) {
    Object& a = world.createObject("a");
    Object& b = world.createObject("b");
    Object& c = world.createObject("c");
    int completed = 0;
    Tween::moveX(a, 4, 1).id("slide").onComplete(nullptr, [&] { ++completed; });
    Tween::moveX(b, 4, 1).id("slide");
    Tween::moveX(c, 4, 1).id("other").onComplete(nullptr, [&] { ++completed; });
    frames(1);
    EXPECT_TRUE(Tweens::isTweening("slide"));
    // Returns how many tweens it ended. A plain kill leaves the objects where they are, at 1 after
    // a quarter of the way to 4, and does not call onComplete.
    EXPECT_EQ(Tweens::kill("slide"), 2);
    EXPECT_FALSE(Tweens::isTweening("slide"));
    EXPECT_EQ(Tweens::killTarget(c, true), 1); // completion: to the end, and its callback
    frames(4);
    EXPECT_FLOAT_EQ(a.position().x, 1);
    EXPECT_FLOAT_EQ(b.position().x, 1);
    EXPECT_FLOAT_EQ(c.position().x, 4);
    EXPECT_EQ(completed, 1);

    // A loop count of -1 never ends by itself: after 2.5 seconds the tween of 1 second is still
    // active.
    Tween t = Tween::moveY(a, 2, 1).loops(-1);
    frames(10);
    EXPECT_TRUE(t.active());
    t.kill();
    EXPECT_FALSE(t.active());
    t.ease(Ease::OutBack).delay(1); // a handle of an ended tween does nothing
}

TEST_F(TweenTest, YoyoLoopsAndRealTime) {
    Object& a = world.createObject("a");
    Object& b = world.createObject("b");
    // Two loops with Yoyo are one way there and one way back, so the tween finishes where it
    // began.
    Tween::moveX(a, 2, 0.5f).loops(2, LoopType::Yoyo);
    // With true the tween follows real time and ignores the time scale.
    Tween::moveX(b, 2, 1).setUpdate(true);
    Time::setTimeScale(0); // the game paused: only real-time tweens move
    frames(2);
    EXPECT_FLOAT_EQ(a.position().x, 0);
    EXPECT_FLOAT_EQ(b.position().x, 1);
    Time::setTimeScale(1);
    // The paused frames must not be made up for: a starts only now and covers half of its first
    // pass.
    frames(1);
    EXPECT_FLOAT_EQ(a.position().x, 1);
    frames(1);
    EXPECT_FLOAT_EQ(a.position().x, 2);
    frames(1);
    EXPECT_FLOAT_EQ(a.position().x, 1); // on the way back
    frames(2);
    EXPECT_FLOAT_EQ(a.position().x, 0);
}

} // namespace
} // namespace wg
