// Skeletons: sampling and easing of keys, events exactly once per pass at any speed, skins, drawing through the
// camera, and the rigs in the content folder.
#include "TempFolder.h"
#include "engine/animation/AnimationSystems.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/Check.h"
#include "engine/core/Time.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Pixels.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>

namespace wg {
namespace {

// An arm that swings a quarter turn and reaches out, with a hand at its end.
const char* kRig = R"({
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 10, "y": 20, "rotation": 90},
    {"name": "hand", "parent": "arm", "x": 5}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "fx/body"},
    {"name": "arm", "bone": "arm", "attachment": "fx/arm"},
    {"name": "hat", "bone": "hand", "attachment": null, "color": "#80808080"}
  ],
  "skins": {
    "gold": {"arm": "fx/arm-gold"},
    "crown": {"hat": {"attachment": "fx/crown", "color": "#ff0000"}}
  },
  "animations": {
    "swing": {
      "duration": 1,
      "bones": {
        "arm": {"rotate": [{"t": 0, "v": 0, "ease": "inQuad"}, {"t": 1, "v": 90}],
                "translate": [{"t": 0, "x": 0, "y": 0}, {"t": 1, "x": 10, "y": 0}]},
        "hand": {"scale": [{"t": 0, "x": 1, "y": 1}, {"t": 1, "x": 2, "y": 2}]}
      },
      "slots": {
        "arm": {"attachment": [{"t": 0, "v": "fx/arm"}, {"t": 0.5, "v": null}, {"t": 0.75, "v": "fx/arm"}],
                "color": [{"t": 0, "v": "#ffffff"}, {"t": 1, "v": "#00000000"}]}
      },
      "events": [{"t": 0.5, "name": "mid"}, {"t": 0, "name": "start"}, {"t": 1, "name": "end"}]
    },
    "rest": {"duration": 0.5, "bones": {"arm": {"rotate": [{"t": 0, "v": 150}]}}}
  }
})";

struct SkeletonTest : ::testing::Test {
    // The rig is added by name before any figure is made, because a figure refers to it only by
    // the string in its skeleton field.
    SkeletonTest() {
        Time::reset();
        SkeletonData::add("test-arm", kRig);
        registerAnimationSystems(world);
    }
    // Makes a figure that wakes with its fields already set; an empty name leaves it in the setup
    // pose with nothing playing. The mix of 0 makes a change of animation immediate, so tests that
    // want a crossfade set mix themselves.
    SkeletonAnimation& figure(const char* animation = "") {
        Object& o = world.createObject("figure", nullptr, false);
        auto& s = o.addComponent<SkeletonAnimation>();
        s.skeleton = "test-arm";
        s.animation = animation;
        s.mix = 0;
        o.setActive(true);
        return s;
    }
    World world;
};

// The translation of a bone's world matrix is the place where the bone's own (0, 0) lands.
Vec2 origin(const Affine& m) { return {m.tx, m.ty}; }

TEST_F(SkeletonTest, SamplesBonesAtKeysAndEasesBetween) {
    const SkeletonData& data = SkeletonData::get("test-arm");
    SkeletonPose pose(data);
    const AnimationData& swing = *data.findAnimation("swing");
    // The hand is the bone worth checking: it sits 5 along the arm, so its place depends on the
    // arm's translation and rotation together.
    int hand = data.findBone("hand");
    pose.apply(swing, 0);
    pose.updateWorld();
    EXPECT_NEAR(origin(pose.boneWorld(hand)).x, 10, 1e-4f); // the setup pose: straight up from (10, 20)
    EXPECT_NEAR(origin(pose.boneWorld(hand)).y, 25, 1e-4f);

    pose.reset();
    // Keys are offsets from the setup pose. inQuad at 0.5 gives 0.25, so the arm turns 22.5
    // degrees past its 90, while its x moves 5 on from 10. That puts the hand at about (13.09,
    // 24.62).
    pose.apply(swing, 0.5f); // inQuad: a quarter of the turn; linear: half the reach
    pose.updateWorld();
    float angle = (90 + 22.5f) * kDegToRad;
    EXPECT_NEAR(pose.bone(data.findBone("arm")).rotation, 112.5f, 1e-4f);
    EXPECT_NEAR(origin(pose.boneWorld(hand)).x, 15 + 5 * std::cos(angle), 1e-4f);
    EXPECT_NEAR(origin(pose.boneWorld(hand)).y, 20 + 5 * std::sin(angle), 1e-4f);

    pose.reset();
    pose.apply(swing, 1);
    pose.updateWorld();
    // The arm now stands at (20, 20), turned to 180 degrees, so the hand lies 5 to its left at x
    // 15. The hand's own scale of 2 and the half turn make both diagonal terms -2.
    const Affine& end = pose.boneWorld(hand);
    EXPECT_NEAR(end.tx, 15, 1e-4f);
    EXPECT_NEAR(end.a, -2, 1e-4f); // turned half round, twice as large
    EXPECT_NEAR(end.d, -2, 1e-4f);
}

TEST_F(SkeletonTest, SlotTimelinesAndSkins) {
    SkeletonAnimation& s = figure("swing");
    // The reference is taken once and read after each later change, so it has to go on showing the
    // current pose.
    const SkeletonPose& pose = *s.pose();
    // Slots are addressed by their order in the rig: body 0, arm 1, hat 2.
    const int arm = 1, hat = 2;
    EXPECT_EQ(pose.attachment(arm), "fx/arm");
    EXPECT_EQ(pose.attachment(hat), "");
    // Skin names joined by "+" are worn together; here each one changes a different slot. The
    // crown also brings a colour, which replaces the grey of the hat's setup.
    s.setSkin("gold+crown");
    EXPECT_EQ(pose.attachment(arm), "fx/arm-gold");
    EXPECT_EQ(pose.attachment(hat), "fx/crown");
    EXPECT_EQ(pose.slotColor(hat), Color::rgb(0xff0000));
    // The attachment keys step and do not blend: from 0.5 up to 0.75 the slot is empty, and at 0.8
    // the last key shows the sprite again.
    s.advance(0.6f);
    EXPECT_EQ(pose.attachment(arm), ""); // hidden by its key
    s.advance(0.2f);
    EXPECT_EQ(pose.attachment(arm), "fx/arm-gold");  // a key of the setup sprite shows the skin's
    EXPECT_NEAR(pose.slotColor(arm).a, 0.2f, 1e-4f); // colour keys multiply
    s.setSkin("");
    EXPECT_EQ(pose.attachment(arm), "fx/arm");
    // Taking the skins off brings back the setup colour #80808080 as well as the setup sprites.
    EXPECT_NEAR(pose.slotColor(hat).r, 128 / 255.0f, 1e-4f);
    EXPECT_THROW(s.setSkin("gold+nothing"), EngineError);
    EXPECT_THROW(s.play("fly"), EngineError);
    EXPECT_FLOAT_EQ(s.duration("rest"), 0.5f);
    // Asking for the length of an unknown animation gives 0, although playing it throws.
    EXPECT_FLOAT_EQ(s.duration("fly"), 0);
}

// Whatever the speed, each pass fires start, mid and end once, in order; a frame may hold several passes.
TEST_F(SkeletonTest, EventsFireOncePerPassAtAnySpeed) {
    const float kFrame = 1 / 60.0f;
    // 290 frames make about 4.83 s, so the three speeds end after about 4.83, 35.28 and 96.67
    // passes. None of these is near a half or whole pass, where the events lie; a new speed or
    // frame count has to keep that distance.
    const int kFrames = 290;
    for (float speed : {1.0f, 7.3f, 20.0f}) {
        for (bool loop : {true, false}) {
            SCOPED_TRACE(testing::Message() << "speed " << speed << (loop ? " looping" : " once"));
            SkeletonAnimation& s = figure();
            s.setTimeScale(speed);
            s.play("swing", loop);
            std::vector<std::string> log;
            int completions = 0;
            // The listeners are added after play, yet "start" at time 0 is expected in the log: it
            // fires with the first step, not inside play.
            s.onEvent.add(nullptr, [&](const std::string& name) { log.push_back(name); });
            s.onComplete.add(nullptr, [&](const std::string&) { ++completions; });
            double total = 0;
            for (int i = 0; i < kFrames; ++i) {
                world.frame(kFrame);
                // Multiplied in float as one step and summed in double, so that the sum itself
                // adds little rounding over the 290 frames.
                total += static_cast<double>(kFrame * speed);
            }
            // far from any key time, so that rounding cannot move an event across the last frame
            ASSERT_GT(std::abs(total * 2 - std::round(total * 2)), 0.05);
            int passes = loop ? static_cast<int>(total) : 0;
            // Each finished pass gives three events. The unfinished one has given "start", and
            // "mid" too once it is past 0.5: at speed 1 that is 3 x 4 + 2 = 14, at speed 7.3 it is
            // 3 x 35 + 1 = 106. A single play gives three at any speed.
            size_t expected = loop ? 3 * static_cast<size_t>(passes) + (total - passes >= 0.5 ? 2 : 1) : 3;
            ASSERT_EQ(log.size(), expected);
            const char* pattern[] = {"start", "mid", "end"};
            // The rig lists its events as mid, start, end, so this order also shows that they fire
            // by time and not by their place in the file.
            for (size_t i = 0; i < log.size(); ++i) ASSERT_EQ(log[i], pattern[i % 3]) << "at " << i;
            EXPECT_EQ(completions, loop ? passes : 1);
            // A looping animation counts as complete too, once it has finished a pass.
            EXPECT_TRUE(s.isComplete());
            s.object().destroy();
            // A frame of zero length follows the destruction, so the next combination starts
            // without this figure and no time passes.
            world.frame(0);
        }
    }
}

TEST_F(SkeletonTest, AListenerThatStartsAnotherAnimationEndsTheOldOnesEvents) {
    SkeletonAnimation& s = figure("swing");
    std::vector<std::string> log;
    s.onEvent.add(nullptr, [&](const std::string& name) {
        log.push_back(name);
        // This changes the animation from inside the event callback, while advance is still
        // working through its step.
        if (name == "start") s.play("rest", false);
    });
    s.onComplete.add(nullptr, [&](const std::string& name) { log.push_back("done " + name); });
    // The step of 2 s would have passed mid and end of the swing. The change at "start" drops what
    // was left, and none of it is handed on to "rest": otherwise its 0.5 s would be over and "done
    // rest" would already be logged.
    s.advance(2); // the rest of this step belonged to the swing
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    s.advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "done rest"}));
    EXPECT_EQ(s.currentAnimation(), "rest");
}

TEST_F(SkeletonTest, CrossfadeTurnsTheShortWayAndEnds) {
    SkeletonAnimation& s = figure();
    // Set before the plays, so that the change from swing to rest takes 0.5 s.
    s.mix = 0.5f;
    s.play("swing", false);
    s.advance(1);         // the arm held at 180 degrees
    s.play("rest", true); // to 240: 60 degrees on, not 300 back
    s.advance(0.25f);
    int arm = 1;
    // Half of the mix has passed, so the arm is half way from 180 to 240. The long way round would
    // have put it at 30.
    EXPECT_NEAR(s.pose()->bone(arm).rotation, 210, 1e-3f);
    s.advance(0.5f);
    EXPECT_NEAR(s.pose()->bone(arm).rotation, 240, 1e-4f);
}

// A figure read only now and then stands exactly where one read every frame stands, through a crossfade, a change
// of skin and a stretch where its animation holds still.
TEST_F(SkeletonTest, APoseReadLateIsThePoseOfNow) {
    SkeletonAnimation& watched = figure("swing");
    SkeletonAnimation& unseen = figure("swing");
    // The mix is set after both figures began the swing, so it is the later play of "rest" that
    // fades, over 0.3 s.
    watched.mix = unseen.mix = 0.3f;
    // In this rig 1 is the arm both as a bone and as a slot, which is why it serves for the
    // rotation and for the attachment below.
    const int hand = 2, arm = 1;
    // Makes the same change to both figures but reads only the watched one. The other must not be
    // read before the end, or the test would no longer cover a late reading.
    auto step = [&](auto&& change) {
        change(watched);
        change(unseen);
        (void)watched.pose()->boneWorld(hand);
    };
    step([](SkeletonAnimation& s) { s.advance(0.4f); });
    // The next step advances 0.1 s of the 0.3 s fade. The skin change and the stop at time scale 0
    // therefore fall in the middle of the crossfade.
    step([](SkeletonAnimation& s) { s.play("rest", true); });
    step([](SkeletonAnimation& s) { s.advance(0.1f); });
    step([](SkeletonAnimation& s) { s.setSkin("gold"); });
    step([](SkeletonAnimation& s) { s.setTimeScale(0); });
    step([](SkeletonAnimation& s) { s.advance(0.1f); });
    for (SkeletonAnimation* s : {&watched, &unseen}) s->setTimeScale(1);
    for (int frame = 0; frame < 3; ++frame) step([](SkeletonAnimation& s) { s.advance(0.1f); });
    const SkeletonPose& a = *watched.pose();
    const SkeletonPose& b = *unseen.pose();
    // Compared exactly, not within a tolerance: reading in between must not change the result even
    // by rounding.
    EXPECT_EQ(origin(a.boneWorld(hand)), origin(b.boneWorld(hand)));
    EXPECT_EQ(a.bone(arm).rotation, b.bone(arm).rotation);
    EXPECT_EQ(b.attachment(arm), "fx/arm-gold");
    unseen.setSkin("");
    EXPECT_EQ(b.attachment(arm), "fx/arm") << "a new skin shows although the animation stood still";
}

TEST_F(SkeletonTest, DrawsEachSlotAtItsBoneThroughTheCamera) {
    test::TempFolder folder;
    auto atlases = folder / "atlases";
    std::filesystem::create_directories(atlases);
    // The page is only 4 by 4 pixels; the sprite's "size" of 100 by 40 sets how large it is drawn.
    // Its pivot is the middle of the left edge, so the corners lie at x 0 and 100, y -20 and 20.
    ASSERT_TRUE(writePng(atlases / "t-0.png", Pixels(4, 4)));
    // The temporary stream closes at the end of the statement, so each file is complete on disk
    // before loadIndex reads it.
    std::ofstream(atlases / "index.json") << R"({"atlases": ["t"]})";
    std::ofstream(atlases / "t.json") << R"({"pages": ["t-0.png"], "sprites": {
        "fx/arm": {"page": 0, "x": 0, "y": 0, "w": 4, "h": 4, "size": [100, 40], "pivot": [0, 0.5]}}})";
    Atlases::loadIndex(folder.path());

    Object& cameraObject = world.createObject("camera");
    // Camera and figure share one position, which puts the figure at the canvas centre (640, 360)
    // and leaves only the rig's own offsets to work out.
    cameraObject.setPosition(Vec2{0, 4});
    Affine camera = cameraObject.addComponent<Camera>().worldToCanvas();
    SkeletonAnimation& s = figure();
    s.object().setPosition(Vec2{0, 4}); // the canvas centre
    s.scale = 2;
    DrawList list;
    DrawContext context{list, &camera};
    s.drawWorld(context);
    ASSERT_EQ(list.vertices().size(), 6u); // one quad: the other sprites are not in the atlas
    // The arm's pivot stands at 2 x (10, 20) from the centre, its length turned to point up.
    EXPECT_NEAR(list.vertices()[0].pos.x, 640 + 20 + 40, 1e-3f); // the lower left corner: (0, -20) turned
    EXPECT_NEAR(list.vertices()[0].pos.y, 360 + 40, 1e-3f);
    EXPECT_NEAR(list.vertices()[2].pos.y, 360 + 40 + 200, 1e-3f); // the upper right corner: 100 long, doubled
    s.flipX = true;
    list.clear();
    s.drawWorld(context);
    // Flipping mirrors x about the figure's own position: the corner 60 to the right is now 60 to
    // the left.
    EXPECT_NEAR(list.vertices()[0].pos.x, 640 - 60, 1e-3f);

    // In the interface: canvas pixels from the rectangle's pivot, faded with the canvas groups above.
    Object& portrait = world.createObject("portrait", nullptr, false);
    portrait.addComponent<RectTransform>().setAnchoredPosition({-200, 100});
    auto& graphic = portrait.addComponent<SkeletonGraphic>();
    graphic.skeleton = "test-arm";
    portrait.setActive(true);
    // The expected corner is measured from the frame the RectTransform itself reports, so the test
    // does not depend on how the anchors resolve.
    Vec2 pivot = RectTransform::frameOf(&portrait).origin;
    list.clear();
    // No camera is given here, and 0.5 is the alpha handed down from above, which has to reach the
    // vertex colour.
    DrawContext ui{list, nullptr, 0.5f};
    graphic.drawUI(ui);
    ASSERT_EQ(list.vertices().size(), 6u);
    // At scale 1 the arm stands at (10, 20), and its lower left corner (0, -20) turns to (20, 0),
    // giving (30, 20) from the pivot.
    EXPECT_NEAR(list.vertices()[0].pos.x, pivot.x + 10 + 20, 1e-3f);
    EXPECT_NEAR(list.vertices()[0].pos.y, pivot.y + 20, 1e-3f);
    EXPECT_FLOAT_EQ(list.vertices()[0].color.a, 0.5f);
    // The atlases are held statically, so they would otherwise stay loaded for later tests after
    // this folder is removed.
    Atlases::clear();
}

TEST(SkeletonData, BadFilesAreNamedWithThePlaceAtFault) {
    // Gives the error text, or "loaded" if parse accepted the input, which then fails every search
    // below.
    auto message = [](const std::string& text) {
        try {
            SkeletonData::parse(text, "broken");
        } catch (const EngineError& e) {
            return std::string(e.what());
        }
        return std::string("loaded");
    };
    EXPECT_NE(message(R"({"bones": [{"name": "a", "parent": "b"}]})").find("no bone named 'b'"), std::string::npos);
    EXPECT_NE(message(R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
        "animations": {"x": {"slots": {"s": {"colour": []}}}}})")
                  .find("unknown field 'colour'"),
              std::string::npos);
    EXPECT_NE(message(R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate":
        [{"t": 0, "v": 1, "ease": "wobbly"}]}}}}})")
                  .find("unknown ease 'wobbly'"),
              std::string::npos);
    // The prefix is the name handed to parse, so an error says which rig it belongs to.
    EXPECT_NE(message("{").find("broken: not JSON"), std::string::npos);
    // check hands the problem back as text instead of throwing.
    EXPECT_NE(SkeletonData::check("no-such-rig").find("no-such-rig"), std::string::npos);
}

// Every rig of the game loads, and each of its animations plays through once with each event fired once.
TEST_F(SkeletonTest, TheContentRigsLoadAndPlay) {
    std::filesystem::path folder = std::filesystem::path(WG_TEST_CONTENT_DIR) / "skeletons";
    // The folder is static state and get looks rigs up in it by name; it is put back to empty at
    // the end so that later tests do not read the content.
    SkeletonData::setFolder(folder);
    int rigs = 0;
    for (auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".json") continue;
        std::string name = file.path().stem().string();
        SCOPED_TRACE(name);
        const SkeletonData& data = SkeletonData::get(name);
        ++rigs;
        EXPECT_FALSE(data.animations().empty());
        EXPECT_FALSE(data.spriteNames().empty());
        Object& o = world.createObject(name);
        auto& s = o.addComponent<SkeletonAnimation>();
        s.setSkeleton(name);
        // An unknown skin or attachment error would throw here and fail the test. The last skin
        // stays on for the animations below.
        for (auto& skin : data.skins()) s.setSkin(skin.name);
        for (auto& animation : data.animations()) {
            s.play(animation.name, false);
            int events = 0;
            s.onEvent.add(nullptr, [&](const std::string&) { ++events; });
            // 200 steps come to about 3.33 s, so a content animation longer than that will not be
            // complete and fails here; raise the count if one is added.
            for (int i = 0; i < 200; ++i) s.advance(1 / 60.0f);
            EXPECT_TRUE(s.isComplete()) << animation.name;
            EXPECT_EQ(events, static_cast<int>(animation.events.size())) << animation.name;
            // The listener holds a reference to this round's local counter, so it has to go before
            // the counter does. Otherwise the next animation would call it with a dangling
            // reference.
            s.onEvent.clear();
        }
    }
    SkeletonData::setFolder({});
    // With no rigs the loop has checked nothing, so the test reports itself as skipped and not as
    // passed.
    if (rigs == 0) GTEST_SKIP() << "no rigs in the content yet";
}

} // namespace
} // namespace wg
