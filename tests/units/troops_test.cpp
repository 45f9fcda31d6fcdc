// The castle's troops from their shipped templates: footmen wait at the base until the battle lets them out and
// never hurt a flyer, the catapult stands whatever its row says, and a bowman on the wall shoots what comes.
#include "units/KindsWorld.h"

#include "units/troops/CONMinionCatapuIt.h"
#include "units/troops/CONMinionHumanSword.h"

namespace wg::test {
namespace {

using S = eCharacterStatus;

struct TroopTest : ::testing::Test, KindsWorld {
    TroopTest() {
        buildCastle();
        frames(1);
    }
};

TEST_F(TroopTest, AFootmanWaitsAtTheBaseUntilLetOut) {
    auto& footman = dynamic_cast<CONMinionHumanSword&>(spawn(ePrefabs::MinionHumanSword, eTeam::Team1));
    frames(30);
    EXPECT_EQ(footman.getStatus(), S::None);
    footman.StartMoveStatus();
    ASSERT_TRUE(framesUntil([&] { return footman.getStatus() == S::Move; }, 10));
}

// A footman that fell in the last battle is handed out again by the pool: it waits at the base, alive, and does
// not fall a second time before the battle lets it out.
TEST_F(TroopTest, AFallenFootmanHandedOutAgainWaitsAlive) {
    auto& first = dynamic_cast<CONMinionHumanSword&>(spawn(ePrefabs::MinionHumanSword, eTeam::Team1));
    frames(1);
    first.death();
    first.NextState();
    ASSERT_TRUE(framesUntil([&] { return !first.isActive(); }, 300)) << "the body was never parked";
    auto& again = dynamic_cast<CONMinionHumanSword&>(spawn(ePrefabs::MinionHumanSword, eTeam::Team1));
    ASSERT_EQ(&again, &first);
    frames(150); // longer than a body lies
    EXPECT_TRUE(again.isActive());
    EXPECT_EQ(again.getStatus(), S::None);
    again.StartMoveStatus();
    EXPECT_TRUE(framesUntil([&] { return again.getStatus() == S::Move; }, 10));
}

TEST_F(TroopTest, AFootmansSwingPassesUnderAFlyer) {
    auto& footman = dynamic_cast<CONMinionHumanSword&>(spawn(ePrefabs::MinionHumanSword, eTeam::Team1));
    CONCharacter& bat = spawn(ePrefabs::Bat, eTeam::Team2);
    CONCharacter& slime = spawn(ePrefabs::SlimeGreen, eTeam::Team2);
    frames(2);
    for (CONCharacter* m : {&bat, &slime}) {
        m->setStatus(S::Catch); // held where they are put
        m->setPosition(footman.position());
        if (Object* body = m->_beHitColliderObj.get()) body->setActive(true);
        if (UCCollider2D* col = m->_beHitCol.get()) col->addEntityCol(*m);
    }
    if (UCCollider2D* box = footman._attackCol.get()) box->_colSize.y = 20; // tall enough to reach the bat
    const float batHp = bat._myCurHP, slimeHp = slime._myCurHP;
    footman.MeleeAttack(true);
    frames(3);
    EXPECT_EQ(bat._myCurHP, batHp);
    EXPECT_LT(slime._myCurHP, slimeHp);
}

TEST_F(TroopTest, TheCatapultStandsAlsoAfterANewLevel) {
    auto& catapult = dynamic_cast<CONMinionCatapuIt&>(spawn(ePrefabs::MinionCatapult, eTeam::Team1));
    catapult.initChar(5, 0); // reads its row again
    const float x = catapult.position().x;
    frames(120);
    EXPECT_EQ(catapult._myCharDt.getMoveSpeed(), 0);
    EXPECT_EQ(catapult.position().x, x);
}

// Wherever a monster waits, low or high, at the castle's foot or far out on the road, the bowman's arrow comes
// down on it.
TEST_F(TroopTest, ABowmanOnTheWallHitsWhatItAimsAt) {
    struct Case {
        ePrefabs kind;
        float x;
    };
    const Case cases[] = {{ePrefabs::SlimeGreen, kCastleX + 2},
                          {ePrefabs::SlimeGreen, kCastleX + 4},
                          {ePrefabs::SlimeGreen, -1},
                          {ePrefabs::SlimeGreen, 5},
                          {ePrefabs::Goblin, 2},
                          {ePrefabs::Goblin, kCastleX + 2},
                          {ePrefabs::Bat, kCastleX + 3},
                          {ePrefabs::Bat, 4}};
    CONCharacter& bowman = spawn(ePrefabs::MinionHumanBow, eTeam::Team1);
    bowman.setPosition({-6.7f, 5.8f, 4.9f});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(enumName(c.kind)) + " at " + std::to_string(c.x));
        CONCharacter& monster = spawn(c.kind, eTeam::Team2);
        monster.setPosition({c.x, monster.position().y, 0});
        monster._myCurHP = monster._myCharDt.getHP();
        frames(1);
        monster.setStatus(S::Catch); // it waits in reach
        const float hp = monster._myCurHP;
        ASSERT_TRUE(framesUntil([&] { return outOfPool(ePrefabs::Minion_Bow_Arrow) > 0; }, 600)) << "never shot";
        EXPECT_TRUE(framesUntil([&] { return monster._myCurHP < hp; }, 120)) << "the arrow missed";
        monster.setActive(false);
        framesUntil([&] { return outOfPool(ePrefabs::Minion_Bow_Arrow) == 0; }, 120);
    }
}

} // namespace
} // namespace wg::test
