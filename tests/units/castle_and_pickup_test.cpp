// The castle's hit bursts, fall and facing, the health gauge over a unit, and the WP pickup's states, from their
// shipped templates.
#include "units/KindsWorld.h"

#include "foundation/Global.h"
#include "units/castle/CONHpGauge.h"
#include "units/pickups/CONWp.h"

namespace wg::test {
namespace {

using S = eCharacterStatus;

// The second part of the attack power is zero, so a test states the strength of a hit with one
// number.
HitDataRef hit(float power) {
    HitDataRef h = makeHitData();
    h->_attackPower = {power, 0};
    return h;
}

struct CastleTest : ::testing::Test, KindsWorld {
    // The world is a base class and is complete before the castle member is built in it. The frame
    // lets the castle take its first step before a test writes its HP.
    CastleTest() : castle(buildCastle()) { frames(1); }
    CONBoss& castle;
};

// The count is tested before it grows, so a pose shows six bursts; each end of a pose lowers it by one.
TEST_F(CastleTest, SevenHitsInOneDamagePosePlaySixBursts) {
    // Seven hits of 1 cannot bring down a castle with 1000 HP, so it stays in the damage pose
    // instead of falling.
    castle._myCurHP = 1000;
    for (int i = 0; i < 7; ++i) castle.beHit(nullptr, hit(1));
    EXPECT_EQ(outOfPool(ePrefabs::Fx_BaseHit), 6);
    EXPECT_EQ(castle.getStatus(), S::Damage);
    ASSERT_TRUE(framesUntil([&] { return castle.getStatus() == S::Idle; }, 120));
    // Six bursts raised the count to 6 and the seventh hit added nothing; the end of the one pose
    // took it to 5.
    EXPECT_EQ(castle.curHitEff, 5);
    frames(60); // the bursts have played out
    castle.beHit(nullptr, hit(1));
    castle.beHit(nullptr, hit(1));
    // The first of these two hits raises the count from 5 to 6 and plays a burst, the second finds
    // it full. Without the wait above, bursts of the first pose could still be out and be counted
    // here.
    EXPECT_EQ(outOfPool(ePrefabs::Fx_BaseHit), 1) << "only one more burst in the next pose";
}

TEST_F(CastleTest, AMonstersOwnHitMakesItAnAttackerAndAShotDoesNot) {
    castle._myCurHP = 1000;
    CONCharacter& goblin = spawn(ePrefabs::Goblin, eTeam::Team2);
    CONEntity& box = take(ePrefabs::WideAreaAtk, castle.position());
    // The box goes first because the attacker state is still unset: after the goblin's hit, a
    // false result could no longer be shown.
    castle.beHit(&box, hit(1));
    EXPECT_FALSE(team().isBaseAttackers());
    frames(60);
    castle.beHit(&goblin, hit(1));
    EXPECT_TRUE(team().isBaseAttackers());
}

TEST_F(CastleTest, AFallIsReportedOnceAndTheHudReadsZero) {
    castle._myCurHP = 5;
    castle.beHit(nullptr, hit(1e6f));
    EXPECT_EQ(castle.getStatus(), S::Death);
    EXPECT_TRUE(castle._bSendDefeat);
    EXPECT_EQ(GamePlayData::_castleCurHp, 0);
    EXPECT_TRUE(stage()._bDefeatCheckDone);
    EXPECT_EQ(stage()._defeatTeam, eTeam::Team1);
    // The flag is already true from the first fall, so it has to be cleared by hand before a
    // repeated report could be noticed.
    stage()._bDefeatCheckDone = false; // a second report would set it again
    castle.beHit(nullptr, hit(1e6f));
    EXPECT_FALSE(stage()._bDefeatCheckDone);
}

TEST_F(CastleTest, TheEnemysCastleFacesLeft) {
    CONCharacter* other = team().createTeamCharacter(ePrefabs::BaseBlank, eTeam::Team2);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->object().localScale().x, -1);
    EXPECT_EQ(castle.object().localScale().x, 1);
}

TEST_F(CastleTest, AGaugeShowsBelowFullAndHidesWhenHealedBackOrFallen) {
    CONCharacter& goblin = spawn(ePrefabs::Goblin, eTeam::Team2);
    frames(2);
    CONHpGauge* gauge = goblin._myHpControll.get();
    ASSERT_NE(gauge, nullptr);
    auto alphaOf = [](wg::Ref<SpriteRenderer>& r) { return r->alpha(); };
    EXPECT_EQ(alphaOf(gauge->_myGaugeBgSp), 0) << "hidden at full HP";
    const float full = goblin._myCharDt.getHP();
    // HP is written directly, without a hit, so the gauge has to pick up the new value in its own
    // frame. Half of the full HP gives a bar scaled to 0.5.
    goblin._myCurHP = full / 2;
    frames(1);
    EXPECT_EQ(alphaOf(gauge->_myGaugeBgSp), 1);
    EXPECT_EQ(gauge->_myGaugeSp.get()->color(), Environments::_colorRed) << "an enemy's bar is red";
    EXPECT_FLOAT_EQ(gauge->_myGaugeTs->localScale().x, 0.5f);
    goblin._myCurHP = full;
    frames(1);
    EXPECT_EQ(alphaOf(gauge->_myGaugeBgSp), 0);
    // A fallen unit shows no empty bar over its falling body.
    goblin._myCurHP = full / 2;
    // This frame lets the bar come back at half HP, so the zero alpha further down is the work of
    // the fall and not left over from the healing.
    frames(1);
    goblin.beHit(nullptr, hit(1e7f));
    ASSERT_TRUE(framesUntil([&] { return goblin._myCurHP <= 0; }, 10));
    frames(1);
    EXPECT_EQ(alphaOf(gauge->_myGaugeBgSp), 0);
    EXPECT_EQ(gauge->_myGaugeSp.get()->alpha(), 0);
}

// ---- the WP pickup ----

struct PickupTest : ::testing::Test, KindsWorld {
    // The pickup count and the WP store are shared by all tests in the process, so both start
    // again from zero here. The collider plays the finger: tests hand it to a stone directly
    // instead of moving it there.
    PickupTest() {
        MGGameStatistics::instance().initData();
        GamePlayData::_wpDic[eTeam::Team1] = 0;
        Object& finger = world.createObject("Finger");
        touch = &finger.addComponent<UCCollider2D>();
        touch->_myColTag = eCollisionTag::TouchMy;
    }
    CONWp& drop(Vec3 at) {
        Global::genWPObj(at);
        auto* wp = dynamic_cast<CONWp*>(lastOut(ePrefabs::WpObj));
        if (!wp) fail("no pickup came out");
        return *wp;
    }
    // Goes through the pool's list for the kind, skips empty references and inactive entities, and
    // keeps the last active one in list order. The result is null when none is out.
    CONEntity* lastOut(ePrefabs kind) {
        CONEntity* found = nullptr;
        for (auto& weak : pool()._poolListDic[kind])
            if (CONEntity* e = weak.get(); e && e->isActive()) found = e;
        return found;
    }
    bool reaches(CONWp& wp, eWpState state, int limit = 120) {
        return framesUntil([&] { return wp.state() == state; }, limit);
    }
    // This is the statistics' own count, not a count of objects, so tests can compare it with what
    // the pool has out.
    static std::int32_t live() { return MGGameStatistics::instance()._nowWpCount; }
    UCCollider2D* touch = nullptr;
};

TEST_F(PickupTest, ATouchedStoneFliesToTheGaugeAndPaysOneWp) {
    CONWp& wp = drop({2, 4, 0});
    EXPECT_EQ(live(), 1);
    ASSERT_TRUE(reaches(wp, eWpState::MoveToSky, 5)) << "inside the band it rises at once";
    wp.OnCustomCollision(*touch);
    EXPECT_EQ(wp.state(), eWpState::MoveToSky) << "a rising stone cannot be touched";
    ASSERT_TRUE(reaches(wp, eWpState::StayInSky));
    wp.OnCustomCollision(*touch);
    EXPECT_EQ(wp.state(), eWpState::MoveToGauge);
    EXPECT_EQ(outOfPool(ePrefabs::Fx_WonderstoneTouch), 1);
    // The WP is paid on arrival, not at the touch: after 50 frames nothing has been added, and the
    // stone must land within the next 30.
    frames(50);
    EXPECT_EQ(GamePlayData::_wpDic[eTeam::Team1], 0) << "still flying";
    ASSERT_TRUE(framesUntil([&] { return !wp.isActive(); }, 30));
    EXPECT_EQ(GamePlayData::_wpDic[eTeam::Team1], 1);
    EXPECT_EQ(live(), 0);
}

TEST_F(PickupTest, AnUntouchedStoneLeavesAfterItsLifeWithoutPaying) {
    CONWp& wp = drop({0, 4, 0});
    int lived = 0;
    // The limit of 600 frames makes a stone that stays out fail the test instead of hanging it.
    while (wp.isActive() && lived < 600) {
        frames(1);
        ++lived;
    }
    // The spawn step, one frame after the drop, sets the life again.
    EXPECT_NEAR(lived * kFrame, CONWp::kLife, 3 * kFrame);
    EXPECT_EQ(GamePlayData::_wpDic[eTeam::Team1], 0);
    EXPECT_EQ(live(), 0);
}

TEST_F(PickupTest, AStoneOutsideTheFieldHopsInFirst) {
    CONWp& wp = drop({12, 4, 0});
    ASSERT_TRUE(reaches(wp, eWpState::RunIntoScreen, 5));
    // The ground height is read while the stone is still hopping, to compare with the height at
    // which it later begins to rise.
    const float ground = wp._myGeneratedYPos;
    ASSERT_TRUE(reaches(wp, eWpState::MoveToSky, 120));
    EXPECT_LE(wp.position().y, ground);
    EXPECT_GE(wp.position().x, wp._minX);
    EXPECT_LE(wp.position().x, wp._maxX);
}

TEST_F(PickupTest, UnderAutomaticManaAFloatingStoneLeavesByItself) {
    UserData::_autoManaInfinite = 1;
    CONWp& wp = drop({0, 4, 0});
    ASSERT_TRUE(reaches(wp, eWpState::MoveToGauge));
    // No collision is sent in this test, so the flight and the payment come from the automatic
    // mode alone.
    ASSERT_TRUE(framesUntil([&] { return !wp.isActive(); }, 90));
    EXPECT_EQ(GamePlayData::_wpDic[eTeam::Team1], 1);
}

TEST_F(PickupTest, AFifthStoneIsNotMadeWhileFourAreOut) {
    // The fifth call is refused without an error, and both the statistics and the pool must agree
    // on four.
    for (int i = 0; i < 5; ++i) Global::genWPObj({static_cast<float>(i), 4, 0});
    EXPECT_EQ(live(), 4);
    EXPECT_EQ(outOfPool(ePrefabs::WpObj), 4);
}

} // namespace
} // namespace wg::test
