// Hit boxes: which tags a box gets, when two boxes overlap, that a lasting contact is told once at its start and
// once at its end, and that a box switched off is forgotten on both sides at once, so that a pooled unit that
// comes back is hit again and the lists stay as long as the boxes on the field.
#include "battle/BattleWorld.h"
#include "battle/UCCollider2D.h"

namespace wg::test {
namespace {

using Tag = eCollisionTag;

// An entity that counts what the collision system tells it.
struct Recorder : CONEntity {
    int starts = 0, ends = 0;
    void OnCustomCollision(UCCollider2D&) override { ++starts; }
    void OnCustomCollisionOut(UCCollider2D&) override { ++ends; }
};

struct CollisionTest : ::testing::Test, BattleWorld {
    CollisionTest() {
        kind(ePrefabs::SlimeGreen);
        kind(ePrefabs::Goblin).AttackRange = 4;
        load();
    }

    // An entity with one box of the role at x, on a side.
    Recorder& entity(const std::string& box, float x, eTeam team, Vec2 size = {1, 1}) {
        Object& o = world.createObject("unit", nullptr, false);
        auto& e = o.addComponent<Recorder>();
        world.createObject(box, &o).addComponent<UCCollider2D>()._colSize = size;
        o.setActive(true);
        e.setPosition({x, 0, 0});
        e.setTeam(team);
        return e;
    }
    static UCCollider2D& box(CONEntity& e, const std::string& name) {
        return *e.object().findDescendant(name)->getComponent<UCCollider2D>();
    }
    // Parks the entity and hands it out again at the same place, as the pool does with a reused unit.
    void reuse(Recorder& e) {
        Vec3 at = e.position();
        eTeam team = e._myTeam;
        e.setActive(false);
        e.setActive(true);
        e.setPosition(at);
        e.setTeam(team);
    }
};

TEST_F(CollisionTest, EachRoleGetsItsOwnAndItsTargetTag) {
    struct Case {
        std::string name;
        eTeam team;
        Tag own, target;
    };
    const Case cases[] = {
        {"AttackCollider", eTeam::Team1, Tag::AttackTeam1, Tag::BeHitTeam2},
        {"AttackCollider", eTeam::Team2, Tag::AttackTeam2, Tag::BeHitTeam1},
        {"AttackCollider", eTeam::None, Tag::AttackTeam2, Tag::BeHitTeam1}, // no side counts as the enemy's
        {"BeHitCollider", eTeam::Team2, Tag::BeHitTeam2, Tag::None},
        {"HealCollider", eTeam::Team1, Tag::HealTeam1, Tag::BeHitTeam1}, // heals reach their own side
        {"HealCollider", eTeam::Team2, Tag::HealTeam2, Tag::BeHitTeam2},
        {"EntityTouchCol", eTeam::Team2, Tag::TouchEn, Tag::None},
        {"MyTouchCol", eTeam::Team1, Tag::TouchMy, Tag::TouchEn}, // the finger reaches pickups of any side
        {"DetectCollider", eTeam::Team1, Tag::None, Tag::None},
    };
    for (const Case& c : cases) {
        Recorder& e = entity(c.name, 0, c.team);
        UCCollider2D& b = box(e, c.name);
        b.addEntityCol(e); // the entity binds the boxes it knows by name; this binds any other
        EXPECT_EQ(b._myColTag, c.own) << c.name << " " << enumName(c.team);
        EXPECT_EQ(b._myTargetTag, c.target) << c.name << " " << enumName(c.team);
    }
}

TEST_F(CollisionTest, TouchingEdgesOverlap) {
    Recorder& a = entity("BeHitCollider", 0, eTeam::Team1, {2, 2});
    Recorder& b = entity("BeHitCollider", 2, eTeam::Team2, {2, 2});
    EXPECT_TRUE(MGUCCollider2D::isCollided(box(a, "BeHitCollider"), box(b, "BeHitCollider")));
    b.setPosition({2.01f, 0, 0});
    EXPECT_FALSE(MGUCCollider2D::isCollided(box(a, "BeHitCollider"), box(b, "BeHitCollider")));
    b.setPosition({0, 2, 0});
    EXPECT_TRUE(MGUCCollider2D::isCollided(box(a, "BeHitCollider"), box(b, "BeHitCollider")));
    box(b, "BeHitCollider").object().setActive(false); // a box switched off overlaps nothing
    EXPECT_FALSE(MGUCCollider2D::isCollided(box(a, "BeHitCollider"), box(b, "BeHitCollider")));
}

TEST_F(CollisionTest, AnAttackBoxIsTwoAndAHalfReachesWide) {
    CONCharacter& goblin = spawn(ePrefabs::Goblin, eTeam::Team2);
    float height = goblin._attackCol->_colSize.y;
    goblin.MeleeAttack(true);
    EXPECT_FLOAT_EQ(goblin._attackCol->_colSize.x, 10);
    EXPECT_FLOAT_EQ(goblin._attackCol->_colSize.y, height);
}

TEST_F(CollisionTest, ALastingContactStartsOnceAndEndsOnce) {
    Recorder& attacker = entity("AttackCollider", 0, eTeam::Team1);
    Recorder& target = entity("BeHitCollider", 0.5f, eTeam::Team2);
    frames(5);
    EXPECT_EQ(attacker.starts, 1);
    EXPECT_EQ(target.starts, 1); // both entities hear of it
    target.setPosition({5, 0, 0});
    frames(5);
    EXPECT_EQ(attacker.ends, 1);
    EXPECT_EQ(target.ends, 1);
    EXPECT_EQ(target.starts, 1);
}

// The case that a pass order alone decides: the attacker's pass of this frame has run, then the target is
// parked and handed out again before the attacker's next pass. Its contact must not outlive the parking.
TEST_F(CollisionTest, AUnitParkedAndReusedIsHitAgain) {
    Recorder& attacker = entity("AttackCollider", 0, eTeam::Team1);
    Recorder& target = entity("BeHitCollider", 0.5f, eTeam::Team2);
    frames(1);
    ASSERT_EQ(target.starts, 1);
    reuse(target);
    EXPECT_EQ(box(attacker, "AttackCollider").contactCount(), 0u); // forgotten on both sides at once
    EXPECT_EQ(box(target, "BeHitCollider").contactCount(), 0u);
    EXPECT_EQ(target.ends, 1); // and the end was told to both
    EXPECT_EQ(attacker.ends, 1);
    frames(1);
    EXPECT_EQ(target.starts, 2);
}

TEST_F(CollisionTest, ListsDoNotGrowOverAThousandReuses) {
    Recorder& attacker = entity("AttackCollider", 0, eTeam::Team1);
    CONCharacter& slime = spawn(ePrefabs::SlimeGreen, eTeam::Team2, {0.5f, 0, 0}); // body, touch and melee box
    Recorder& target = entity("BeHitCollider", 0.5f, eTeam::Team2);
    frames(1);
    const std::size_t bodies = colManager.count(Tag::BeHitTeam2), touches = colManager.count(Tag::TouchEn),
                      swords = colManager.count(Tag::AttackTeam2);
    EXPECT_EQ(bodies, 2u);
    EXPECT_EQ(swords, 1u); // listed while its object is still off, and only once
    for (int i = 0; i < 1000; ++i) {
        reuse(target);
        slime.setActive(false);
        CONCharacter& again = spawn(ePrefabs::SlimeGreen, eTeam::Team2, {0.5f, 0, 0});
        ASSERT_EQ(&again, &slime);
        frames(1);
    }
    EXPECT_EQ(colManager.count(Tag::BeHitTeam2), bodies);
    EXPECT_EQ(colManager.count(Tag::TouchEn), touches);
    EXPECT_EQ(colManager.count(Tag::AttackTeam2), swords);
    EXPECT_EQ(colManager.count(Tag::AttackTeam1), 1u);
    EXPECT_EQ(target.starts, 1001); // every reuse is hit again
    EXPECT_LE(box(attacker, "AttackCollider").contactCount(), 2u);
}

TEST_F(CollisionTest, ASwitchedOffBoxLeavesItsListAtTheEndOfTheFrame) {
    Recorder& target = entity("BeHitCollider", 0, eTeam::Team2);
    ASSERT_EQ(colManager.count(Tag::BeHitTeam2), 1u);
    target.setActive(false);
    EXPECT_EQ(colManager.count(Tag::BeHitTeam2), 1u); // the passes of this frame walk the same list
    frames(1);
    EXPECT_EQ(colManager.count(Tag::BeHitTeam2), 0u);
}

} // namespace
} // namespace wg::test
