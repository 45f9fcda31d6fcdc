// The finger on the battlefield: a press brings the touch entity to the finger's world point, holding drags it
// along, lifting parks it; its box touches what it passes over, also on a tap of two frames or of one, and also
// where the interface lies over the field.
#include "battle/BattleWorld.h"
#include "battle/CONInput.h"
#include "battle/CONMyTouch.h"
#include "battle/MGTouch.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <fstream>
#include <sstream>

namespace wg::test {
namespace {

struct Touchable : CONEntity {
    int touches = 0;
    void OnCustomCollision(UCCollider2D& other) override {
        if (other._myColTag == eCollisionTag::TouchMy) ++touches;
    }
};

std::string readContent(const std::string& path) {
    std::ifstream in(std::string(WG_TEST_CONTENT_DIR) + "/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct TouchTest : ::testing::Test, BattleWorld {
    static constexpr const char* kTouchTemplate = "prefabs/game/MyTouchCol";

    TouchTest() {
        ComponentTypes::add<CONMyTouch>("CONMyTouch");
        load();
        // The shipped touch entity, in a pool of its own.
        Templates::add(kTouchTemplate, readContent("templates/prefabs/game/MyTouchCol.jsonc"), "MyTouchCol.jsonc");
        Global::_prefabDic[ePrefabs::MyTouchCol] = kTouchTemplate;
        Object& p = world.createObject("TouchPool", nullptr, false);
        auto& pool = p.addComponent<MGPool>();
        pool._poolEtcList = {kTouchTemplate};
        pool._poolEtcCntList = {1};
        p.setActive(true);
        world.createObject("Main Camera").addComponent<Camera>().object().setPosition(Vec3{0, 4, -10});
        finger = &world.createObject("MGTouch").addComponent<MGTouch>();
        startGame();
    }
    // A pickup's touch box at a world point.
    Touchable& pickup(Vec2 at) {
        Object& o = world.createObject("pickup", nullptr, false);
        auto& t = o.addComponent<Touchable>();
        o.setActive(true);
        t.setPosition({at.x, at.y, 0});
        t.setTeam(eTeam::Team2);
        return t;
    }
    static Vec2 canvasOf(Vec2 world) { return Camera::main()->worldToCanvas(world); }

    EventSystem events{world};
    MGTouch* finger = nullptr;
};

TEST_F(TouchTest, ATapOfTwoFramesTouchesWhatLiesUnderIt) {
    Touchable& stone = pickup({2, 5});
    Vec2 at = canvasOf({2, 5});
    events.pointerDown(at);
    frames(1);
    ASSERT_TRUE(finger->_myTouch);
    EXPECT_NEAR(finger->_myTouch->position().x, 2, 1e-3);
    events.pointerUp(at);
    frames(1);
    EXPECT_EQ(stone.touches, 1);
    EXPECT_FALSE(finger->_myTouch); // parked again
}

TEST_F(TouchTest, ATapWithinOneFrameStillTouches) {
    Touchable& stone = pickup({-3, 2});
    Vec2 at = canvasOf({-3, 2});
    events.pointerDown(at);
    events.pointerUp(at);
    frames(1);
    EXPECT_EQ(stone.touches, 1);
    frames(1);
    EXPECT_FALSE(finger->_myTouch);
}

TEST_F(TouchTest, HoldingDragsTheTouchAcrossThePickups) {
    Touchable& left = pickup({-4, 4});
    Touchable& right = pickup({4, 4});
    events.pointerDown(canvasOf({-8, 4}));
    frames(1);
    for (int step = 1; step <= 16; ++step) {
        events.pointerMove(canvasOf({-8.0f + static_cast<float>(step), 4}));
        frames(1);
    }
    EXPECT_EQ(left.touches, 1);
    EXPECT_EQ(right.touches, 1);
    events.pointerUp(canvasOf({8, 4}));
    frames(1);
    EXPECT_FALSE(finger->_myTouch);
}

// The finger is followed wherever it presses: a button over the road does not hide the stone beneath it. Only
// the primary button is a finger.
TEST_F(TouchTest, APressOnTheInterfaceReachesTheFieldToo) {
    Touchable& stone = pickup({0, 4});
    Object& canvas = world.createObject("Canvas");
    canvas.addComponent<RectTransform>();
    canvas.addComponent<Canvas>();
    Object& panel = world.createObject("Panel", &canvas);
    panel.addComponent<RectTransform>(); // fills the canvas
    panel.addComponent<Image>();
    Vec2 at = canvasOf({0, 4});
    events.pointerDown(at, 1);
    frames(1);
    EXPECT_FALSE(finger->_myTouch);
    events.pointerUp(at, 1);
    events.pointerDown(at);
    frames(1);
    EXPECT_TRUE(finger->_myTouch);
    EXPECT_FALSE(events.worldPressed()); // the interface took the press as well
    events.pointerUp(at);
    frames(1);
    EXPECT_EQ(stone.touches, 1);
    EXPECT_FALSE(finger->_myTouch);
}

// The plain key state: a tap within one frame still reads as pressed, then let go; the space bar counts as the
// button, and the window's repeats of a held key are no new presses.
TEST_F(TouchTest, TheKeyStateFollowsTheButtonAndTheSpaceBar) {
    CONInput& input = world.createObject("CONInput").addComponent<CONInput>();
    auto after = [&](auto&& feed) {
        feed();
        frames(1);
        return input.keyStatus();
    };
    Vec2 at = canvasOf({2, 5});
    EXPECT_EQ(after([&] {
                  events.pointerDown(at);
                  events.pointerUp(at);
              }),
              eKeyStatus::KeyDown);
    EXPECT_NEAR(input.worldPoint().x, 2, 1e-3);
    EXPECT_EQ(after([] {}), eKeyStatus::KeyUp);
    EXPECT_EQ(after([] {}), eKeyStatus::None);
    EXPECT_EQ(after([&] { events.key(Key::Space); }), eKeyStatus::KeyDown);
    EXPECT_EQ(after([&] { events.key(Key::Space, true); }), eKeyStatus::KeyHold);
    EXPECT_EQ(after([&] { events.keyUp(Key::Space); }), eKeyStatus::KeyUp);
}

// Made on first use after the player has pressed and let go many times: none of those presses is news.
TEST_F(TouchTest, AKeyStateMadeLateHearsNoOldPresses) {
    for (int i = 0; i < 3; ++i) {
        events.pointerDown({10, 10});
        events.pointerUp({10, 10});
        events.key(Key::Space);
        events.keyUp(Key::Space);
    }
    frames(1);
    CONInput& input = world.createObject("CONInput").addComponent<CONInput>();
    frames(1);
    EXPECT_EQ(input.keyStatus(), eKeyStatus::None);
    events.key(Key::Space);
    frames(1);
    EXPECT_EQ(input.keyStatus(), eKeyStatus::KeyDown);
}

} // namespace
} // namespace wg::test
