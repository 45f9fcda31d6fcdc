// The character's state machine: the table of refused changes, the animation each state plays, and the
// routines that carry a unit from one state to the next.
#include "units/UnitFixture.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"

#include <set>

namespace wg::test {
namespace {

using S = eCharacterStatus;

// Every state that the table guards, with the only changes it lets through; all others let every change through.
TEST(CharacterStatus, TheTableOfRefusedChanges) {
    const std::map<S, std::set<S>> guarded = {
        {S::Death, {S::Idle}},
        {S::SkillReady, {S::Skill, S::Invincible, S::Summon, S::Cure, S::Catch}},
        {S::Skill, {S::Catch, S::SkillOut}},
        {S::Invincible, {S::Catch, S::SkillOut}},
        {S::Summon, {S::Catch, S::SkillOut}},
        {S::Cure, {S::Catch, S::SkillOut}},
        {S::Damage, {S::Idle, S::DamageOut}},
        {S::Catch, {S::CatchOut}},
    };
    for (const auto& from : kCharacterStatusNames)
        for (const auto& to : kCharacterStatusNames) {
            bool expected = true;
            if (auto g = guarded.find(from.value); g != guarded.end()) expected = g->second.contains(to.value);
            if (from.value == S::Stun) expected = to.value != S::Move;
            EXPECT_EQ(CONCharacter::statusChangeAllowed(from.value, to.value), expected)
                << from.name << " -> " << to.name;
        }
}

// A rig with an animation for every name that a state plays.
const char* kRig = R"({
  "bones": [{"name": "root"}],
  "slots": [],
  "animations": {
    "Idle": {"duration": 1}, "Move": {"duration": 1}, "Attack": {"duration": 1}, "Death": {"duration": 0.8},
    "Delay": {"duration": 1}, "Damage": {"duration": 1}, "Stun": {"duration": 1}, "DelayAfter": {"duration": 1}
  }
})";

struct StatusTest : UnitFixture {
    StatusTest() {
        kind(ePrefabs::SlimeGreen);
        kind(ePrefabs::BaseBlank, "Base");
        load();
    }
    CONCharacter& withRig(CONCharacter& unit) {
        SkeletonData::add("test-unit", kRig);
        Object& figure = world.createObject("figure", &unit.object(), false);
        auto& skel = figure.addComponent<SkeletonAnimation>();
        skel.skeleton = "test-unit";
        skel.mix = 0;
        figure.setActive(true);
        unit._myAnimation = &skel;
        return unit;
    }
};

TEST_F(StatusTest, GuardedChangesAsTheUnitLivesThem) {
    CONCharacter& unit = spawn(ePrefabs::SlimeGreen, eTeam::Team2);
    unit._myStatus = S::Damage;
    unit.setStatus(S::Move);
    EXPECT_EQ(unit.getStatus(), S::Damage);
    unit.setStatus(S::DamageOut);
    unit.setStatus(S::Move);
    EXPECT_EQ(unit.getStatus(), S::Move);
    unit.setStatus(S::Move); // the same state again counts as a change, and this one is allowed
    EXPECT_EQ(unit.getStatus(), S::Move);
    unit._myStatus = S::Death;
    unit.setStatus(S::Death);
    unit.setStatus(S::DeathAway);
    EXPECT_EQ(unit.getStatus(), S::Death);
}

TEST_F(StatusTest, EachStatePlaysItsAnimationAtItsSpeed) {
    CONCharacter& unit = withRig(spawn(ePrefabs::SlimeGreen, eTeam::Team2));
    auto& skel = *unit._myAnimation;
    struct Case {
        S state;
        const char* animation;
        float timeScale; // < 0: left as it was
    };
    const Case cases[] = {
        {S::Attack, "Attack", 1.5f},  {S::Wait, "Idle", -1}, {S::Delay, "Delay", 1},  {S::Catch, "Stun", -1},
        {S::DeathAway, "Damage", -1}, {S::Move, "Move", 1},  {S::StunOut, "Move", 1}, // no such animation: the last one
                                                                                      // keeps playing
    };
    constexpr int kAttackSpeedAbility = 6;
    unit._myCharDt.SetAbilData(kAttackSpeedAbility, 0.5f);
    for (const Case& c : cases) {
        skel.setTimeScale(0.25f);
        unit.changeAnimation(c.state);
        EXPECT_EQ(skel.currentAnimation(), c.animation) << enumName(c.state);
        EXPECT_FLOAT_EQ(skel.timeScale, c.timeScale < 0 ? 0.25f : c.timeScale) << enumName(c.state);
    }
    EXPECT_FLOAT_EQ(unit.getAniTime("Death"), 0.8f);
    EXPECT_FLOAT_EQ(unit.getAniTime("Victory"), 0);
}

TEST_F(StatusTest, IdleMovesOnAndACastleStaysIdle) {
    CONCharacter& unit = spawn(ePrefabs::SlimeGreen, eTeam::Team2, {5, 0, 0});
    CONCharacter& castle = spawn(ePrefabs::BaseBlank, eTeam::Team1, {-10, 0, 0});
    for (CONCharacter* u : {&unit, &castle}) {
        u->setStatus(S::Idle);
        u->NextState();
    }
    frames(3);
    EXPECT_EQ(unit.getStatus(), S::Move);
    EXPECT_EQ(castle.getStatus(), S::Idle);
    frames(30);
    EXPECT_LT(unit.position().x, 5); // Team2 walks towards the castle, on the left
    EXPECT_FLOAT_EQ(unit.object().localScale().x, -1);
}

// The normal cycle without a target: the delay runs out into an attack, the attack's end into the after-attack
// delay, and a unit without a target walks again.
TEST_F(StatusTest, ADelayWithoutTargetWalksAgain) {
    CONCharacter& unit = spawn(ePrefabs::SlimeGreen, eTeam::Team2, {5, 0, 0});
    unit.setStatus(S::Delay);
    unit.NextState();
    EXPECT_TRUE(framesUntil([&] { return unit.getStatus() == S::Move; }, 60));
}

TEST_F(StatusTest, TheAttackEventsDriveTheMeleeBox) {
    CONCharacter& unit = spawn(ePrefabs::SlimeGreen, eTeam::Team2, {5, 0, 0});
    unit.setStatus(S::Attack);
    unit.NextState();
    wg::Object& box = *unit._attackColliderObj;
    unit.Event("Attack_Start");
    EXPECT_TRUE(box.activeSelf());
    unit.Event("Attack_End");
    EXPECT_FALSE(box.activeSelf());
    unit.Event("Attack_Start");
    unit._targetPos = {7, 7, 7};
    unit.Event("Attack_Shoot"); // no target: the aim point stays
    EXPECT_EQ(unit._targetPos, (Vec3{7, 7, 7}));
    unit.Event("AniEnd_Attack");
    EXPECT_EQ(unit.getStatus(), S::DelayAfter);
    frames(1);
    EXPECT_FALSE(box.activeSelf()); // leaving the attack always switches the box off
}

TEST_F(StatusTest, ASkillEndsThroughSkillOutIntoTheAfterAttackDelay) {
    CONCharacter& unit = spawn(ePrefabs::SlimeGreen, eTeam::Team2, {5, 0, 0});
    unit.setStatus(S::SkillReady);
    unit.NextState();
    unit.setStatus(S::Move); // refused
    unit.setStatus(S::Skill);
    frames(1);
    unit._bSkillShot = true;
    unit.setStatus(S::SkillOut);
    frames(1);
    EXPECT_EQ(unit.getStatus(), S::SkillOut);
    frames(2);
    EXPECT_EQ(unit.getStatus(), S::DelayAfter);
}

} // namespace
} // namespace wg::test
