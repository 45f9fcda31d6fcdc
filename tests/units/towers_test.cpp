// The nine tower classes from their shipped templates, fighting a goblin on their own: each finds it, shoots,
// and hurts it with its own power, its own effect and its own timing. Then the rules of the shapes: a delayed
// box opens where the target stood, never after its tower left; a box keeps to the tower's hit limit; a
// throwing tower throws harder from the top row; and the ice stone's slow grows with the grade.
#include "units/KindsWorld.h"

#include "units/core/CONSkillCC.h"
#include "units/projectiles/CONBomb.h"
#include "units/towers/Towers.h"

#include <vector>

namespace wg::test {
namespace {

using S = eCharacterStatus;
using H = eHitType;

constexpr Vec3 kTopSlot{-2.26f, 7.35f, 11};
constexpr Vec3 kBottomSlot{-2.24f, 0.73f, 11};
constexpr float kPlenty = 1e7f;

struct TowerTest : ::testing::Test, KindsWorld {
    TowerTest() {
        buildCastle();
        frames(1);
    }

    CONTower& tower(ePrefabs kind, Vec3 at = kBottomSlot) {
        auto* made = dynamic_cast<CONTower*>(&spawn(kind, eTeam::Team1));
        if (!made) fail(std::string(enumName(kind)) + " carries no tower class");
        made->setPosition(at);
        return *made;
    }
    // A goblin that stands where it is put (its speed is 0) and outlives every shot.
    CONCharacter& goblin(float x) {
        CONCharacter& g = spawn(ePrefabs::Goblin, eTeam::Team2);
        g._myCharDt.setBaseMoveSpeed(0);
        g._myCharDt._myDeltaStat._deltaMoveSpeed = 0;
        g.setPosition({x, 2.5f, 0});
        frames(1); // its first frame fills its HP
        g._myCurHP = kPlenty;
        return g;
    }
    // What the goblin loses to one hit of the tower's power, through its armour.
    static float oneHit(CONCharacter& victim, CONTower& shooter) {
        const float a = Environments::_attackFloat;
        sAttackPower p = shooter.getAttackPower();
        return a / (a + victim._myCharDt.getArmor()) * p._pPower +
               a / (a + victim._myCharDt.getMagicResist()) * p._mPower;
    }
    CONSkillCC& cc(CONCharacter& c) { return *c._myCC; }
};

struct Case {
    ePrefabs kind;
    ePrefabs marker; // out of the pool at the shot event
    float delay;     // seconds from the shot to the hurt
    H effect;        // what the hit starts on the goblin (Normal: nothing)
    bool overTime;   // the damage comes in parts
};

const Case kCases[] = {
    {ePrefabs::YellowLightning1, ePrefabs::Fx_YellowLightning, 0.1f, H::Normal, false},
    {ePrefabs::BlueFrost1, ePrefabs::Fx_BlueFrost, 0.28f, H::Slow, false},
    {ePrefabs::GreenWind2, ePrefabs::Fx_GreenWind, 0.1f, H::KnockBack, false},
    {ePrefabs::YellowStorm3, ePrefabs::Fx_YellowStorm, 0.1f, H::Normal, false},
    {ePrefabs::RedMeteor1, ePrefabs::Fx_Meteor, 0.667f, H::Normal, false},
    {ePrefabs::PurpleGuard1, ePrefabs::Fx_PurpleGuard, 0, H::Dot, true},
    {ePrefabs::PurplePoison1, ePrefabs::Fx_PurplePoisonGas, 0, H::Dot, true},
    {ePrefabs::RedCannon1, ePrefabs::Tower_Bomb, -1, H::Normal, false},
    {ePrefabs::BlueBalista2, ePrefabs::Tower_IceStone1, -1, H::Slow, false},
};

TEST_F(TowerTest, EachKindShootsAGoblinWithItsPowerEffectAndTiming) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(enumName(c.kind)));
        CONTower& t = tower(c.kind);
        CONCharacter& g = goblin(3);
        frames(2);
        ASSERT_EQ(t._myCharDt.getMoveSpeed(), 0);
        ASSERT_TRUE(framesUntil([&] { return outOfPool(c.marker) > 0; }, 600)) << "never shot";
        EXPECT_EQ(t.position().x, kBottomSlot.x) << "a tower stands";
        const float hp = g._myCurHP;
        if (c.delay > 0) {
            frames(static_cast<int>(c.delay * 60) - 2);
            EXPECT_EQ(g._myCurHP, hp) << "hurt before its wait was over";
        }
        ASSERT_TRUE(framesUntil([&] { return g._myCurHP < hp; }, 120)) << "the shot missed";
        if (c.delay > 0) {
            EXPECT_NEAR(g._myCurHP, hp - oneHit(g, t), 0.01f * oneHit(g, t));
        }
        frames(2);
        if (c.effect == H::Normal) {
            EXPECT_FALSE(cc(g).isRunning(H::Stun)) << "a Normal hit stuns nobody";
            EXPECT_FALSE(cc(g).isRunning(H::Slow));
        } else if (!c.overTime) {
            EXPECT_TRUE(cc(g).isRunning(c.effect) || c.effect == H::KnockBack);
        }
        if (c.overTime) {
            EXPECT_TRUE(cc(g).isRunning(H::Dot));
            EXPECT_GT(g._myCurHP, hp - oneHit(g, t)) << "the whole power at once";
        }
        t.setActive(false);
        g.setActive(false);
        frames(30); // until the last box is gone
    }
}

TEST_F(TowerTest, TheWindPushesFurtherAtEachGrade) {
    const float expected[] = {5, 7.5f, 10};
    int i = 0;
    for (ePrefabs kind : {ePrefabs::GreenWind1, ePrefabs::GreenWind2, ePrefabs::GreenWind3}) {
        auto& wind = dynamic_cast<CONGreenWind&>(tower(kind));
        CONCharacter& g = goblin(3);
        const float x = g.position().x;
        ASSERT_TRUE(framesUntil([&] { return cc(g)._kbData != nullptr; }, 600));
        EXPECT_EQ(cc(g)._kbData->_knockBackDist, expected[i++]);
        frames(30);
        EXPECT_GT(g.position().x, x + 1) << "pushed back towards its own side";
        wind.setActive(false);
        g.setActive(false);
        cc(g)._kbData.reset();
        frames(2);
    }
}

TEST_F(TowerTest, PoisonHurtsOverItsTimeThenSlows) {
    CONTower& poison = tower(ePrefabs::PurplePoison2);
    CONCharacter& g = goblin(3);
    ASSERT_TRUE(framesUntil([&] { return cc(g).isRunning(H::Dot); }, 600));
    poison.setActive(false); // one hit: a second would start the poison afresh
    const float hp = g._myCurHP;
    frames(60);
    EXPECT_LT(g._myCurHP, hp);
    EXPECT_FALSE(cc(g).isRunning(H::Slow));
    ASSERT_TRUE(framesUntil([&] { return cc(g).isRunning(H::Slow); }, 200)) << "no slow after the poison";
    EXPECT_EQ(cc(g)._slowData->_slowVelRate, -0.5f);
    EXPECT_EQ(cc(g)._slowData->_slowTime, 1.5f);
}

TEST_F(TowerTest, ADelayedBoxOpensWhereTheTargetStoodAndNeverAfterItsTowerLeft) {
    CONTower& frost = tower(ePrefabs::BlueFrost1);
    CONCharacter& g = goblin(30); // out of reach: only the shots of the test
    frames(2);
    const float hp = g._myCurHP;
    frost._targetPos = {g.getCenter().x, g.getCenter().y, frost.position().z};
    frost.RangeAttack();
    g.setPosition({g.position().x + 5, g.position().y, 0}); // walks out of the 4 x 4 box
    frames(30);
    EXPECT_EQ(g._myCurHP, hp);

    CONTower& meteor = tower(ePrefabs::RedMeteor1, kTopSlot);
    frames(2);
    meteor._targetPos = {g.getCenter().x, g.getCenter().y, meteor.position().z};
    meteor.RangeAttack();
    meteor.setActive(false);
    frames(60);
    EXPECT_EQ(g._myCurHP, hp);
}

TEST_F(TowerTest, ABoxHurtsNoMoreThanTheTowersHitLimit) {
    CONTower& frost = tower(ePrefabs::BlueFrost1);
    std::vector<CONCharacter*> crowd;
    for (int i = 0; i < 7; ++i) crowd.push_back(&goblin(30));
    frames(2);
    const int limit = frost._hitData->_hitMaxCount;
    ASSERT_LT(limit, 7);
    frost._targetPos = {crowd[0]->getCenter().x, crowd[0]->getCenter().y, frost.position().z};
    frost.RangeAttack();
    frames(30);
    int hurt = 0;
    for (CONCharacter* g : crowd) hurt += g->_myCurHP < kPlenty ? 1 : 0;
    EXPECT_EQ(hurt, limit);
}

TEST_F(TowerTest, ACannonThrowsHarderFromTheTopRow) {
    for (auto [at, power] : {std::pair{kTopSlot, 10.0f}, std::pair{kBottomSlot, 6.0f}}) {
        auto& cannon = dynamic_cast<CONRedCannon&>(tower(ePrefabs::RedCannon3, at));
        frames(2);
        cannon._targetPos = {6, 3, at.z};
        cannon.RangeAttack();
        EXPECT_EQ(cannon.cannonPower, power);
        EXPECT_EQ(cannon.eProjectTile, ePrefabs::Tower_Bomb3);
        CONThrowingBomb* bomb = nullptr;
        for (auto& weak : pool()._poolListDic[ePrefabs::Tower_Bomb3])
            if (CONEntity* e = weak.get(); e && e->isActive()) bomb = dynamic_cast<CONThrowingBomb*>(e);
        ASSERT_NE(bomb, nullptr);
        EXPECT_FLOAT_EQ(bomb->_myVelocity.x, power / 2);
        bomb->setActive(false);
        cannon.setActive(false);
        frames(2);
    }
}

TEST_F(TowerTest, TheIceStoneSlowsLongerAtEachGradeFromTheFirstShot) {
    const float expected[] = {3, 4, 5};
    int i = 0;
    for (ePrefabs kind : {ePrefabs::BlueBalista1, ePrefabs::BlueBalista2, ePrefabs::BlueBalista3}) {
        auto& balista = dynamic_cast<CONBlueBalista&>(tower(kind));
        frames(2);
        balista._targetPos = {6, 3, balista.position().z};
        balista.RangeAttack();
        EXPECT_EQ(balista._shData->_slowTime, expected[i++]);
        EXPECT_EQ(balista._shData->_slowVelRate, -0.3f);
        balista.setActive(false);
        frames(2);
    }
}

TEST_F(TowerTest, ReinforcedTargetsAndRangeReachTheFight) {
    CONTower& frost = tower(ePrefabs::BlueFrost1); // tracks: targets, then range
    frames(2);
    const int targets = frost._hitData->_hitMaxCount;
    const float range = frost._attackRange;
    frost.initTower(1, 0, 2, 4);
    EXPECT_EQ(frost._hitData->_hitMaxCount, targets + 2);
    EXPECT_FLOAT_EQ(frost._attackRange, range + 1);
    EXPECT_GE(frost._detectRange, frost._myCharDt.getRange());
}

} // namespace
} // namespace wg::test
