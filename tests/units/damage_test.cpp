// Hits and heals: the damage formula, how hard a body is flung, the states that cannot be hurt, and the hit
// intake through the boxes with its target filter and its count of targets per attack.
#include "units/UnitFixture.h"

#include "units/core/CONSkillCC.h"

namespace wg::test {
namespace {

using S = eCharacterStatus;

struct DamageTest : UnitFixture {
    DamageTest() {
        kind(ePrefabs::SlimeGreen).HP = 1000;
        kind(ePrefabs::Bat).UnitType = "Fly";
        kind(ePrefabs::MinionHumanSword, "Minion");
        kind(ePrefabs::BaseBlank, "Base");
        kind(ePrefabs::Paladin, "Hero");
        load();
    }
    static HitDataRef hit(float physical, float magic = 0, eHitType type = eHitType::Normal) {
        HitDataRef h = makeHitData();
        h->_attackPower = {physical, magic};
        h->_hitType = type;
        return h;
    }
};

// The armour constant is 200: an armour of 200 halves the physical part, magic resist the magic part alone.
// Nothing is rounded and there is no critical hit.
TEST_F(DamageTest, ArmourAndMagicResistSoftenTheirOwnPart) {
    struct Case {
        float armor, magicResist, physical, magic, taken;
    };
    const Case cases[] = {
        {200, 0, 100, 0, 50},  {0, 0, 100, 0, 100},          {0, 200, 100, 100, 150},
        {200, 0, 0, 100, 100}, {100, 0, 100, 0, 66.666664f}, {600, 600, 40, 40, 20},
    };
    for (const Case& c : cases) {
        CONCharacter& unit = spawn(ePrefabs::SlimeGreen, eTeam::Team2);
        unit._myCharDt._myDeltaStat._deltaArmor = c.armor;
        unit._myCharDt._myDeltaStat._deltaMagicResist = c.magicResist;
        EXPECT_FALSE(unit.beHit(nullptr, hit(c.physical, c.magic)));
        EXPECT_FLOAT_EQ(1000 - unit._myCurHP, c.taken) << c.armor << " " << c.magicResist;
        unit.setActive(false);
    }
}

// A hit that empties a full unit flings it hardest; the rate is the HP before the hit over the maximum, from 0.4.
TEST_F(DamageTest, TheKillingHitSetsTheStrengthOfTheFling) {
    struct Case {
        float hpBefore, rate;
    };
    for (Case c : {Case{1000, 1}, Case{300, 0.4f}, Case{600, 0.6f}}) {
        CONCharacter& unit = spawn(ePrefabs::SlimeGreen, eTeam::Team2);
        unit._myCurHP = c.hpBefore;
        EXPECT_TRUE(unit.beHit(nullptr, hit(5000)));
        EXPECT_FLOAT_EQ(unit._deathAwayRate, c.rate);
        EXPECT_EQ(unit.getStatus(), S::DeathAway);
        EXPECT_FALSE(unit._beHitColliderObj->activeSelf()); // no further hits or heals
        unit.setActive(false);
    }
}

TEST_F(DamageTest, HeroesDieAtOnceCastlesChangeNoStateAndHeldStatesDieLater) {
    CONCharacter& hero = spawn(ePrefabs::Paladin, eTeam::Team1);
    CONCharacter& castle = spawn(ePrefabs::BaseBlank, eTeam::Team1);
    CONCharacter& held = spawn(ePrefabs::SlimeGreen, eTeam::Team2);
    held._myStatus = S::Damage;
    for (CONCharacter* u : {&hero, &castle, &held}) EXPECT_TRUE(u->beHit(nullptr, hit(5000)));
    EXPECT_EQ(hero.getStatus(), S::Death);
    EXPECT_EQ(castle.getStatus(), S::None);
    EXPECT_EQ(held.getStatus(), S::Damage); // the table holds it ...
    held.setStatus(S::DamageOut);
    held.checkDeath(); // ... until the next routine's death check
    EXPECT_EQ(held.getStatus(), S::DeathAway);
    EXPECT_FLOAT_EQ(held._deathAwayRate, 0.4f);
}

TEST_F(DamageTest, HealingHasNoCap) {
    CONCharacter& unit = spawn(ePrefabs::SlimeGreen, eTeam::Team2);
    unit._myCurHP = 900;
    HitDataRef rate = makeHitData();
    rate->_healPower = {0.3f, ePowerType::Rate};
    EXPECT_FALSE(unit.beHeal(nullptr, rate));
    EXPECT_FLOAT_EQ(unit._myCurHP, 1200);
    HitDataRef abs = makeHitData();
    abs->_healPower = {50, ePowerType::Abs};
    unit.beHeal(nullptr, abs);
    unit.heal(0.1f);
    EXPECT_FLOAT_EQ(unit._myCurHP, 1350);
}

// While a skill is got ready or cast, only a catch gets through, and the attacker counts nothing else.
TEST_F(DamageTest, SkillStatesIgnoreAllButACatch) {
    CONCharacter& attacker = spawn(ePrefabs::MinionHumanSword, eTeam::Team1);
    for (S state : {S::SkillReady, S::Skill}) {
        CONCharacter& unit = spawn(ePrefabs::SlimeGreen, eTeam::Team2);
        unit._myStatus = state;
        attacker._myHitCurCount = 0;
        unit.beHit(&attacker, hit(100, 0, eHitType::Stun));
        EXPECT_FLOAT_EQ(unit._myCurHP, 1000);
        EXPECT_EQ(attacker._myHitCurCount, 0);
        EXPECT_EQ(unit._myCC->queued(), 0u);
        HitDataRef catchHit = makeHitData<CatchData>();
        catchHit->_attackPower = {100, 0};
        unit.beHit(&attacker, catchHit);
        EXPECT_FLOAT_EQ(unit._myCurHP, 900);
        EXPECT_EQ(attacker._myHitCurCount, 1);
        EXPECT_EQ(unit._myCC->queued(), 1u);
        unit.setActive(false);
    }
}

// Through the boxes: a melee box switched on in front of three enemies hits as many as its record allows, in
// the order the enemies joined, and its target filter picks whom it may touch.
TEST_F(DamageTest, TheMeleeBoxHitsItsCountOfAllowedTargets) {
    struct Case {
        eTargetLevel filter;
        int maxHit;
        std::vector<float> expectedHp; // slime, bat, slime
    };
    const Case cases[] = {
        {eTargetLevel::All, 1, {990, 100, 1000}},       {eTargetLevel::All, 3, {990, 90, 990}},
        {eTargetLevel::GroundOnly, 3, {990, 100, 990}}, {eTargetLevel::BaseOnly, 3, {1000, 100, 1000}},
        {eTargetLevel::HeroOnly, 3, {1000, 100, 1000}},
    };
    for (const Case& c : cases) {
        CONCharacter& attacker = spawn(ePrefabs::MinionHumanSword, eTeam::Team1, {0, 0, 0});
        std::vector<CONCharacter*> victims = {&spawn(ePrefabs::SlimeGreen, eTeam::Team2, {0.5f, 0, 0}),
                                              &spawn(ePrefabs::Bat, eTeam::Team2, {1, 0, 0}),
                                              &spawn(ePrefabs::SlimeGreen, eTeam::Team2, {1.5f, 0, 0})};
        frames(1);
        attacker._myTargetLv = c.filter;
        attacker._hitData->_hitMaxCount = c.maxHit;
        attacker._myHitCurCount = 0;
        attacker.MeleeAttack(true);
        frames(2);
        for (std::size_t i = 0; i < victims.size(); ++i)
            EXPECT_FLOAT_EQ(victims[i]->_myCurHP, c.expectedHp[i]) << enumName(c.filter) << " " << i;
        attacker.MeleeAttack(false);
        for (CONCharacter* u : victims) u->setActive(false);
        attacker.setActive(false);
        frames(1);
    }
}

} // namespace
} // namespace wg::test
