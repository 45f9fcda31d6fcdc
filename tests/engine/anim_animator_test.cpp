// The animator: parameters drive transitions between states, clips move properties found by path, and a state's
// normalized time tells when its clip has played out.
#include "engine/animation/AnimationSystems.h"
#include "engine/animation/Animator.h"
#include "engine/core/Check.h"
#include "engine/core/Time.h"
#include "engine/scene/Alpha.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace wg {
namespace {

// Runs a small popup controller through an Animator and checks which state it is in and what its
// clips wrote to the scene. The fixture registers the JSON in kPopup, builds a root with a Panel
// and a Badge below it, and wakes the root last so that the animator starts with everything in
// place. Tests set parameters, step the world by fixed frames and read back the state name, the
// Badge and this component, whose value stands for the panel's alpha. The controller tests at the
// end need no world: they feed faulty JSON to the loader and look at its message.
class Fader : public Component, public IAlpha {
public:
    float value = 1;
    float alpha() const override { return value; }
    void setAlpha(float a) override { value = a; }
};

// The move from Shown to Idle has no conditions, so it waits for the end of the clip. Idle leaves
// only when count is above 2, and count starts at 1, so Idle holds until a test raises it or sets
// closed, which works from every state through "any".
const char* kPopup = R"({
  // a panel that fades and slides in on a trigger, settles, and hides when closed from anywhere
  "parameters": {"show": "trigger", "closed": "bool", "count": {"type": "int", "default": 1}},
  "entry": "Hidden",
  "states": {
    "Hidden": {
      "clip": {"tracks": [{"path": "Panel", "property": "alpha", "keys": [{"t": 0, "v": 0}]},
                          {"path": "Panel/Badge", "property": "active", "keys": [{"t": 0, "v": false}]}]},
      "transitions": [{"to": "Shown", "conditions": [{"param": "show"}], "duration": 0.25}]
    },
    "Shown": {
      "clip": {"duration": 0.5, "tracks": [
        {"path": "Panel", "property": "alpha", "keys": [{"t": 0, "v": 0}, {"t": 0.5, "v": 1}]},
        {"path": "Panel", "property": "x", "keys": [{"t": 0, "v": -100, "ease": "outQuad"}, {"t": 0.5, "v": 0}]}]},
      "transitions": [{"to": "Idle"}]
    },
    "Idle": {
      "clip": {"duration": 1, "loop": true, "tracks": [
        {"path": "Panel/Badge", "property": "active", "keys": [{"t": 0, "v": true}]},
        {"path": "Panel/Badge", "property": "scaleX", "keys": [{"t": 0, "v": 1}, {"t": 0.5, "v": 2}, {"t": 1, "v": 1}]}]},
      "transitions": [{"to": "Hidden", "conditions": [{"param": "count", "op": ">", "value": 2}]}]
    }
  },
  "any": [{"to": "Hidden", "conditions": [{"param": "closed", "value": true}]}]
})";

struct AnimatorTest : ::testing::Test {
    AnimatorTest() {
        Time::reset();
        AnimatorController::add("test-popup", kPopup);
        registerAnimationSystems(world);
        // The root is created inactive so that its children, the Fader and the controller name
        // exist before the animator wakes. Waking already applies the entry state, and its tracks
        // look up Panel and Panel/Badge by path.
        Object& root = world.createObject("Popup", nullptr, false);
        panel = &world.createObject("Panel", &root);
        fader = &panel->addComponent<Fader>();
        badge = &world.createObject("Badge", panel);
        animator = &root.addComponent<Animator>();
        // The controller was added as "test-popup" and is referred to here with the "animators/"
        // prefix.
        animator->controller = "animators/test-popup";
        root.setActive(true);
    }
    // The default step of 0.125 s is exact in binary and divides the clip lengths evenly: Shown
    // takes 4 frames, its crossfade 2, one Idle loop 8. Tests can therefore compare some results
    // exactly.
    void frames(int count, float dt = 0.125f) {
        for (int i = 0; i < count; ++i) world.frame(dt);
    }
    World world;
    Object *panel, *badge;
    Fader* fader;
    Animator* animator;
};

TEST_F(AnimatorTest, TriggerCrossfadesIntoAStateThatPlaysToItsEnd) {
    EXPECT_EQ(animator->currentState(), "Hidden");
    EXPECT_EQ(fader->value, 0); // applied when it woke, before any frame
    EXPECT_FALSE(badge->activeSelf());
    frames(3);
    EXPECT_EQ(animator->currentState(), "Hidden");

    animator->setTrigger("show");
    // This frame spends the trigger and enters Shown at time 0; the clip begins to advance with
    // the next frame.
    frames(1);
    EXPECT_EQ(animator->currentState(), "Shown");
    EXPECT_TRUE(animator->isInTransition());
    frames(1); // 0.125 in: half way through the crossfade from x 0 toward the clip's
    // At 0.125 s the clip is a quarter through: outQuad gives 0.4375, so the clip's x is -56.25.
    // The 0.25 s crossfade is half done, which makes the panel's x -28.125.
    float clipX = -100 + 100 * ease(Ease::OutQuad, 0.25f);
    EXPECT_NEAR(panel->localPosition().x, clipX / 2, 1e-3f);
    frames(2);
    EXPECT_FALSE(animator->isInTransition());
    // Three frames after entry: 0.375 s of a 0.5 s clip. The crossfade ended one frame earlier.
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.75f);
    EXPECT_FALSE(animator->getBool("closed"));

    frames(1); // the clip's end: it lands on its last keys and leaves by exit time
    EXPECT_EQ(panel->localPosition().x, 0);
    EXPECT_EQ(fader->value, 1);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_TRUE(badge->activeSelf());
    frames(4);
    // Idle began at 0 in the frame that entered it, so four frames later it is at 0.5 s, on the
    // middle key of scaleX.
    EXPECT_FLOAT_EQ(badge->localScale().x, 2);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);

    // The trigger was spent: hiding and coming back needs a new one.
    animator->setBool("closed", true);
    frames(1);
    EXPECT_EQ(animator->currentState(), "Hidden");
    animator->setBool("closed", false);
    frames(4);
    EXPECT_EQ(animator->currentState(), "Hidden");
}

TEST_F(AnimatorTest, ComparisonsPlayAndUnknownNames) {
    animator->play("Idle");
    animator->setInteger("count", 2);
    // The operator is a strict ">": a count of 2 stays in Idle and 3 leaves it.
    frames(1);
    EXPECT_EQ(animator->currentState(), "Idle");
    animator->setInteger("count", 3);
    frames(1);
    EXPECT_EQ(animator->currentState(), "Hidden");
    EXPECT_EQ(animator->getInteger("count"), 3);

    animator->setTrigger("nothing"); // warned about, and ignored
    animator->setFloat("count", 1);  // the wrong kind: the same
    EXPECT_EQ(animator->getInteger("count"), 3);
    EXPECT_THROW(animator->play("Nowhere"), EngineError);
    // The second argument is normalized time: half of the 0.5 s clip is 0.25 s, where alpha is
    // 0.5. The pose is applied at once, without a frame.
    animator->play("Shown", 0.5f);
    EXPECT_FLOAT_EQ(fader->value, 0.5f);
}

TEST(AnimatorController, BadFilesNameThePlace) {
    // Gives the loader's error text, or "loaded" when the text was accepted. "loaded" holds none
    // of the fragments searched for below, so a file that wrongly loads fails the expectation.
    auto message = [](const std::string& text) {
        try {
            AnimatorController::add("bad", text);
        } catch (const EngineError& e) {
            return std::string(e.what());
        }
        return std::string("loaded");
    };
    EXPECT_NE(message(R"({"states": {"A": {"transitions": [{"to": "B"}]}}})").find("no state named 'B'"),
              std::string::npos);
    EXPECT_NE(message(R"({"states": {"A": {"transitions": [{"to": "A", "conditions": [{"param": "go"}]}]}}})")
                  .find("no parameter named 'go'"),
              std::string::npos);
    EXPECT_NE(message(R"({"states": {"A": {"clip": {"tracks": [{"property": "colour", "keys": []}]}}}})")
                  .find("unknown 'colour'"),
              std::string::npos);
    EXPECT_NE(message(R"({"states": {}})").find("needs states"), std::string::npos);
}

} // namespace
} // namespace wg
