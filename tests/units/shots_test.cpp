// Shots and area boxes from their shipped templates: flights come down at their aim, a landed arrow leaves a
// broken one, a bomb's own touch hurts nobody but sets its burst off, and an area box hurts each unit once and no
// more units than its record allows.
#include "units/KindsWorld.h"

#include "units/projectiles/CONArrow.h"
#include "units/projectiles/CONBomb.h"
#include "units/projectiles/CONBouncingProjectile.h"
#include "units/projectiles/CONDirectFire.h"
#include "units/projectiles/CONHumanBomb.h"
#include "units/projectiles/CONWAatk.h"
#include "units/projectiles/CONWideHeal.h"

#include <cmath>

namespace wg::test {
namespace {

using S = eCharacterStatus;

struct ShotTest : ::testing::Test, KindsWorld {
    static HitDataRef hit(float power, int targets) {
        HitDataRef h = makeHitData();
        h->_attackPower = {power, 0};
        h->_hitMaxCount = targets;
        return h;
    }
    template <class T> T& shot(ePrefabs kind, Vec3 at) {
        auto* made = dynamic_cast<T*>(&take(kind, at));
        if (!made) fail(std::string(enumName(kind)) + " carries another class");
        return *made;
    }
    // A monster standing still where it is put, with its body box on the field.
    CONCharacter& standing(ePrefabs kind, Vec3 at, eTeam side = eTeam::Team2) {
        CONCharacter& unit = spawn(kind, side);
        unit.setPosition(at);
        unit.setStatus(S::Catch); // holds it in place: a caught unit waits for its release
        unit.NextState();
        if (Object* body = unit._beHitColliderObj.get()) body->setActive(true);
        if (UCCollider2D* col = unit._beHitCol.get()) col->addEntityCol(unit);
        frames(1);
        unit._myCurHP = 1000;
        return unit;
    }
};

// Flights that meet the ground in the open: where they end, against where they were aimed.
struct Flight {
    ePrefabs kind;
    Vec3 from, aim;
    float landsBelowAim; // the height at which the class ends its flight, under the aim
    ePrefabs leaves;     // what is left where it ends
    friend void PrintTo(const Flight& f, std::ostream* out) { *out << enumName(f.kind); }
};

struct FlightTest : ::testing::WithParamInterface<Flight>, ShotTest {};

TEST_P(FlightTest, ComesDownAtItsAim) {
    const Flight& f = GetParam();
    auto& projectile = shot<CONProjectile>(f.kind, f.from);
    projectile.shoot(f.aim, eTeam::Team1, hit(10, 1), ePrefabs::None);
    Vec3 last = projectile.position();
    ASSERT_TRUE(framesUntil(
        [&] {
            if (!projectile.isActive()) return true;
            last = projectile.position();
            return false;
        },
        600));
    // The drop under the aim's height carries it a little further; one landing at the height itself ends within a
    // frame's flight.
    EXPECT_NEAR(last.x, f.aim.x, f.landsBelowAim > 1 ? 2.0f : 0.6f);
    EXPECT_NEAR(last.y, f.aim.y - f.landsBelowAim, 1.0f); // within one frame's fall
    EXPECT_EQ(outOfPool(f.leaves), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Shots, FlightTest,
    ::testing::Values(
        // far and high: 30 across
        Flight{ePrefabs::Minion_Bow_Arrow,
               {-7, 6, 0},
               {11.5f, 6, 0},
               CONArrow::kLandBelowAim,
               ePrefabs::BrokenArrowMinion},
        // middle and low: 20 across
        Flight{ePrefabs::Minion_Bow_Arrow, {-7, 6, 0}, {6, 2, 0}, CONArrow::kLandBelowAim, ePrefabs::BrokenArrowMinion},
        Flight{ePrefabs::Skeleton_Bow_Arrow, {6, 3, 0}, {-4, 3, 0}, 0, ePrefabs::BrokenArrowSkeleton},
        Flight{ePrefabs::CatapuIt_Bomb, {8, 4, 0}, {-2, 3, 0}, 0.2f, ePrefabs::WideAreaAtk},
        Flight{ePrefabs::Minion_Bomb, {8, 3, 0}, {0, 3, 0}, 0.2f, ePrefabs::WideAreaAtk},
        // The Archer's, with the castle at x 0: far and low, close and low just ahead, middle and high, middle and
        // low, and close and high.
        Flight{ePrefabs::NewburyArrow, {-4, 4.3f, 0}, {12, 3.4f, 0}, 0, ePrefabs::BrokenArrowNewbury},
        Flight{ePrefabs::NewburyArrow, {-4, 4.3f, 0}, {-3, 3.4f, 0}, 0, ePrefabs::BrokenArrowNewbury},
        Flight{ePrefabs::NewburyArrow, {-4, 4.3f, 0}, {6, 7.2f, 0}, 0, ePrefabs::BrokenArrowNewbury},
        Flight{ePrefabs::NewburyArrow, {-4, 4.3f, 0}, {7, 3.4f, 0}, 0, ePrefabs::BrokenArrowNewbury},
        Flight{ePrefabs::NewburyArrow, {-4, 4.3f, 0}, {-1, 7.2f, 0}, 0, ePrefabs::BrokenArrowNewbury}),
    [](const auto& info) { return std::string(enumName(info.param.kind)) + std::to_string(info.index); });

// Without gravity the arrow flies level through all three.
TEST_F(ShotTest, AnArrowPassesThroughEnemiesUntilItsRecordIsUsed) {
    const float gravity = Environments::_gravity;
    Environments::_gravity = 0;
    CONCharacter& first = standing(ePrefabs::SlimeGreen, {-2, 2, 0});
    CONCharacter& second = standing(ePrefabs::SlimeBlue, {0, 2, 0});
    CONCharacter& third = standing(ePrefabs::SlimeThief, {2, 2, 0});
    auto& arrow = shot<CONArrow>(ePrefabs::Minion_Bow_Arrow, {-6, 2.3f, 0});
    arrow.shoot({12, 2.3f, 0}, eTeam::Team1, hit(10, 2), ePrefabs::None);
    arrow._myVelocity = {20, 0, 0};
    frames(40);
    Environments::_gravity = gravity;
    EXPECT_LT(first._myCurHP, 1000);
    EXPECT_LT(second._myCurHP, 1000);
    EXPECT_EQ(third._myCurHP, 1000) << "the record allowed two";
    EXPECT_FALSE(arrow.isActive());
}

TEST_F(ShotTest, ABombsTouchHurtsNobodyAndBurstsIntoItsBox) {
    CONCharacter& near = standing(ePrefabs::Golem, {0, 2, 0});
    CONCharacter& beside = standing(ePrefabs::Goblin, {1, 2, 0});
    auto& bomb = shot<CONBomb>(ePrefabs::Human_CatapuIt_Bomb, {-3, 2.8f, 0});
    auto& stone = dynamic_cast<CONHumanCatapuItBomb&>(bomb);
    stone.shootByTower({0, 2.8f, 0}, eTeam::Team1, hit(50, 5), ePrefabs::None, 12, ePrefabs::Fx_BombBlast);
    bomb._myVelocity = {10, 0, 0};
    ASSERT_TRUE(framesUntil([&] { return !bomb.isActive(); }, 60));
    EXPECT_EQ(outOfPool(ePrefabs::WideAreaAtk), 1);
    frames(3);
    // The stone touched the golem first; the golem and the goblin beside it took the blast once each.
    EXPECT_NEAR(near._myCurHP, 1000 - 50 * 200.0f / (200 + near._myCharDt.getArmor()), 0.01f);
    EXPECT_LT(beside._myCurHP, 1000);
}

TEST_F(ShotTest, AnAreaBoxHurtsEachUnitOnceAndNoMoreUnitsThanItsLimit) {
    std::vector<CONCharacter*> units;
    for (int i = 0; i < 5; ++i) units.push_back(&standing(ePrefabs::SlimeGreen, {-1.5f + 0.7f * i, 2, 0}));
    auto& box = shot<CONWAatk>(ePrefabs::WideAreaAtk, {0, 2.5f, 0});
    box.shootWide({}, eTeam::Team1, hit(10, 3), ePrefabs::None, {0, 0}, {6, 4}, CONWAatk::kForever);
    frames(30); // overlapping all the while
    int hurt = 0;
    for (CONCharacter* u : units)
        if (u->_myCurHP < 1000) {
            ++hurt;
            EXPECT_FLOAT_EQ(u->_myCurHP, 990) << "hurt once";
        }
    EXPECT_EQ(hurt, 3);
    EXPECT_TRUE(box.isActive()) << "a box shot with life -1 stays";

    // Taken from the pool again, a box starts with its count at 0.
    box.setActive(false);
    auto& again = shot<CONWAatk>(ePrefabs::WideAreaAtk, {0, 2.5f, 0});
    EXPECT_EQ(&again, &box);
    EXPECT_EQ(again._myHitCurCount, 0);
}

TEST_F(ShotTest, APlainBoxLeavesAfterItsLifeWhateverSizeWasSetBefore) {
    CONCharacter& outside = standing(ePrefabs::SlimeGreen, {4.5f, 2, 0});
    auto& box = shot<CONWAatk>(ePrefabs::WideAreaAtk, {0, 2.5f, 0});
    box.setSize({0, 0}, {20, 20});
    box.shoot({}, eTeam::Team1, hit(10, 9), ePrefabs::Fx_Boom);
    EXPECT_EQ(outOfPool(ePrefabs::Fx_Boom), 1);
    int lived = 0;
    while (box.isActive() && lived < 60) {
        frames(1);
        ++lived;
    }
    // It leaves at the first frame that finds its life already below zero.
    EXPECT_GT(lived * kFrame, CONWAatk::kShotLife);
    EXPECT_LE(lived * kFrame, CONWAatk::kShotLife + 2.5f * kFrame);
    EXPECT_EQ(outside._myCurHP, 1000) << "4 x 4 around its place";
}

TEST_F(ShotTest, AHealBoxHealsItsOwnSideOnly) {
    CONCharacter& ally = standing(ePrefabs::SlimeGreen, {0, 2, 0});
    CONCharacter& enemy = standing(ePrefabs::MinionHumanSword, {0.5f, 2, 0}, eTeam::Team1);
    enemy._myCurHP = 1000;
    HitDataRef heal = hit(0, 5);
    heal->_healPower = {25, ePowerType::Abs};
    auto& box = shot<CONWideHeal>(ePrefabs::WideAreaHeal, {0, 2.5f, 0});
    box.shoot({}, eTeam::Team2, heal, ePrefabs::None);
    frames(5);
    EXPECT_FLOAT_EQ(ally._myCurHP, 1025);
    EXPECT_FLOAT_EQ(enemy._myCurHP, 1000);
}

// Each touch of its ground level turns the fall into a rise at half the speeds; the fourth touch ends it.
TEST_F(ShotTest, ABouncingShotTouchesItsGroundFourTimes) {
    auto& ball = shot<CONBouncingProjectile>(ePrefabs::JamegaArrow, {-6, 2, 0});
    ball.shoot({0, 2, 0}, eTeam::Team1, hit(10, 1), ePrefabs::None);
    int bounces = 0;
    float lastVx = ball._myVelocity.x, lastVy = ball._myVelocity.y;
    ASSERT_TRUE(framesUntil(
        [&] {
            if (!ball.isActive()) return true;
            if (lastVy < 0 && ball._myVelocity.y > 0) {
                ++bounces;
                EXPECT_FLOAT_EQ(ball._myVelocity.x, 0.5f * lastVx);
            }
            lastVx = ball._myVelocity.x;
            lastVy = ball._myVelocity.y;
            return false;
        },
        600));
    EXPECT_EQ(bounces, 3);
}

// A thrown weapon touches only castles; an ice ball touches anyone and opens an ice blast where it touches.
TEST_F(ShotTest, AStraightShotTouchesOnlyCastlesUnlessItCarriesTheIceBlast) {
    CONCharacter& slime = standing(ePrefabs::SlimeGreen, {0, 2, 0});
    struct Case {
        ePrefabs effect;
        bool hurts;
    };
    for (Case c : {Case{ePrefabs::None, false}, Case{ePrefabs::Fx_IceBlast, true}}) {
        slime._myCurHP = 1000;
        auto& ball = shot<CONDirectFire>(ePrefabs::FrostMage_Iceball, {-3, 2.5f, 0});
        ball.shoot({5, 2.5f, 0}, eTeam::Team1, hit(10, 1), c.effect);
        bool blasted = false;
        for (int i = 0; i < 40; ++i) {
            frames(1);
            blasted = blasted || outOfPool(ePrefabs::WideAreaAtk) > 0;
        }
        EXPECT_EQ(slime._myCurHP < 1000, c.hurts) << enumName(c.effect);
        EXPECT_EQ(blasted, c.hurts) << enumName(c.effect);
        ball.setActive(false);
    }
}

TEST(HumanBombLook, TheSkinLevelPicksTheBombSprite) {
    EXPECT_EQ(CONHumanBomb::spriteIndexOf("Level1"), 0);
    EXPECT_EQ(CONHumanBomb::spriteIndexOf("Level4"), 3);
    EXPECT_EQ(CONHumanBomb::spriteIndexOf("Level6"), 5);
    EXPECT_EQ(CONHumanBomb::spriteIndexOf("Level7"), 0);
    EXPECT_EQ(CONHumanBomb::spriteIndexOf(""), 0);
}

} // namespace
} // namespace wg::test
