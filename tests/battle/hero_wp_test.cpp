// The hero manager: the player's WP grow during a match by the rate and its bonuses and stop at the maximum;
// summon cool-downs count down only while a match runs; a press pays only for a hero that can use its skill;
// a skill without a cool time reads as cooled; and the registration follows the unit on the field when the deck
// takes a hero off and puts it back.
#include "battle/BattleWorld.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UserTownData.h"

namespace wg::test {
namespace {

struct HeroTest : ::testing::Test, BattleWorld {
    static constexpr float kSummonCool = 30;

    HeroTest() {
        kind(ePrefabs::Paladin, "Hero", "CONHero");
        kind(ePrefabs::Warrior, "Hero", "CONHero");
        kind(ePrefabs::BaseBlank, "Base");
        kind(ePrefabs::BaseDeco, "Base");
        growthRows[ePrefabs::Paladin].SummonCool = kSummonCool;
        growthRows[ePrefabs::Warrior].SummonCool = 12;
        load();
        HeroData paladin;
        paladin._myKind = ePrefabs::Paladin;
        paladin._bOwned = true;
        paladin._myLv = 1;
        UserData::_myHeroData[ePrefabs::Paladin] = paladin;
        Environments::_WP_RATE_TIME = 1;
        Environments::_maxWP = 10;
    }
    ~HeroTest() override {
        Environments::_WP_RATE_TIME = 0;
        UserItemData::_itemBaseData.Clear();
    }
    float& wp() { return GamePlayData::_wpDic[eTeam::Team1]; }
    void seconds(float s) { frames(static_cast<int>(s * 10), 0.1f); }
};

TEST_F(HeroTest, WpGrowByTheRateAndItsBonusesUpToTheMaximum) {
    EXPECT_FLOAT_EQ(MGHero::wpGrowth(1, 1, 2, 0.05f), 1.25f); // rate 1, two mana-speed upgrades, 5 % from items
    EXPECT_FLOAT_EQ(MGHero::wpGrowth(0.5f, 2, 0, 0), 1);
    UserTownData::_upgradeData.set("bldg_manatree_01", 2); // two mana-speed upgrades: +20 %
    startGame();
    seconds(3);
    EXPECT_FLOAT_EQ(wp(), 0); // the lobby: nothing grows
    Global::_bDuringStage = true;
    seconds(2);
    EXPECT_NEAR(wp(), 2.4f, 1e-4);
    seconds(20);
    EXPECT_FLOAT_EQ(wp(), Environments::_maxWP);
    Global::_bDuringStage = false; // a decided match stops it at once
    wp() = 4;
    seconds(2);
    EXPECT_FLOAT_EQ(wp(), 4);
}

TEST_F(HeroTest, SummonCoolDownsRunOnlyDuringAMatch) {
    startGame();
    // Every owned hero starts the lobby with its summon cool-down.
    EXPECT_FLOAT_EQ(heroes().getHeroSummonCoolTime(ePrefabs::Paladin, eTeam::Team1), kSummonCool);
    EXPECT_FLOAT_EQ(heroes().getHeroSummonCoolTime(ePrefabs::Warrior, eTeam::Team1), 0); // not owned
    seconds(5);
    EXPECT_FLOAT_EQ(heroes().getHeroSummonCoolTime(ePrefabs::Paladin, eTeam::Team1), kSummonCool);
    Global::_bDuringChampMode = true;
    seconds(10);
    EXPECT_NEAR(heroes().getHeroSummonCoolTime(ePrefabs::Paladin, eTeam::Team1), kSummonCool - 10, 1e-3);
    seconds(21);
    EXPECT_FLOAT_EQ(heroes().getHeroSummonCoolTime(ePrefabs::Paladin, eTeam::Team1), 0);   // the slot is free
    for (int i = 0; i < 12; ++i) heroes().addCoolDown(eTeam::Team1, ePrefabs::Warrior, 5); // ten slots at most
    EXPECT_EQ(std::count_if(heroes()._coolDownList.begin(), heroes()._coolDownList.end(),
                            [](const HeroCoolDown& s) { return !s.free(); }),
              10);
}

TEST_F(HeroTest, AFallenHerosButtonCostsNothing) {
    UserData::_myHeroDeckList = {ePrefabs::Paladin};
    startGame(true);
    CONHero* paladin = heroes().getHero(ePrefabs::Paladin, eTeam::Team1);
    ASSERT_NE(paladin, nullptr);
    wp() = 8;
    heroes().heroDead(*paladin, eTeam::Team1);
    EXPECT_EQ(heroes().getHero(ePrefabs::Paladin, eTeam::Team1), nullptr);
    EXPECT_EQ(heroes().getHeroCount(eTeam::Team1), 0);
    heroes().pushedHero(ePrefabs::Paladin, eTeam::Team1);
    EXPECT_FLOAT_EQ(wp(), 8);
    EXPECT_FLOAT_EQ(heroes().getHeroSummonCoolTime(ePrefabs::Paladin, eTeam::Team1), kSummonCool);
}

// With no cool time at all (no skill, or items that take it all away) the button's gauge reads empty, not a
// division by nothing.
TEST_F(HeroTest, ASkillWithoutCoolTimeCoolsAtRateZero) {
    UserData::_myHeroDeckList = {ePrefabs::Paladin};
    startGame(true);
    CONHero* paladin = heroes().getHero(ePrefabs::Paladin, eTeam::Team1);
    ASSERT_NE(paladin, nullptr);
    ASSERT_EQ(paladin->getSkillCoolTime(), 0);
    EXPECT_EQ(heroes().getHeroSkillCoolRate(ePrefabs::Paladin, eTeam::Team1), 0);
}

TEST_F(HeroTest, TheRegistrationFollowsTheUnitOnTheField) {
    UserData::_myHeroDeckList = {ePrefabs::Paladin};
    startGame(true);
    for (int round = 0; round < 3; ++round) {
        stage().delHero(ePrefabs::Paladin);
        EXPECT_EQ(heroes().getHero(ePrefabs::Paladin, eTeam::Team1), nullptr);
        EXPECT_EQ(heroes().getHeroCount(eTeam::Team1), 0);
        stage().addHero(ePrefabs::Paladin);
        CONEntity* onField = stage()._equipHeroEn[0].get();
        ASSERT_NE(onField, nullptr);
        EXPECT_TRUE(onField->isActive());
        EXPECT_EQ(heroes().getHero(ePrefabs::Paladin, eTeam::Team1), onField);
        EXPECT_EQ(heroes().getHeroCount(eTeam::Team1), 1);
    }
    EXPECT_EQ(UserData::_myHeroData[ePrefabs::Paladin]._myDeckNum, 1);
}

TEST_F(HeroTest, SearchesFallBackToTheCastle) {
    startGame(true);
    CONEntity* castle = stage().getBaseEntity(eTeam::Team1);
    ASSERT_NE(castle, nullptr);
    float x = castle->position().x;
    EXPECT_EQ(heroes().findOneHero(eTeam::Team1, 3, {x + 1, 0, 0}), castle);
    EXPECT_EQ(heroes().findOneHero(eTeam::Team1, 1, {x + 1, 0, 0}), nullptr); // strict range
    std::vector<Weak<CONEntity>> found;
    EXPECT_EQ(heroes().findAllHeroInRange(eTeam::Team1, 50, {0, 0, 0}, found), 0);
}

TEST_F(HeroTest, AUnitIsInsideOnTheFieldSideOfEachCastle) {
    UserData::_myHeroDeckList = {ePrefabs::Paladin};
    startGame(true);
    CONEntity* hero = stage()._equipHeroEn[0].get();
    ASSERT_NE(hero, nullptr);
    for (eTeam side : {eTeam::Team1, eTeam::Team2}) {
        CONEntity* castle = stage().getBaseEntity(side);
        ASSERT_NE(castle, nullptr);
        float x = castle->position().x, fieldward = side == eTeam::Team1 ? 1.0f : -1.0f;
        for (auto [dx, inside] : {std::pair{0.0f, true}, {fieldward, true}, {-fieldward, false}}) {
            hero->setPosition({x + dx, 0, 0});
            EXPECT_EQ(Global::bInsideOfBaseWithOppoTeam(side, *hero), inside) << enumName(side) << " " << dx;
        }
    }
}

} // namespace
} // namespace wg::test
