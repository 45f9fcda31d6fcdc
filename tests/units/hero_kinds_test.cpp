// Every hero class in a real match, from the shipped templates and, for the classes no shipped hero carries, from
// templates of the test's own on a shipped kind's rows and rig: the hero meets an enemy, its normal attacks hurt
// it, and after the skill's count of normal attacks its extra attack comes, delivered as its class says.
#include "units/HeroWorld.h"

#include "units/core/CONSkillCC.h"
#include "units/heroes/MeleeHeroes.h"
#include "units/heroes/RangedHeroes.h"
#include "units/projectiles/HeroProjectiles.h"
#include "units/skills/AreaSkills.h"
#include "units/skills/OwnSkills.h"

#include <fmt/format.h>

#include <functional>

namespace wg::test {
namespace {

using S = eCharacterStatus;

constexpr int kMeetLimit = 60 * 40;
// A class that walks by the character's own routine attacks wherever its search first finds the target, so a
// melee one needs a search range within its reach. The Warrior's rows search as far as a patroller, which walks
// up to what it found; on them such a class would swing at the air. Its test hero searches only as far as the
// distance at which a melee unit attacks again.
constexpr float kWalkerSearchPerReach = 1.5f;

struct HeroWatch;
using Seen = std::function<bool(HeroWatch&)>;

struct HeroCase {
    const char* name;
    ePrefabs kind;         // the kind whose rows and rig the hero uses
    const char* heroClass; // empty: the shipped template of the kind
    const char* skillClass;
    const char* skillFields; // the test template's skill fields
    Seen extraSeen;          // what the extra attack leaves, looked for while it runs and a little after
    friend void PrintTo(const HeroCase& c, std::ostream* out) { *out << c.name; }
};

struct HeroWatch {
    HeroWorld& world;
    CONHero& hero;
    CONCharacter& enemy;
    bool cc(eHitType type) const { return enemy._myCC && enemy._myCC->isRunning(type); }
    bool out(ePrefabs kind) const { return world.outOfPool(kind) > 0; }
};

Seen ccOf(eHitType type) {
    return [type](HeroWatch& w) { return w.cc(type); };
}
Seen outOf(ePrefabs kind) {
    return [kind](HeroWatch& w) { return w.out(kind); };
}
// A held box stands while the extra attack swings.
Seen heldBox() {
    return [](HeroWatch& w) { return w.hero._shootEn && w.hero.getStatus() == S::AttackAdd; };
}

bool isMeleeTestClass(const HeroCase& c) { return std::string(c.skillFields).find("melee") != std::string::npos; }

// The test templates: a hero class and its skill on the rows and rig of a shipped kind.
std::string heroTemplate(const HeroCase& c) {
    bool melee = isMeleeTestClass(c);
    return fmt::format(R"({{"name": "{0}", "components": [{{"type": "{1}", "_myKind": "{2}"}},
        {{"type": "{3}", "_atkTwoCount": 2, "_hitMaxCount": 8, {4}}}],
      "children": [
        {{"name": "AnimationObject", "components": [{{"type": "SkeletonAnimation", "skeleton": "hero", "animation": "Idle"}}]}},
        {{"name": "BeHitCollider", "components": [{{"type": "UCCollider2D", "_colPos": [0, 1.1], "_colSize": [1, 2.2]}}]}},
        {{"name": "AttackCollider", "active": {5},
          "components": [{{"type": "UCCollider2D", "_colPos": [0, 1.1], "_colSize": [3.6, 2.2]}}]}},
        {{"name": "ShootPosAtk", "pos": [0.6, 1.4, 0]}}, {{"name": "ShootPosAdd", "pos": [0.4, 1.6, 0]}}]}})",
                       c.name, c.heroClass, enumName(c.kind), c.skillClass,
                       std::string(c.skillFields).substr(melee ? 7 : 0), "false");
}

#define MELEE "melee, "
const HeroCase kHeroes[] = {
    // The shipped heroes.
    {"Paladin", ePrefabs::Paladin, "", "", "", heldBox()},
    {"Warrior", ePrefabs::Warrior, "", "", "", heldBox()},
    {"Monk", ePrefabs::Monk, "", "", "", heldBox()},
    {"Priest", ePrefabs::Priest, "", "", "", outOf(ePrefabs::WideAreaHeal)},
    {"Archer", ePrefabs::Archer, "", "", "", ccOf(eHitType::Slow)},
    {"Hunter", ePrefabs::Hunter, "", "", "", outOf(ePrefabs::Fx_Boom)},
    {"FrostMage", ePrefabs::FrostMage, "", "", "", ccOf(eHitType::Slow)},
    {"FireMage", ePrefabs::FireMage, "", "", "", outOf(ePrefabs::JamegaGrenade)},
    // The classes that no shipped hero carries.
    {"Anne", ePrefabs::Warrior, "CONHeroAnne", "CONSkillAnne",
     MELEE R"("_addAtkDur": 2, "_addAtkDmgRate": 100, "_addAtkExploRange": 3)", ccOf(eHitType::Dot)},
    {"Blackmask", ePrefabs::Warrior, "CONHeroBlackmask", "CONSkillBlackmask",
     MELEE R"("_addAtkDmgRate": 100, "_addAtkExploRange": 3)", ccOf(eHitType::Airborne)},
    {"Ionmask", ePrefabs::Warrior, "CONHeroIonmask", "CONSkillIonmask",
     MELEE R"("_addAtkCount": 3, "_addAtkDmgRate": 100, "_addAtkExploRange": 3)", outOf(ePrefabs::Fx_Thunder)},
    {"Tuteo", ePrefabs::Warrior, "CONHeroTuteo", "CONSkillTuteo", MELEE R"("_catchTime": 1)",
     [](HeroWatch& w) { return w.hero.getStatus() == S::AttackAdd; }},
    {"Chacara", ePrefabs::Archer, "CONHeroChacara", "CONSkillChacara", R"("_addAtkHitCount": 2, "_addAtkDmgRate": 100)",
     ccOf(eHitType::Airborne)},
    {"Fogeye", ePrefabs::Archer, "CONHeroFogeye", "CONSkillFogeye",
     R"("_addAtkStunTime": 2, "_addAtkHitCount": 3, "_addAtkDmgRate": 100, "_addAtkExploRange": 3)",
     outOf(ePrefabs::FogeyeGrenade)},
    {"Jamega", ePrefabs::Archer, "CONHeroJamega", "CONSkillJamega", R"("_addAtkDmgRate": 100, "_addAtkExploRange": 3)",
     outOf(ePrefabs::JamegaGrenade)},
    {"Newbury", ePrefabs::Archer, "CONHeroNewbury", "CONSkillNewbury", R"("_arrowCnt": 3, "_addAtkDmgRate": 100)",
     [](HeroWatch& w) { return w.world.outOfPool(ePrefabs::NewburyArrow) >= 3; }},
    {"Rangus", ePrefabs::Archer, "CONHeroRangus", "CONSkillRangus", R"("_addAtkDmgRate": 100, "_addAtkExploRange": 3)",
     outOf(ePrefabs::RangusGrenade)},
};

std::string caseName(const ::testing::TestParamInfo<HeroCase>& info) { return info.param.name; }

struct HeroKindTest : ::testing::TestWithParam<HeroCase>, HeroWorld {};

TEST_P(HeroKindTest, MeetsAnEnemyHurtsItAndMakesItsExtraAttackAfterTheCount) {
    const HeroCase& c = GetParam();
    if (*c.heroClass) useTemplate(c.kind, std::string("test/") + c.name, heroTemplate(c));
    CONHero& hero = field(c.kind);
    if (*c.heroClass) {
        EXPECT_EQ(hero.typeName(), c.heroClass);
    }
    if (isMeleeTestClass(c)) hero._detectRange = hero._attackRange * kWalkerSearchPerReach;
    ASSERT_TRUE(hero._myCONSkill) << "no skill component";
    const int count = hero._myCONSkill->_atkTwoCount;

    CONCharacter& enemy = dummy(hero.position().x + 9);
    HeroWatch watch{*this, hero, enemy};
    int attacks = 0, attacksBeforeExtra = -1;
    bool extraSeen = false;
    float hpBeforeExtra = kSturdy;
    S last = hero.getStatus();
    for (int i = 0; i < kMeetLimit && !extraSeen; ++i) {
        frames(1);
        S now = hero.getStatus();
        if (now != last && now == S::Attack) ++attacks;
        if (now != last && now == S::AttackAdd && attacksBeforeExtra < 0) {
            attacksBeforeExtra = attacks;
            hpBeforeExtra = enemy._myCurHP;
        }
        if (attacksBeforeExtra >= 0) extraSeen = c.extraSeen(watch);
        last = now;
    }
    EXPECT_LT(hpBeforeExtra, kSturdy) << "the normal attacks never hurt the enemy";
    EXPECT_EQ(attacksBeforeExtra, count) << "the extra attack follows the skill's count of normal attacks";
    EXPECT_TRUE(extraSeen) << "the extra attack left nothing; the hero is in " << enumName(hero.getStatus());
    // However the extra attack ends, its held box goes back to the pool.
    ASSERT_TRUE(framesUntil([&] { return hero.getStatus() != S::AttackAdd; }, 120));
    frames(1);
    EXPECT_FALSE(hero._shootEn);
}

INSTANTIATE_TEST_SUITE_P(AllClasses, HeroKindTest, ::testing::ValuesIn(kHeroes), caseName);

} // namespace
} // namespace wg::test
