// Every skill class in a real match, cast as the player's button or the automatic skill casts it: the WP is paid at
// once, the effect fires at the skill animation's shot, the cool-down starts when the effect routine says, the
// boxes come in the class's waves, the record carries the skill power, and the enemy takes the skill's effect.
#include "units/HeroWorld.h"

#include "battle/GamePlayData.h"
#include "units/core/CONSkillCC.h"
#include "units/heroes/MeleeHeroes.h"
#include "units/heroes/RangedHeroes.h"
#include "units/skills/AreaSkills.h"
#include "units/skills/CONSkillPaladin.h"
#include "units/skills/OwnSkills.h"

#include <fmt/format.h>

#include <functional>

namespace wg::test {
namespace {

using S = eCharacterStatus;
// Counted in frames, unlike kWatch: the longest wait from the press to the shot event.
constexpr int kCastLimit = 300;
constexpr float kWatch = 1.5f; // seconds after the shot

// One row of kSkills. When heroClass is empty, skillClass and skillFields are not read either,
// because heroTemplate() is called only for rows that name a hero class.
struct SkillCase {
    const char* name;
    ePrefabs kind;
    const char* heroClass; // empty: the shipped template of the kind
    const char* skillClass;
    const char* skillFields;
    // Such a row gets its enemy from opposingHero() and does not wait for hero.target() before the
    // press.
    bool againstHero; // aims at an opposing hero
    eHitType effect;  // what the enemy shows; None: it is hurt
    float coolAfter;  // seconds from the shot to the cool-down's start
    int boxes;        // area boxes shot by the cast
    float powerShare; // of the skill power in the record
    std::function<HitDataRef(CONSkill&)> record;
    friend void PrintTo(const SkillCase& c, std::ostream* out) { *out << c.name; }
};

// Turns a member pointer into a reader of that record. T is deduced as the class that declares the
// field, which may be a base of the class named in the row. The cast is to a reference, so a hero
// carrying an unrelated skill throws std::bad_cast instead of yielding an empty record.
template <class T, class R> std::function<HitDataRef(CONSkill&)> rec(std::shared_ptr<R> T::*field) {
    return [field](CONSkill& s) -> HitDataRef { return dynamic_cast<T&>(s).*field; };
}

std::string heroTemplate(const SkillCase& c) {
    // Doubled braces are literal ones for fmt. The {4} text is pasted in raw after a comma, so it
    // must hold at least one JSON field: Anne's row ends the component with "_skillDetectRange":
    // 12, "_exploRange": 6.
    return fmt::format(R"({{"name": "{0}", "components": [{{"type": "{1}", "_myKind": "{2}"}},
        {{"type": "{3}", "_atkTwoCount": 3, "_hitMaxCount": 8, "_skillDetectRange": 12, {4}}}],
      "children": [
        {{"name": "AnimationObject", "components": [{{"type": "SkeletonAnimation", "skeleton": "hero", "animation": "Idle"}}]}},
        {{"name": "BeHitCollider", "components": [{{"type": "UCCollider2D", "_colPos": [0, 1.1], "_colSize": [1, 2.2]}}]}},
        {{"name": "AttackCollider", "active": false,
          "components": [{{"type": "UCCollider2D", "_colPos": [0, 1.1], "_colSize": [3.6, 2.2]}}]}},
        {{"name": "ShootPosAtk", "pos": [0.6, 1.4, 0]}}, {{"name": "ShootPosAdd", "pos": [0.4, 1.6, 0]}}]}})",
                       c.name, c.heroClass, enumName(c.kind), c.skillClass, c.skillFields);
}

using T = eHitType;
// The rows that name a hero class borrow the kind Warrior or Archer and replace its template; the
// others test what their kind ships with.
const SkillCase kSkills[] = {
    {"Paladin", ePrefabs::Paladin, "", "", "", false, T::Stun, 0, 1, 1, rec(&CONSkillPaladin::_shData)},
    {"Warrior", ePrefabs::Warrior, "", "", "", false, T::Slow, 0, 1, 1, rec(&CONSkillIonmask::_shData)},
    {"Monk", ePrefabs::Monk, "", "", "", false, T::None, CONSkillJamega::kKickDelay, 1, 1,
     rec(&CONSkillJamega::_kbData)},
    {"Priest", ePrefabs::Priest, "", "", "", false, T::None, 0, 1, 1, rec(&CONSkillDrock::_bhData)},
    {"Archer", ePrefabs::Archer, "", "", "", false, T::Slow, 0, 5, 1, rec(&CONSkillNewbury::_shData)},
    {"Hunter", ePrefabs::Hunter, "", "", "", false, T::KnockBack, 0, 1, 1, rec(&CONSkillRangus::_kbData)},
    {"FrostMage", ePrefabs::FrostMage, "", "", "", false, T::Slow, 0, 5, 1, rec(&CONSkillFrostMage::_shData)},
    {"FireMage", ePrefabs::FireMage, "", "", "", false, T::None, CONSkillJamega::kKickDelay, 1, 1,
     rec(&CONSkillJamega::_kbData)},
    {"Anne", ePrefabs::Warrior, "CONHeroAnne", "CONSkillAnne", R"("_exploRange": 6)", false, T::None, 0, 1, 1,
     rec(&CONSkillAnne::_hitData)},
    {"Blackmask", ePrefabs::Warrior, "CONHeroBlackmask", "CONSkillBlackmask", R"("_exploRange": 6, "_stunTime": 2)",
     false, T::Stun, 0, 1, 1, rec(&CONSkillBlackmask::_shData)},
    {"Chacara", ePrefabs::Archer, "CONHeroChacara", "CONSkillChacara", R"("_catchTime": 1.5)", true, T::Catch, 0, 0, 1,
     rec(&CONSkillChacara::_hitData)},
    {"Fogeye", ePrefabs::Archer, "CONHeroFogeye", "CONSkillFogeye", R"("_stunTime": 2)", false, T::None, 0, 0, 1,
     rec(&CONSkillFogeye::_shData)},
    {"Tuteo", ePrefabs::Warrior, "CONHeroTuteo", "CONSkillTuteo", R"("_catchTime": 1.5)", true, T::Catch, 1.0f / 60, 0,
     CONSkillTuteo::kGripShare, rec(&CONSkillTuteo::_catData)},
};

// gtest allows only letters, digits and underscores here and needs each name to be unique, so a
// new row's name must keep to that.
std::string skillCaseName(const ::testing::TestParamInfo<SkillCase>& info) { return info.param.name; }

struct HeroSkillKindTest : ::testing::TestWithParam<SkillCase>, HeroWorld {
    // The other side's castle and a hero of theirs, for the skills that seek heroes.
    CONCharacter& opposingHero(float x) {
        CONCharacter& castle2 = spawn(ePrefabs::BaseBlank, eTeam::Team2);
        castle2.setPosition({-kCastleX, kCastleY, kCastleZ});
        stage()._baseEn[1] = &castle2;
        auto& them = dynamic_cast<CONHero&>(spawn(ePrefabs::Warrior, eTeam::Team2));
        // Only x is changed; the height and depth given by the spawn stay.
        them.setPosition({x, them.position().y, them.position().z});
        makeSturdy(them);
        heroes()._conHeroList[eTeam::Team2].emplace_back(&them);
        return them;
    }
};

TEST_P(HeroSkillKindTest, PaidAtThePressFiredAtTheShotCooledFromItsRoutine) {
    const SkillCase& c = GetParam();
    // The template must be in place before field() brings the kind into the match.
    if (*c.heroClass) useTemplate(c.kind, std::string("test/") + c.name, heroTemplate(c));
    CONHero& hero = field(c.kind);
    CONSkill& skill = *hero._myCONSkill;
    CONCharacter& enemy = c.againstHero ? opposingHero(hero.position().x + 2) : dummy(hero.position().x + 3);
    ASSERT_TRUE(framesUntil([&] { return hero.target() || c.againstHero; }, 600)) << "never found the enemy";
    frames(1);

    // A known balance, so that the price can be checked exactly after the press.
    GamePlayData::_wpDic[eTeam::Team1] = 50;
    ASSERT_TRUE(framesUntil([&] { return hero.ableToUseSkill(); }, 120)) << "the skill never became usable";
    heroes().pushedHero(hero.kind(), eTeam::Team1);
    EXPECT_EQ(hero.getStatus(), S::SkillReady);
    // No frame has run since the press, so this holds only if the WP is taken in the call itself.
    EXPECT_FLOAT_EQ(GamePlayData::_wpDic[eTeam::Team1], 50 - hero.getSkillWp());
    // The baseline is taken before the shot, so boxes that leave the pool in the shot's own frame
    // still count in the first pass below.
    int boxes = 0, lastOut = outOfPool(ePrefabs::WideAreaAtk);
    ASSERT_TRUE(framesUntil([&] { return hero._bSkillShot; }, kCastLimit)) << "no shot event";
    const sAttackPower power =
        CONSkill::skillPowerOf(hero.getAttackPower(), skill._attackRatePerSkillLv, hero.getSkillDamage());

    float coolStartedAt = -1;
    bool effectSeen = false;
    for (float t = 0; t < kWatch; t += kFrame) { // from the frame of the shot
        if (coolStartedAt < 0 && skill._curSkillCoolDown > 0) coolStartedAt = t;
        int outNow = outOfPool(ePrefabs::WideAreaAtk);
        // Only rises are added, since boxes also go back to the pool during the watch: counts of
        // 0, 2, 1, 3 add 2, 0 and 2, making 4.
        boxes += std::max(0, outNow - lastOut);
        lastOut = outNow;
        bool hurt = enemy._myCurHP < kSturdy;
        // Catch is read from the enemy's status, the other effects from its running crowd control,
        // which may be null.
        bool shows =
            c.effect == T::Catch ? enemy.getStatus() == S::Catch : enemy._myCC && enemy._myCC->isRunning(c.effect);
        // Latched, because an effect may end before the watch does. A row with effect None and no
        // boxes, such as Fogeye, asks nothing of the enemy here.
        effectSeen = effectSeen || (c.effect == T::None ? hurt || c.boxes == 0 : shows);
        frames(1);
    }
    EXPECT_NEAR(coolStartedAt, c.coolAfter, 2 * kFrame) << "the cool-down starts when the routine calls it";
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_TRUE(effectSeen) << "the enemy never showed the skill's effect";
    HitDataRef record = c.record(skill);
    ASSERT_TRUE(record);
    EXPECT_NEAR(record->_attackPower._pPower, power._pPower * c.powerShare, 1e-3);
    EXPECT_NEAR(record->_attackPower._mPower, power._mPower * c.powerShare, 1e-3);
    // The cool-down has been running since coolStartedAt: with a cool time of 10 started at 0,
    // about 8.5 must be left after the 1.5 seconds watched.
    EXPECT_NEAR(skill._curSkillCoolDown, hero.getSkillCoolTime() - (kWatch - coolStartedAt), 3 * kFrame);
}

INSTANTIATE_TEST_SUITE_P(AllSkills, HeroSkillKindTest, ::testing::ValuesIn(kSkills), skillCaseName);

} // namespace
} // namespace wg::test
