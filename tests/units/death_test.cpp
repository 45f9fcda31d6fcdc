// Death: the body is flung back, falls, lies for its time and is parked; the death is one message that the
// statistics count in their next pass, never the dying unit itself. A unit the pool hands out again is fresh.
#include "units/UnitFixture.h"

#include "battle/MGGameStatistics.h"
#include "units/core/CONSkillCC.h"

namespace wg::test {
namespace {

using S = eCharacterStatus;

struct DeathTest : UnitFixture {
    DeathTest() {
        kind(ePrefabs::SlimeGreen);
        load();
        MGGameStatistics::instance().initData();
    }
    static HitDataRef lethal() {
        HitDataRef h = makeHitData();
        h->_attackPower = {1000, 0};
        return h;
    }
    CONCharacter& walking(Vec3 at) {
        CONCharacter& unit = spawn(ePrefabs::SlimeGreen, eTeam::Team2, at);
        unit.setStatus(S::Idle);
        unit.NextState();
        frames(1);
        return unit;
    }
};

// With a = 12 and a rate of 1 a unit facing right flies at (-12, 24) and lands 0.48 s later, 5.8 behind.
TEST_F(DeathTest, TheBodyIsFlungBackAndLandsOnItsGround) {
    CONCharacter& unit = walking({0, 1, 0});
    unit.object().setLocalScale(Vec2{1, 1});
    unit.beHit(nullptr, lethal());
    frames(1); // the routine of the state the unit was in notices the change
    ASSERT_EQ(unit.getStatus(), S::DeathAway);
    float a = -unit._myVelocity.x;
    EXPECT_GE(a, 10);
    EXPECT_LE(a, 14);
    EXPECT_FLOAT_EQ(unit._myVelocity.y - Environments::_gravity * kFrame, 2 * a); // up at twice that
    float x0 = unit.position().x;
    ASSERT_TRUE(framesUntil([&] { return unit.getStatus() == S::Death; }, 120));
    EXPECT_FLOAT_EQ(unit.position().y, 1); // held at its ground
    // In the air for 4a/100 s at a units a second, give or take the frames of the fall.
    EXPECT_NEAR(unit.position().x - x0, -0.04f * a * a, a * 2 * kFrame);
}

TEST_F(DeathTest, TheDeathIsOneMessageCountedInTheNextPass) {
    MGGameStatistics& stats = MGGameStatistics::instance();
    CONCharacter& unit = walking({0, 1, 0});
    unit.beHit(nullptr, lethal());
    ASSERT_TRUE(framesUntil([&] { return !stats._msgQueue.empty(); }, 120));
    EXPECT_EQ(unit.getStatus(), S::Death);
    ASSERT_EQ(stats._msgQueue.size(), 1u);
    const sGSD& msg = stats._msgQueue.front();
    EXPECT_EQ(msg._msg, eMsg::CharacterDeath);
    EXPECT_EQ(msg._senderTeam, eTeam::Team2);
    EXPECT_EQ(msg._senderObj, ePrefabs::SlimeGreen);
    EXPECT_EQ(msg._senderEn.get(), &unit);
    EXPECT_EQ(stats._userTeamKillCount, 0); // the dying unit counts nothing itself
    unit.beHit(nullptr, lethal());          // a blow to the body sends no second message
    frames(1);
    EXPECT_TRUE(stats._msgQueue.empty());
    EXPECT_EQ(stats._userTeamKillCount, 1);
    EXPECT_TRUE(framesUntil([&] { return !unit.isActive(); }, 120)); // 1.5 s without a "Death" animation
    EXPECT_EQ(unit.position(), Environments::_deathInitPos);
    EXPECT_EQ(stats._userTeamKillCount, 1);
}

// Everything a life leaves behind (tint, target, effects, queued hits, a gauge, a dead state) is gone when the
// pool hands the same unit out again.
TEST_F(DeathTest, APooledUnitReusedIsClean) {
    CONCharacter& first = walking({0, 1, 0});
    CONCharacter& other = walking({3, 1, 0});
    first.setTarget(&other);
    first._myCC->addBD(std::static_pointer_cast<BaseHitData>(makeHitData<StunHitData>()));
    first._hitData->_hitMaxCount = 9;
    first._myCharDt._myDeltaStat._deltaMoveSpeed = 0;
    auto slow = makeHitData<SlowHitData>();
    slow->_hitType = eHitType::Slow;
    slow->_slowTime = 100;
    slow->_slowVelRate = -0.5f;
    first._myCC->addBD(slow);
    frames(1);
    first.beHit(nullptr, lethal());
    first._myCC->addBD(makeHitData<CatchData>()); // still queued when the unit is parked below
    first.setActive(false);
    EXPECT_FALSE(first._myHpControll);

    CONCharacter& again = spawn(ePrefabs::SlimeGreen, eTeam::Team2, {5, 1, 0});
    ASSERT_EQ(&again, &first);
    again.setStatus(S::Idle);
    again.NextState();
    frames(1);
    EXPECT_FLOAT_EQ(again._myCurHP, 100);
    EXPECT_EQ(again.getStatus(), S::Move); // on its way after its first idle frame
    EXPECT_TRUE(again._beHitColliderObj->activeSelf());
    EXPECT_FALSE(again._attackColliderObj->activeSelf());
    EXPECT_EQ(again.target(), nullptr);
    EXPECT_EQ(again._myHitCurCount, 0);
    EXPECT_EQ(again._hitData->_hitMaxCount, 1);
    EXPECT_FLOAT_EQ(again._deathAwayRate, 0);
    EXPECT_FALSE(again._myCC->isRunning(eHitType::Slow));
    EXPECT_EQ(again._myCC->queued(), 0u);
    frames(2);
    EXPECT_FALSE(again._myCC->isRunning(eHitType::Catch)); // the hit of the last life never lands
    EXPECT_NE(again.getStatus(), S::Catch);
    EXPECT_GT(again._myCharDt._myDeltaStat._deltaMoveSpeed, 0); // the walking spread, not the old slow
    EXPECT_TRUE(again._myHpControll);
    EXPECT_EQ(again._myTargetLv, eTargetLevel::All);
}

} // namespace
} // namespace wg::test
