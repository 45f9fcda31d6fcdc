// Crowd control: each effect runs a frame after its hit for its time, the castle and a caught unit take none,
// a second hit of a running kind starts it afresh, and follow-ups come at once, later or at the end.
#include "units/UnitFixture.h"

#include "foundation/Environments.h"
#include "units/core/CONSkillCC.h"

#include <cmath>

namespace wg::test {
namespace {

using S = eCharacterStatus;

struct CrowdControlTest : UnitFixture {
    CrowdControlTest() {
        kind(ePrefabs::SlimeGreen);
        kind(ePrefabs::SlimeBlood, "Champ");
        kind(ePrefabs::BaseBlank, "Base");
        load();
    }
    static std::shared_ptr<StunHitData> stun(float seconds) {
        auto h = makeHitData<StunHitData>();
        h->_hitType = eHitType::Stun;
        h->_hitColor = eHitColor::Yellow;
        h->_stunTime = seconds;
        return h;
    }
    // Seconds of frames that the effect of a type runs.
    float runTime(CONSkillCC& cc, eHitType type) {
        int count = 0;
        framesUntil([&] { return cc.isRunning(type); }, 5);
        while (cc.isRunning(type) && count < 10000) {
            frames(1);
            ++count;
        }
        return static_cast<float>(count) * kFrame;
    }
};

TEST_F(CrowdControlTest, AStunHoldsAMonsterForItsTimeAndAChampionForHalf) {
    for (auto [k, type, expected] : {std::tuple{ePrefabs::SlimeGreen, eMonType::Normal, 2.0f},
                                     std::tuple{ePrefabs::SlimeBlood, eMonType::Champ, 1.0f}}) {
        CONCharacter& unit = spawn(k, eTeam::Team2);
        unit._monType = type;
        unit._myVelocity = {-2, 0, 0};
        unit._myCC->addBD(stun(2));
        frames(1);
        EXPECT_EQ(unit.getStatus(), S::Stun);
        EXPECT_EQ(unit._myVelocity, (Vec3{}));
        EXPECT_EQ(unit._myAnimation.get(), nullptr); // no rig: the tint has nothing to colour
        float held = runTime(*unit._myCC, eHitType::Stun);
        EXPECT_NEAR(held, expected + kFrame, 1.5f * kFrame) << enumName(k);
        EXPECT_EQ(unit.getStatus(), S::Move); // StunOut, then on its way again
        unit.setActive(false);
    }
}

TEST_F(CrowdControlTest, TheCastleTakesNoEffectAndNoFollowUp) {
    CONCharacter& castle = spawn(ePrefabs::BaseBlank, eTeam::Team1);
    auto h = stun(2);
    h->_nextData = {eNextHit::Start, stun(1), 0};
    castle._myCC->addBD(h);
    frames(2);
    EXPECT_FALSE(castle._myCC->isRunning(eHitType::Stun));
    EXPECT_EQ(castle.getStatus(), S::None);
}

// A caught unit takes the damage of every hit but none of its effects until the catch ends.
TEST_F(CrowdControlTest, ACaughtUnitIgnoresFurtherEffects) {
    CONCharacter& unit = spawn(ePrefabs::SlimeGreen, eTeam::Team2);
    auto hold = makeHitData<CatchData>();
    hold->_catchTime = 0.5f;
    unit.beHit(nullptr, hold);
    frames(1);
    EXPECT_EQ(unit.getStatus(), S::Catch);
    auto h = stun(2);
    h->_attackPower = {30, 0};
    unit.beHit(nullptr, h);
    frames(1);
    EXPECT_FLOAT_EQ(unit._myCurHP, 70);
    EXPECT_FALSE(unit._myCC->isRunning(eHitType::Stun));
    framesUntil([&] { return !unit._myCC->isRunning(eHitType::Catch); });
    EXPECT_EQ(unit.getStatus(), S::Move); // CatchOut, then Move
}

TEST_F(CrowdControlTest, ASlowChangesTheSpeedForItsTimeAndThenClearsIt) {
    CONCharacter& unit = spawn(ePrefabs::SlimeGreen, eTeam::Team2);
    auto slow = makeHitData<SlowHitData>();
    slow->_hitType = eHitType::Slow;
    slow->_slowVelRate = -0.5f;
    unit._myCharDt._myDeltaStat._deltaMoveSpeed = 0;
    unit._myCC->addBD(slow);
    frames(1);
    EXPECT_FLOAT_EQ(unit._myCharDt.getMoveSpeed(), 1);
    EXPECT_NEAR(runTime(*unit._myCC, eHitType::Slow), 1 + kFrame, 1.5f * kFrame);
    EXPECT_FLOAT_EQ(unit._myCharDt._myDeltaStat._deltaMoveSpeed, 0);
}

// 70 over 3.5 s bites 20 each time the tick passes a second, with the poison effect on the unit.
TEST_F(CrowdControlTest, DamageOverTimeBitesOncePerSecond) {
    CONCharacter& unit = spawn(ePrefabs::SlimeGreen, eTeam::Team2, {3, 1, 0});
    auto dot = makeHitData<DotHitData>();
    dot->_hitType = eHitType::Dot;
    dot->_dotDurTime = 3.5f;
    dot->_attackPower = {70, 0};
    unit._myCC->addBD(dot);
    frames(1);
    std::vector<float> bites;
    float last = unit._myCurHP;
    while (unit._myCC->isRunning(eHitType::Dot)) {
        frames(1);
        if (unit._myCurHP != last) bites.push_back(last - unit._myCurHP);
        last = unit._myCurHP;
    }
    ASSERT_EQ(bites.size(), 3u);
    for (float b : bites) EXPECT_NEAR(b, 20, 1e-4f);
    std::size_t poison = 0;
    for (auto& weak : GameSceneClass::_gMGPool->_poolListDic[ePrefabs::Fx_PurplePoison])
        if (weak && weak->isActive()) ++poison;
    EXPECT_GE(poison, 1u);
}

TEST_F(CrowdControlTest, FollowUpsComeAtOnceLaterOrAtTheEnd) {
    auto slowWith = [](eNextHit when, float delay) {
        auto slow = makeHitData<SlowHitData>();
        slow->_hitType = eHitType::Slow;
        slow->_slowTime = 0.5f;
        slow->_nextData = {when, stun(1), delay};
        return slow;
    };
    // Start: both at once.
    CONCharacter& a = spawn(ePrefabs::SlimeGreen, eTeam::Team2);
    a._myCC->addBD(slowWith(eNextHit::Start, 0));
    frames(1);
    EXPECT_TRUE(a._myCC->isRunning(eHitType::Slow));
    EXPECT_TRUE(a._myCC->isRunning(eHitType::Stun));
    a.setActive(false);
    // Update: the stun about half a second later.
    CONCharacter& b = spawn(ePrefabs::SlimeGreen, eTeam::Team2);
    b._myCC->addBD(slowWith(eNextHit::Update, 0.5f));
    frames(1);
    int waited = 0;
    while (!b._myCC->isRunning(eHitType::Stun) && waited < 100) {
        frames(1);
        ++waited;
    }
    EXPECT_NEAR(static_cast<float>(waited) * kFrame, 0.5f, 2.5f * kFrame);
    b.setActive(false);
    // Exit: the stun when the slow ends, and that ending does not send the unit walking.
    CONCharacter& c = spawn(ePrefabs::SlimeGreen, eTeam::Team2);
    c._myStatus = S::Idle;
    c._myCC->addBD(slowWith(eNextHit::Exit, 0));
    frames(1);
    EXPECT_FALSE(c._myCC->isRunning(eHitType::Stun));
    framesUntil([&] { return !c._myCC->isRunning(eHitType::Slow); });
    EXPECT_TRUE(c._myCC->isRunning(eHitType::Stun));
    EXPECT_EQ(c.getStatus(), S::Stun);
}

// Ten work units: twelve follow-ups scheduled at once run ten, one a frame; two are dropped.
TEST_F(CrowdControlTest, TheSchedulerRunsTenFollowUpsOneAFrame) {
    CONCharacter& unit = spawn(ePrefabs::SlimeGreen, eTeam::Team2);
    CONSkillCC& cc = *unit._myCC;
    for (int i = 0; i < 12; ++i) cc._myScheduler.runSchedule({eNextHit::Update, stun(5), 0});
    EXPECT_EQ(cc._myScheduler.activeCount(), 10u);
    for (std::size_t left = 9;; --left) {
        frames(1);
        EXPECT_EQ(cc._myScheduler.activeCount(), left);
        if (left == 9) {
            EXPECT_TRUE(cc.isRunning(eHitType::Stun)); // the first one has landed
        }
        if (left == 0) break;
    }
}

// The running stun ends at its next step; the new one starts a frame after the hit, on the new hit's time.
TEST_F(CrowdControlTest, ASecondStunStartsAfresh) {
    CONCharacter& unit = spawn(ePrefabs::SlimeGreen, eTeam::Team2);
    CONSkillCC& cc = *unit._myCC;
    cc.addBD(stun(2));
    frames(30);
    cc.addBD(stun(1));
    frames(1);
    frames(1);
    ASSERT_TRUE(cc.isRunning(eHitType::Stun));
    EXPECT_FLOAT_EQ(cc._stunData->_stunTime, 1);
    EXPECT_EQ(unit.getStatus(), S::Stun);
    EXPECT_NEAR(runTime(cc, eHitType::Stun), 1, 2.5f * kFrame);
}

// Up at 25 units a second, down after half a second, pushed back towards its own side by the distance.
TEST_F(CrowdControlTest, AKnockBackLandsOnTheGroundAndWalksOn) {
    CONCharacter& unit = spawn(ePrefabs::SlimeGreen, eTeam::Team2, {2, 1, 0});
    auto kb = makeHitData<KnockBackData>();
    kb->_hitType = eHitType::KnockBack;
    kb->_knockBackDist = 1;
    unit._myCC->addBD(kb);
    frames(1);
    EXPECT_EQ(unit.getStatus(), S::Damage);
    EXPECT_FLOAT_EQ(unit._myVelocity.y, 25 + Environments::_gravity * kFrame); // its first step has fallen
    framesUntil([&] { return !unit._myCC->isRunning(eHitType::KnockBack); });
    EXPECT_FLOAT_EQ(unit.position().y, 1);
    EXPECT_NEAR(unit.position().x, 3, 0.1f);
    EXPECT_EQ(unit.getStatus(), S::Move);
    EXPECT_EQ(unit._myVelocity, (Vec3{}));
}

} // namespace
} // namespace wg::test
