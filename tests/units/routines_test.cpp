// The routines that walk, search, wait and attack, with a team registry and the player's castle on the field.
#include "units/UnitFixture.h"

namespace wg::test {
namespace {

using S = eCharacterStatus;

struct RoutinesTest : UnitFixture {
    RoutinesTest() {
        kind(ePrefabs::SlimeGreen);
        kind(ePrefabs::MinionHumanSword, "Minion").AttackRange = 5;
        kind(ePrefabs::BaseBlank, "Base");
        growth(ePrefabs::SlimeGreen).HPBarPos = 1.2f;
        load();
        castle = &spawn(ePrefabs::BaseBlank, eTeam::Team1, {-10, 1, 0});
        match = &makeMatch(castle);
        match->_gTeamManager->addTeam(*castle, eTeam::Team1);
    }
    void start(CONCharacter& unit, S state) {
        unit._myStatus = state;
        unit.NextState();
    }
    CONCharacter* castle = nullptr;
    MGGame* match = nullptr;
};

TEST_F(RoutinesTest, AMonsterThatReachesTheCastleStopsTwoInFrontOfIt) {
    CONCharacter& monster = spawn(ePrefabs::SlimeGreen, eTeam::Team2, {-9.99f, 1, 0});
    monster._detectRange = 0; // it finds nothing
    start(monster, S::Move);
    frames(2);
    // Put 2 in front, then carried one more step by the velocity it still has until the delay stops it.
    EXPECT_NEAR(monster.position().x, -8, 2.5f * kFrame);
    EXPECT_EQ(monster.target(), nullptr);
    EXPECT_EQ(monster.getStatus(), S::Delay);
    EXPECT_TRUE(match->_gTeamManager->isBaseAttackers()); // within 13 of the castle
}

// The search queries on its fourth step and every fourth after it.
TEST_F(RoutinesTest, TheSearchQueriesEveryFourthStep) {
    CONCharacter& troop = spawn(ePrefabs::MinionHumanSword, eTeam::Team1, {0, 1, 0});
    spawn(ePrefabs::SlimeGreen, eTeam::Team2, {3, 1, 0});
    troop._detectRange = 5;
    troop.startSearchCR();
    frames(2);
    EXPECT_EQ(troop.target(), nullptr);
    frames(1);
    EXPECT_NE(troop.target(), nullptr);
    EXPECT_TRUE(troop._bDuringSearching);
    frames(2);
    EXPECT_FALSE(troop._bDuringSearching); // done once it has a target and the castle is not attacked
}

// The watch drops a target that starts dying, so that the delay ends in walking instead of an attack.
TEST_F(RoutinesTest, ATargetThatDiesDuringTheDelaySendsTheUnitWalking) {
    CONCharacter& troop = spawn(ePrefabs::MinionHumanSword, eTeam::Team1, {0, 1, 0});
    CONCharacter& monster = spawn(ePrefabs::SlimeGreen, eTeam::Team2, {3, 1, 0});
    troop._detectRange = 5;
    start(troop, S::Move);
    ASSERT_TRUE(framesUntil([&] { return troop.getStatus() == S::Delay; }, 10));
    EXPECT_EQ(troop.target(), &monster);
    monster._myStatus = S::Death;
    frames(1);
    EXPECT_EQ(troop.target(), nullptr);
    EXPECT_TRUE(framesUntil([&] { return troop.getStatus() == S::Move; }, 60));
    EXPECT_EQ(troop._atkCount, 0); // the attack was asked for, and taken back before its routine began
}

// A target parked off the field (taken out by the castle side, not killed) is dropped as well: its body waits at
// the parking spot, which could otherwise lie within the searcher's range for ever.
TEST_F(RoutinesTest, AParkedTargetIsDropped) {
    CONCharacter& troop = spawn(ePrefabs::MinionHumanSword, eTeam::Team1, {0, 1, 0});
    CONCharacter& monster = spawn(ePrefabs::SlimeGreen, eTeam::Team2, {3, 1, 0});
    troop._detectRange = 50;
    troop.findSingleTargetFn();
    ASSERT_EQ(troop.target(), &monster);
    monster.setActive(false);
    frames(1);
    EXPECT_EQ(troop.target(), nullptr);
}

// The watch reads the unit's target afresh: a target that the wide search put in place after the first find is
// dropped when it dies, so that the unit does not keep swinging at a body.
TEST_F(RoutinesTest, TheWatchFollowsATargetOfTheWideSearch) {
    CONCharacter& troop = spawn(ePrefabs::MinionHumanSword, eTeam::Team1, {0, 1, 0});
    CONCharacter& far = spawn(ePrefabs::SlimeGreen, eTeam::Team2, {30, 1, 0});
    troop._detectRange = 50;
    troop.findSingleTargetFn();
    ASSERT_EQ(troop.target(), &far);
    CONCharacter& near = spawn(ePrefabs::SlimeGreen, eTeam::Team2, {3, 1, 0});
    troop.searchLRTarget(); // five attack ranges: only the near one
    ASSERT_EQ(troop.target(), &near);
    frames(1);
    EXPECT_EQ(troop.target(), &near); // alive and in range: kept
    near._myStatus = S::DeathAway;
    frames(1);
    EXPECT_EQ(troop.target(), nullptr);
}

// After its attack a player's melee unit waits: near its target it attacks again, far from it it turns to it,
// without one it walks towards the castle while the castle is attacked and away from it otherwise.
TEST_F(RoutinesTest, APlayersMeleeUnitDecidesInWait) {
    struct Case {
        float targetX; // none when NaN
        bool castleAttacked;
        S next;
        eMoveDir dir;
    };
    const float none = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {7, false, S::Delay, eMoveDir::Center},   {10, false, S::Idle, eMoveDir::Right},
        {-10.5f, false, S::Idle, eMoveDir::Left}, {none, false, S::Move, eMoveDir::Right},
        {none, true, S::Move, eMoveDir::Left},
    };
    for (const Case& c : cases) {
        CONCharacter& troop = spawn(ePrefabs::MinionHumanSword, eTeam::Team1, {0, 1, 0});
        troop._detectRange = 0;
        troop._moveDir = eMoveDir::Center;
        CONCharacter* monster = nullptr;
        if (!std::isnan(c.targetX)) {
            monster = &spawn(ePrefabs::SlimeGreen, eTeam::Team2, {c.targetX, 1, 0});
            troop.setTarget(monster);
        }
        CONCharacter& attacker = spawn(ePrefabs::SlimeGreen, eTeam::Team2, {20, 1, 0});
        if (c.castleAttacked) match->_gTeamManager->addBaseAttacker(attacker);
        start(troop, S::Wait);
        frames(1);
        EXPECT_EQ(troop.getStatus(), c.next) << c.targetX << " " << c.castleAttacked;
        EXPECT_EQ(troop._moveDir, c.dir) << c.targetX << " " << c.castleAttacked;
        for (CONCharacter* u : {&troop, monster, &attacker})
            if (u) u->setActive(false);
        frames(1);
    }
}

TEST_F(RoutinesTest, AStunnedUnitShowsOneStunEffectAboveItsGauge) {
    CONCharacter& monster = spawn(ePrefabs::SlimeGreen, eTeam::Team2, {3, 1, 0});
    start(monster, S::Stun);
    frames(3);
    CONEntity* effect = monster._tempEff.get();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->object().parent(), &monster.object());
    EXPECT_FLOAT_EQ(effect->position().y, 1 + 1.2f + 0.5f);
    monster.setStatus(S::StunOut);
    frames(1);
    EXPECT_FALSE(effect->isActive());
    EXPECT_EQ(monster._tempEff.get(), nullptr);
    EXPECT_TRUE(framesUntil([&] { return monster.getStatus() == S::Move; }, 5)); // StunOut, Idle, Move
}

} // namespace
} // namespace wg::test
