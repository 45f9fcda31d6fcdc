// The team manager: where new units appear, and the target searches: the frontmost living enemy within a strict
// horizontal range, castle attackers first, flyers out of a melee searcher's reach, the player's troops,
// towers and heroes never found; and several random targets.
#include "battle/BattleWorld.h"

#include <set>

namespace wg::test {
namespace {

struct TeamTest : ::testing::Test, BattleWorld {
    TeamTest() {
        kind(ePrefabs::SlimeGreen);
        kind(ePrefabs::Bat).UnitType = "Fly";
        kind(ePrefabs::BaseBlank, "Base");
        kind(ePrefabs::MinionHumanBow, "Minion");
        for (ePrefabs hero : {ePrefabs::Warrior, ePrefabs::Paladin, ePrefabs::Hunter}) kind(hero, "Hero");
        kind(ePrefabs::MinionHumanSword, "Minion");
        load();
        startGame();
    }
    CONCharacter& unit(ePrefabs k, eTeam side, float x) {
        CONCharacter& u = *team().createTeamCharacter(k, side);
        Vec3 p = u.position();
        u.setPosition({x, p.y, p.z});
        return u;
    }
    CONEntity* near(eTeam opp, float x, float range, std::string_view attackType = "Melee") {
        return team().findSingleTargetNear(opp, range, {x, 0, 0}, attackType);
    }
};

TEST_F(TeamTest, NewUnitsStandAtTheirSidesLine) {
    Environments::_genPos1 = -14.07f;
    EXPECT_FLOAT_EQ(team().createTeamCharacter(ePrefabs::Warrior, eTeam::Team1)->position().x, -4.07f);
    EXPECT_FLOAT_EQ(team().createTeamCharacter(ePrefabs::Paladin, eTeam::Team1)->position().x, -2.77f);
    EXPECT_FLOAT_EQ(team().createTeamCharacter(ePrefabs::Hunter, eTeam::Team1)->position().x, -5.07f);
    EXPECT_FLOAT_EQ(team().createTeamCharacter(ePrefabs::MinionHumanSword, eTeam::Team1)->position().x, -1.57f);
    CONCharacter& slime = *team().createTeamCharacter(ePrefabs::SlimeGreen, eTeam::Team2);
    CONCharacter& bat = *team().createTeamCharacter(ePrefabs::Bat, eTeam::Team2);
    EXPECT_FLOAT_EQ(slime.position().x, 13);
    EXPECT_FLOAT_EQ(bat.position().y - slime.position().y, 2.5f); // a flyer above a walker of the same row
    EXPECT_EQ(slime.object().localScale().x, -1);                 // the enemy faces left
    EXPECT_NE(slime._myId, bat._myId);
    EXPECT_EQ(team().teamList(eTeam::Team2).size(), 2u);
}

TEST_F(TeamTest, TheFrontmostLivingEnemyWithinAStrictRange) {
    CONCharacter& back = unit(ePrefabs::SlimeGreen, eTeam::Team2, 6);
    CONCharacter& front = unit(ePrefabs::SlimeGreen, eTeam::Team2, 2);
    EXPECT_EQ(near(eTeam::Team2, 0, 10), &front);
    EXPECT_EQ(near(eTeam::Team2, 0, 2), nullptr); // exactly at the range is out of it
    front.setStatus(eCharacterStatus::Death);
    EXPECT_EQ(near(eTeam::Team2, 0, 10), &back);
    // Searching the player's side, the front is the largest x; troops and heroes are never found.
    CONCharacter& castle = unit(ePrefabs::BaseBlank, eTeam::Team1, -8);
    unit(ePrefabs::MinionHumanBow, eTeam::Team1, -6);
    unit(ePrefabs::Warrior, eTeam::Team1, -2);
    EXPECT_EQ(near(eTeam::Team1, 0, 20), &castle);
}

TEST_F(TeamTest, CastleAttackersComeFirstAndTheEarlierWinsATie) {
    CONCharacter& front = unit(ePrefabs::SlimeGreen, eTeam::Team2, 2);
    CONCharacter& first = unit(ePrefabs::SlimeGreen, eTeam::Team2, 5);
    CONCharacter& second = unit(ePrefabs::SlimeGreen, eTeam::Team2, 5);
    team().addBaseAttacker(first);
    team().addBaseAttacker(second);
    team().addBaseAttacker(first); // each at most once
    EXPECT_EQ(team().baseAttackCount(), 2);
    EXPECT_EQ(near(eTeam::Team2, 0, 10), &first);
    team().removeBaseAttackers();
    EXPECT_EQ(near(eTeam::Team2, 0, 10), &front);
}

TEST_F(TeamTest, AMeleeSearcherNeverGetsAFlyer) {
    CONCharacter& bat = unit(ePrefabs::Bat, eTeam::Team2, 1);
    CONCharacter& slime = unit(ePrefabs::SlimeGreen, eTeam::Team2, 4);
    team().addBaseAttacker(bat);
    EXPECT_EQ(near(eTeam::Team2, 0, 10, "Melee"), &slime);
    EXPECT_EQ(near(eTeam::Team2, 0, 10, "Range"), &bat);
}

TEST_F(TeamTest, ParkingAUnitTakesItOffItsListAndTheAttackers) {
    CONCharacter& slime = unit(ePrefabs::SlimeGreen, eTeam::Team2, 1);
    team().addBaseAttacker(slime);
    slime.setActive(false);
    EXPECT_TRUE(team().teamList(eTeam::Team2).empty());
    EXPECT_FALSE(team().isBaseAttackers());
    EXPECT_EQ(slime._myTeam, eTeam::None);
    // Back on its side, the same unit is listed again when it reaches the wall.
    team().addTeam(slime, eTeam::Team2);
    team().addBaseAttacker(slime);
    EXPECT_EQ(team().baseAttackCount(), 1);
    // A unit that is in no list still loses its sides.
    CONCharacter& stray = spawn(ePrefabs::SlimeGreen, eTeam::Team2);
    team().removeTeam(stray, eTeam::Team2);
    EXPECT_EQ(stray._myTeam, eTeam::None);
    EXPECT_EQ(stray._myOppoTeam, eTeam::None);
}

TEST_F(TeamTest, SeveralRandomTargetsAreDistinct) {
    for (int i = 0; i < 5; ++i) unit(ePrefabs::SlimeGreen, eTeam::Team2, static_cast<float>(i));
    MGTeam::EntityList out;
    for (int round = 0; round < 20; ++round) {
        team().findMultiRndTarget(eTeam::Team2, 10, {0, 0, 0}, 3, out);
        std::set<CONEntity*> picked;
        for (auto& w : out) picked.insert(w.get());
        ASSERT_EQ(picked.size(), 3u);
    }
    team().findMultiRndTarget(eTeam::Team2, 1.5f, {0, 0, 0}, 3, out); // two within reach: both, in list order
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].get(), team().teamList(eTeam::Team2)[0].get());
    EXPECT_EQ(out[1].get(), team().teamList(eTeam::Team2)[1].get());
}

TEST_F(TeamTest, ADecidedSideDropsToZeroAndALobbyBuildClearsTheField) {
    CONCharacter& slime = unit(ePrefabs::SlimeGreen, eTeam::Team2, 1);
    CONCharacter& bow = unit(ePrefabs::MinionHumanBow, eTeam::Team1, -6);
    CONCharacter& castle = unit(ePrefabs::BaseBlank, eTeam::Team1, -8);
    team().killDefeatedTeam(eTeam::Team2);
    EXPECT_EQ(slime._myCurHP, 0);
    team().removeMinions(eTeam::Team1);
    EXPECT_FALSE(bow.isActive());
    EXPECT_TRUE(castle.isActive()); // castles are not troops
    EXPECT_EQ(team().teamList(eTeam::Team1).size(), 1u);
}

} // namespace
} // namespace wg::test
