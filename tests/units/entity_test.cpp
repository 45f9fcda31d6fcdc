// The entity base: the movement step and its ground, positions, parking, the centre of the body and the touch box.
#include "units/UnitFixture.h"

namespace wg::test {
namespace {

struct EntityTest : UnitFixture {
    EntityTest() {
        kind(ePrefabs::SlimeGreen);
        kind(ePrefabs::MinionHumanSword, "Minion");
        load();
    }
};

// Castles and monsters come down to their ground and stop there; troops, towers and shots fall through it.
TEST_F(EntityTest, TheLateStepMovesByVelocityAndHoldsMonstersAtTheirGround) {
    struct Case {
        ePrefabs kind;
        bool held;
    };
    for (Case c : {Case{ePrefabs::SlimeGreen, true}, Case{ePrefabs::MinionHumanSword, false}}) {
        CONCharacter& unit = spawn(c.kind, eTeam::Team2, {0, 1, 0});
        unit._myVelocity = {3, -30, 0};
        frames(6);
        EXPECT_NEAR(unit.position().x, 0.3f, 1e-4f);
        if (c.held)
            EXPECT_FLOAT_EQ(unit.position().y, 1) << enumName(c.kind);
        else
            EXPECT_NEAR(unit.position().y, -2, 1e-4f) << enumName(c.kind);
        unit.setActive(false);
    }
}

TEST_F(EntityTest, OnlyAWorldPlacementSetsTheGround) {
    CONCharacter& unit = spawn(ePrefabs::SlimeGreen, eTeam::Team2, {0, 1, 0});
    unit.setPosition({0, 2, 0});
    EXPECT_FLOAT_EQ(unit._myGeneratedYPos, 2);
    unit.setLocalPosition({0, 5, 0});
    EXPECT_FLOAT_EQ(unit._myGeneratedYPos, 2);
    unit._myVelocity = {0, -100, 0};
    frames(3);
    EXPECT_FLOAT_EQ(unit.position().y, 2);
}

TEST_F(EntityTest, ParkingTwiceStaysParkedAndAnEnablingStartsAfresh) {
    CONCharacter& unit = spawn(ePrefabs::SlimeGreen, eTeam::Team2, {4, 1, 0});
    frames(1);
    EXPECT_TRUE(unit._bFirstUpdate);
    unit._myTargetLv = eTargetLevel::GroundOnly;
    unit.setActive(false);
    unit.setActive(false);
    EXPECT_FALSE(unit.isActive());
    EXPECT_EQ(unit.position(), Environments::_deathInitPos);
    EXPECT_EQ(unit.object().parent(), &GameSceneClass::_gMGPool->object());
    unit.setActive(true);
    EXPECT_FALSE(unit._bFirstUpdate);
    EXPECT_EQ(unit._myTargetLv, eTargetLevel::All);
}

// The body box's offset turns with the facing; the touch box takes the body's place and size.
TEST_F(EntityTest, TheCentreFollowsTheFacingAndTheTouchBoxCoversTheBody) {
    CONCharacter& unit = spawn(ePrefabs::SlimeGreen, eTeam::Team2, {3, 1, 0});
    unit._beHitCol->_colPos = {1, 0.5f};
    unit.object().setLocalScale(Vec2{-1, 1});
    EXPECT_EQ(unit.getCenter(), (Vec3{2, 1.5f, 0}));
    unit.object().setLocalScale(Vec2{1, 1});
    EXPECT_EQ(unit.getCenter(), (Vec3{4, 1.5f, 0}));
    ASSERT_TRUE(unit._touchCol);
    EXPECT_EQ(unit._touchColliderObj->name(), "EntityTouchCol");
    EXPECT_EQ(unit._touchColliderObj->parent(), &unit.object());
}

TEST_F(EntityTest, ThePlayersTouchBoxGetsNoTouchBoxOfItsOwn) {
    Templates::add("test/MyTouchCol", R"({"components": [{"type": "CONEntity", "_myKind": "MyTouchCol"}]})",
                   "mytouch.jsonc");
    Object& made = Templates::instantiate("test/MyTouchCol");
    auto* touch = made.getComponent<CONEntity>();
    ASSERT_TRUE(touch);
    EXPECT_EQ(touch->_myKind, ePrefabs::MyTouchCol);
    EXPECT_FALSE(touch->_touchColliderObj);
    EXPECT_EQ(made.childCount(), 0u);
}

} // namespace
} // namespace wg::test
