// The Paladin and his skill: the skill's numbers come from its row less the item bonuses, and the lobby's hero
// panel reads them the same way; a cast is paid in WP when it is readied, starts its cool-down at the shot, and
// strikes once with the skill power; every few blows a wide swing holds a box that never outlives it; and a
// hero that falls stays out until the next lobby hands his body out again, alive.
#include "battle/BattleWorld.h"
#include "units/heroes/CONHeroPaladin.h"
#include "units/projectiles/CONWAatk.h"
#include "units/skills/CONSkillPaladin.h"

#include "engine/animation/SkeletonData.h"

#include <fstream>
#include <sstream>

namespace wg::test {
namespace {

using S = eCharacterStatus;

constexpr int kSkillDamageAbility = 21, kSkillCostAbility = 23, kSkillCoolAbility = 29;

struct PaladinTest : ::testing::Test, BattleWorld {
    static constexpr float kSummonCool = 30;

    PaladinTest() {
        ComponentTypes::add<CONHeroPaladin>("CONHeroPaladin");
        ComponentTypes::add<CONSkillPaladin>("CONSkillPaladin");
        ComponentTypes::add<CONWAatk>("CONWAatk");
        CharacterBasicDt& paladin = kind(ePrefabs::Paladin, "Hero", "CONHeroPaladin");
        paladin.AttackDamage = 50;
        paladin.MagicDamage = 10;
        moreComponents[ePrefabs::Paladin] = R"({"type": "CONSkillPaladin", "_attackRatePerSkillLv": 20,
            "_skillDetectRange": 4, "_hitMaxCount": 5, "_atkTwoCount": 3, "_exploRange": 6, "_stunTime": 1.5,
            "_addAtkDmgRate": 120, "_addAtckAddRate": 10, "_addAtkExploRange": 3})";
        kind(ePrefabs::SlimeGreen);
        kind(ePrefabs::BaseBlank, "Base");
        kind(ePrefabs::BaseDeco, "Base");
        growthRows[ePrefabs::Paladin].SummonCool = kSummonCool;
        SkillDt skill;
        skill.IndexName = "Paladin";
        skill.CoolTime = 15;
        skill.Cost = 3;
        skill.Damage = 90;
        row(skill);
        load();
        addBoxes();
        HeroData record;
        record._myKind = ePrefabs::Paladin;
        record._bOwned = true;
        record._myLv = 1;
        record._skillLv = {1, 2, 0};
        UserData::_myHeroData[ePrefabs::Paladin] = record;
    }

    // The area box and the hammer's effect, which the skill and the swing take from the pool.
    void addBoxes() {
        Templates::add("test/WideAreaAtk", R"({"components": [{"type": "CONWAatk", "_myKind": "WideAreaAtk"}],
            "children": [{"name": "AttackCollider", "active": false, "components": [{"type": "UCCollider2D"}]}]})",
                       "box.jsonc");
        Templates::add("test/Fx_Hammer", R"({"components": [{"type": "CONEntity", "_myKind": "Fx_Hammer"}]})",
                       "hammer.jsonc");
        Global::_prefabDic[ePrefabs::WideAreaAtk] = "test/WideAreaAtk";
        Global::_prefabDic[ePrefabs::Fx_Hammer] = "test/Fx_Hammer";
        GameSceneClass::_gMGPool->_poolListDic[ePrefabs::WideAreaAtk];
        GameSceneClass::_gMGPool->_poolListDic[ePrefabs::Fx_Hammer];
    }

    // A Paladin on the field, registered with the hero manager, past his first frame.
    CONHeroPaladin& paladin(Vec3 at = {0, 0, 0}) {
        auto* hero = dynamic_cast<CONHeroPaladin*>(team().createTeamCharacter(ePrefabs::Paladin, eTeam::Team1));
        if (!hero) fail("no Paladin");
        hero->setPosition(at);
        heroes().addHeroDicList(ePrefabs::Paladin, *hero);
        frames(1);
        return *hero;
    }
    CONCharacter& slime(float x) {
        CONCharacter& s = *team().createTeamCharacter(ePrefabs::SlimeGreen, eTeam::Team2);
        s.setPosition({x, 0, 0});
        return s;
    }
    int activeBoxes() {
        int n = 0;
        for (auto& box : GameSceneClass::_gMGPool->_poolListDic[ePrefabs::WideAreaAtk]) n += box && box->isActive();
        return n;
    }
    CONWAatk* firstActiveBox() {
        for (auto& box : GameSceneClass::_gMGPool->_poolListDic[ePrefabs::WideAreaAtk])
            if (box && box->isActive()) return dynamic_cast<CONWAatk*>(box.get());
        return nullptr;
    }
    static HitDataRef lethal() {
        HitDataRef h = makeHitData();
        h->_attackPower = {10000, 0};
        return h;
    }
    float& wp() { return GamePlayData::_wpDic[eTeam::Team1]; }
};

// The hero panel makes a hero object outside any match and reads the same numbers.
TEST_F(PaladinTest, TheSkillsNumbersAreItsRowsLessTheItemBonuses) {
    startGame();
    CONHeroPaladin& hero = paladin();
    CONSkill& skill = *hero._myCONSkill;
    EXPECT_FLOAT_EQ(skill._skillCoolTime, 15);
    EXPECT_FLOAT_EQ(skill._skillCost, 3);
    EXPECT_FLOAT_EQ(skill._attackRate, 90);
    hero._myCharDt.SetAbilData(kSkillCoolAbility, 2);
    hero._myCharDt.SetAbilData(kSkillCostAbility, 1);
    hero._myCharDt.SetAbilData(kSkillDamageAbility, 10);
    skill._skillCoolTime = skill._skillCost = skill._attackRate = 0;
    hero.SetSkillData();
    EXPECT_FLOAT_EQ(hero.getSkillCoolTime(), 13);
    EXPECT_FLOAT_EQ(hero.getSkillWp(), 2);
    EXPECT_FLOAT_EQ(hero.getSkillDamage(), 100);
    // Bonuses beyond the cost or the cool time make the skill free and ready at once, never paying the player.
    hero._myCharDt.SetAbilData(kSkillCostAbility, 5);
    hero._myCharDt.SetAbilData(kSkillCoolAbility, 20);
    EXPECT_FLOAT_EQ(hero.getSkillWp(), 0);
    EXPECT_FLOAT_EQ(hero.getSkillCoolTime(), 0);
}

// Table damage 90 and an item bonus of 10 with a per-level rate of 20: attack (50, 10) casts with (60, 12).
TEST_F(PaladinTest, ACastIsPaidWhenReadiedCoolsFromTheShotAndStrikesOnceWithTheSkillPower) {
    startGame();
    CONHeroPaladin& hero = paladin();
    hero._myCharDt.SetAbilData(kSkillDamageAbility, 10);
    CONSkill& skill = *hero._myCONSkill;
    wp() = 3; // exactly the cost is enough
    heroes().pushedHero(ePrefabs::Paladin, eTeam::Team1);
    EXPECT_FLOAT_EQ(wp(), 3); // no enemy within the skill's range: nothing happens
    CONCharacter& target = slime(2);
    EXPECT_TRUE(hero.ableToUseSkill());
    heroes().pushedHero(ePrefabs::Paladin, eTeam::Team1);
    EXPECT_FLOAT_EQ(wp(), 0);
    EXPECT_EQ(hero.getStatus(), S::SkillReady);
    EXPECT_FALSE(hero.ableToUseSkill()); // one readied skill at a time
    hero.Event("AniEnd_Skill");          // the wrong end for this state changes nothing
    EXPECT_EQ(hero.getStatus(), S::SkillReady);
    hero.Event("AniEnd_SkillReady");
    frames(1);
    ASSERT_EQ(hero.getStatus(), S::Skill);
    EXPECT_EQ(hero.getDoingSkillType(), eHitType::StatUpDown);
    EXPECT_TRUE(skill.ready()); // paid, but not cooling yet
    hero.Event("Skill_Shoot");
    hero.Event("Skill_Shoot"); // one cast fires once
    EXPECT_EQ(activeBoxes(), 1);
    EXPECT_FLOAT_EQ(skill._curSkillCoolDown, 15);
    auto& record = *dynamic_cast<CONSkillPaladin&>(skill)._shData;
    EXPECT_FLOAT_EQ(record._attackPower._pPower, 60);
    EXPECT_FLOAT_EQ(record._attackPower._mPower, 12);
    EXPECT_EQ(record._hitType, eHitType::Stun);
    EXPECT_FLOAT_EQ(record._stunTime, 1.5f);
    frames(3);
    EXPECT_FLOAT_EQ(target._myCurHP, 100 - 60 - 12);
    EXPECT_EQ(target.getStatus(), S::Stun);
    hero.Event("AniEnd_Skill");
    frames(2);
    EXPECT_EQ(hero.getStatus(), S::DelayAfter);
    EXPECT_EQ(hero.getDoingSkillType(), eHitType::None);
    frames(60); // the hammer's box stands for a second
    EXPECT_EQ(activeBoxes(), 0);
    EXPECT_NEAR(skill._curSkillCoolDown, 15 - 65 * kFrame, 1e-3);
}

// Skill level 2 of the extra attack: 50 x (10 % x 2 + 120 %) = 70, and 10 x 1.4 = 14.
TEST_F(PaladinTest, EveryFourthBlowIsAWideSwingWhoseBoxNeverOutlivesIt) {
    startGame();
    CONHeroPaladin& hero = paladin({4, 0, 0});
    struct Case {
        int count;
        bool target;
        S next;
    };
    for (Case c : {Case{2, true, S::DelayAfter}, Case{3, false, S::DelayAfter}, Case{3, true, S::AttackAdd}}) {
        hero.clearTarget();
        if (c.target) hero.setTarget(&slime(6));
        hero._myStatus = S::Attack;
        hero._atkCount = c.count;
        hero.afterAttack();
        EXPECT_EQ(hero._myStatus, c.next) << c.count << " blows, target " << c.target;
    }
    for (float facing : {1.0f, -1.0f}) {
        hero.object().setLocalScale(Vec2{facing, 1});
        hero.attackAddMelee(true);
        CONWAatk* box = firstActiveBox();
        ASSERT_NE(box, nullptr);
        EXPECT_FLOAT_EQ(box->position().x, 4 + facing * 1.5f); // from his centre to 3 ahead
        EXPECT_FLOAT_EQ(box->_hitData->_attackPower._pPower, 70);
        EXPECT_FLOAT_EQ(box->_hitData->_attackPower._mPower, 14);
        EXPECT_EQ(box->_hitData->_hitType, eHitType::Normal);
        EXPECT_EQ(box->_hitData->_hitMaxCount, CONHero::kHeldBoxHits);
        hero.attackAddMelee(false);
        EXPECT_EQ(activeBoxes(), 0);
    }
    hero.attackAddMelee(true);
    hero._myStatus = S::Damage; // knocked out of the swing before its end
    frames(1);
    EXPECT_EQ(activeBoxes(), 0);
    EXPECT_FALSE(hero._shootEn);
}

TEST_F(PaladinTest, AFallenHeroStaysOutUntilTheNextLobby) {
    UserData::_myHeroDeckList = {ePrefabs::Paladin};
    startGame(true);
    CONHero* hero = heroes().getHero(ePrefabs::Paladin, eTeam::Team1);
    ASSERT_NE(hero, nullptr);
    Global::_bDuringStage = true;
    hero->beHit(nullptr, lethal());
    ASSERT_TRUE(framesUntil([&] { return !hero->isActive(); }, 200));
    EXPECT_EQ(heroes().getHero(ePrefabs::Paladin, eTeam::Team1), nullptr);
    EXPECT_GT(heroes().getHeroSummonCoolTime(ePrefabs::Paladin, eTeam::Team1), 0); // shown on his button
    // His summon cool-down runs out and the next wave is made ready: he does not come back.
    frames(static_cast<int>((kSummonCool + 1) / 0.1f), 0.1f);
    stage().setBattleReadyData();
    heroes().setHerosToBase(eTeam::Team1);
    frames(5);
    EXPECT_FALSE(hero->isActive());
    EXPECT_EQ(heroes().getHeroCount(eTeam::Team1), 0);
    wp() = 5;
    heroes().pushedHero(ePrefabs::Paladin, eTeam::Team1);
    EXPECT_FLOAT_EQ(wp(), 5);
    // The lobby builds the deck again; the pool may hand out the same body, which comes back alive.
    Global::_bDuringStage = false;
    CONHero* again = heroes().createHeroInLobby(ePrefabs::Paladin, 0);
    ASSERT_NE(again, nullptr);
    frames(120);
    EXPECT_TRUE(again->isActive());
    EXPECT_NE(again->getStatus(), S::Death);
    EXPECT_GT(again->_myCurHP, 0);
    EXPECT_EQ(heroes().getHero(ePrefabs::Paladin, eTeam::Team1), again);
}

// A state whose animation the rig lacks goes on showing the last one, and a missing event stalls the state for
// good: the Paladin's rig carries every name his states play and raise, in the order they are raised.
TEST(PaladinRig, HasTheStatesAnimationsAndEventsInOrder) {
    std::ifstream file(std::string(WG_TEST_CONTENT_DIR) + "/skeletons/paladin.json");
    std::stringstream text;
    text << file.rdbuf();
    auto rig = SkeletonData::parse(text.str(), "paladin.json");
    for (const char* name : {"Idle", "Move", "Delay", "DelayAfter", "Damage", "Death", "Stun"})
        EXPECT_NE(rig->findAnimation(name), nullptr) << name;
    struct Case {
        const char* animation;
        std::vector<std::string> events;
    };
    for (const Case& c : {Case{"Attack", {"Attack_Start", "Attack_End", "AniEnd_Attack"}},
                          Case{"AttackAdd", {"Attack_Start", "Attack_End", "AniEnd_Attack"}},
                          Case{"SkillReady", {"AniEnd_SkillReady"}}, Case{"Skill", {"Skill_Shoot", "AniEnd_Skill"}}}) {
        const AnimationData* animation = rig->findAnimation(c.animation);
        ASSERT_NE(animation, nullptr) << c.animation;
        std::vector<std::string> raised;
        for (const EventKey& e : animation->events) raised.push_back(e.name);
        EXPECT_EQ(raised, c.events) << c.animation;
        EXPECT_LE(animation->events.back().t, animation->duration) << c.animation; // the end is reached
    }
}

} // namespace
} // namespace wg::test
