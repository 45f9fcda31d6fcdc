// The champion side's rules, on the shipped champions and content: the spawner, the champion's skill choice,
// its hits and heals, the skill component's casts, and the enemy's player.
#include "units/KindsWorld.h"

#include "battle/MGBossWave.h"
#include "battle/MGChamp.h"
#include "battle/MGChampAi.h"
#include "gamedata/tables/WaveRecords.h"
#include "units/champions/CONChampSkill.h"
#include "units/champions/Champions.h"

#include <cmath>
#include <memory>

namespace wg::test {
namespace {

using S = eCharacterStatus;
using K = eChampSkillType;

// The champion's blows of 40 or 60 cannot fell a castle with this much HP. The value is still
// small enough for a float to show such a loss, since neighbouring floats near ten million are 1
// apart.
constexpr float kSturdyCastle = 1e7f;

struct ChampionTest : ::testing::Test, KindsWorld {
    // The row is shared with the selected champion data, not copied, so a test can change its
    // numbers through this pointer. Changes that the entrance should see belong before enter().
    std::shared_ptr<ChampWaveDt> row = std::make_shared<ChampWaveDt>();
    MGGame& game = *GameSceneClass::_gMGGame;

    ChampionTest() {
        row->ChampName = "SlimeBlood";
        row->MonLv = 1;
        row->ChampHp = 1000;
        row->ChampAtk = 40;
        row->GroupTerm = 10;
        // The power attack is due after 3 attacks at 150 per cent. Invincibility is due at 30 per
        // cent HP with one use, the summon booster after 100 attacks with one use, and the zeros
        // keep the cure out until a test fills them in.
        row->ChampSkDt1 = {3, 150};
        row->ChampSkDt2 = {30, 100, 1};
        row->ChampSkDt3 = {100, 1};
        row->ChampSkDt4 = {0, 0, 0};
        row->MonNames = {"SlimeGreen", "SlimeBlue"};
        row->MonNums = {4, 1};
        // The row is selected before the two managers are made and before champion mode is
        // switched on, so none of them runs without its data.
        UserData::_selectChampData = row;
        game._gChampManager = std::make_unique<MGChamp>();
        game._gBossWaveManager = std::make_unique<MGBossWave>();
        CONBoss& castle = buildCastle();
        frames(1);
        // Set after the castle's first frame, so that whatever that frame does to the HP cannot
        // replace it.
        castle._myCurHP = kSturdyCastle;
        Global::_bDuringChampMode = true;
        Environments::_effOn = 0;
    }
    // The mode flag and the selected row are static and outlive the fixture; left as they are,
    // they would put the next test into champion mode with this test's row.
    ~ChampionTest() override {
        Global::_bDuringChampMode = false;
        UserData::_selectChampData.reset();
        GamePlayData::init();
    }

    // Moves the clock without running a frame of the world. The next processWaveData() then sees
    // the whole span as one step, while the units stand still.
    static void passSeconds(float seconds) { Time::beginFrame(seconds); }
    MGBossWave& spawner() { return *game._gBossWaveManager; }
    MGChamp& champions() { return *game._gChampManager; }
    // The spawner's first step of champion mode brings the champion; its first frame gives it the row's HP.
    CONChamp& enter() {
        // The wave data has to be set first, because the step that follows takes the champion from
        // it.
        spawner().setDefaultChampWaveData();
        spawner().processWaveData();
        CONChamp* champ = spawner()._champEn.get();
        if (!champ) fail("no champion came");
        frames(1);
        return *champ;
    }
    static CONChampSkill& skillOf(CONChamp& champ) { return *champ.skill(); }
    int teamCount(ePrefabs kind) {
        int count = 0;
        // Empty references and inactive units remain possible in the team list, so both are
        // skipped before counting.
        for (const auto& w : team().teamList(eTeam::Team2))
            if (w.get() && w->_myKind == kind && w->isActive()) ++count;
        return count;
    }
    // An attack animation ending, `count` times.
    static void attacks(CONChamp& champ, int count) {
        // Calls the end of an attack directly, so skill counters can be tested without a target,
        // an animation or any frames.
        for (int i = 0; i < count; ++i) champ.afterAttack();
    }
    static HitDataRef hit(float power, eHitType type = eHitType::Normal) {
        HitDataRef h = makeHitData();
        h->_attackPower = {power, 0};
        h->_hitType = type;
        return h;
    }
};

// ---- the spawner ----

TEST_F(ChampionTest, OneChampionEntersAtTheSpawnLineAndGroupsComeOneFewerThanListedInTurn) {
    CONChamp& champ = enter();
    EXPECT_EQ(champ._myKind, ePrefabs::SlimeBlood);
    EXPECT_FLOAT_EQ(champ._myGeneratedYPos, MGBossWave::kChampionY);
    EXPECT_FLOAT_EQ(champ._myCurHP, 1000);
    EXPECT_EQ(champions().getChamp(ePrefabs::SlimeBlood, eTeam::Team2), &champ);
    EXPECT_EQ(skillOf(champ)._invinLimitCnt, 1) << "the skill's numbers were loaded at the registration";
    // The number listed is reduced by one: 4 gives three monsters and 1 gives none. The third
    // group starts the list again from the front.
    const int perGroup[] = {3, 0, 3}; // MonNums 4 and 1
    const ePrefabs kinds[] = {ePrefabs::SlimeGreen, ePrefabs::SlimeBlue, ePrefabs::SlimeGreen};
    for (int group = 0; group < 3; ++group) {
        const int before = teamCount(kinds[group]);
        // A span of 9.9 s falls short of the row's 10 s, and 0.2 s more makes the group due. The
        // 0.1 s left over is not carried on, or the next group would already be due after its own
        // 9.9 s.
        passSeconds(9.9f);
        spawner().processWaveData();
        EXPECT_EQ(teamCount(kinds[group]), before) << "not before the interval is over";
        passSeconds(0.2f);
        spawner().processWaveData();
        EXPECT_EQ(teamCount(kinds[group]) - before, perGroup[group]) << "group " << group;
    }
    EXPECT_EQ(teamCount(ePrefabs::SlimeBlood), 1) << "the spawner runs every frame, the champion comes once";
}

TEST_F(ChampionTest, TheSummonBoosterShortensTheIntervalOnlyWhileItRuns) {
    CONChamp& champ = enter();
    passSeconds(8);
    spawner().processWaveData();
    skillOf(champ)._bSummonOn = true;
    // Eight of the ten seconds are gone, so about 2 s are left and this step makes a group due
    // while the booster is on. The timer must then start from the boosted term instead of 10.
    passSeconds(2.05f);
    spawner().processWaveData();
    EXPECT_FLOAT_EQ(spawner()._groupDelayTimer, MGBossWave::kBoostedTerm) << "due inside the booster";
    skillOf(champ)._bSummonOn = false;
    passSeconds(0.45f);
    spawner().processWaveData();
    EXPECT_FLOAT_EQ(spawner()._groupDelayTimer, 10) << "back to the row's interval";
    // Leaving champion mode replaces the running interval at the next step, without waiting for it
    // to run out.
    Global::_bDuringChampMode = false;
    spawner().processWaveData();
    EXPECT_FLOAT_EQ(spawner()._groupDelayTimer, MGBossWave::kIdleDelay) << "idle outside champion mode";
}

// ---- choosing a skill ----

TEST_F(ChampionTest, EveryThirdAttackChoosesThePowerAttackAndAttacksWhileItWaitsDoNotCount) {
    CONChamp& champ = enter();
    CONChampSkill& skill = skillOf(champ);
    attacks(champ, 2);
    EXPECT_FALSE(skill._bSkillOn);
    attacks(champ, 1);
    EXPECT_TRUE(skill._bSkillOn);
    EXPECT_EQ(skill.getSelectedSkillType(), K::PowerAttack);
    // If these five counted, the counter would stand above zero or a second choice would have been
    // made. It was set back to zero by the choice and stays there.
    attacks(champ, 5);
    EXPECT_EQ(champ._powerAtkCnt, 0) << "not counted while a skill waits";
}

TEST_F(ChampionTest, LowHpSkillsCountByTheWholePercentAndTheLastChosenWins) {
    // The cure gets the same limit and the same single use as invincibility, so both are due at
    // the same moment and their order decides.
    row->ChampSkDt4 = {30, 100, 1};
    CONChamp& champ = enter();
    CONChampSkill& skill = skillOf(champ);
    // The maximum is 1000, so 309 is 30.9 per cent; cut down to 30 it meets the limit of 30, which
    // the exact value would miss.
    champ._myCurHP = 309; // 30.9 per cent counts as 30
    row->ChampSkDt1 = {1000, 150};
    attacks(champ, 3);
    EXPECT_EQ(skill.getSelectedSkillType(), K::Cure) << "the cure is checked after the invincibility";
    EXPECT_EQ(skill._invinLimitCnt, 0) << "a use is counted off when chosen, not when released";
    EXPECT_EQ(skill._cureLimitCnt, 0);
}

TEST_F(ChampionTest, WithNoSummonUsesLeftTheCounterGrowsAndTheBoosterNeverComes) {
    // With the power attack 1000 attacks away and HP at its maximum, a waiting skill could come
    // only from the summon booster.
    row->ChampSkDt1 = {1000, 150};
    row->ChampSkDt3 = {2, 0};
    CONChamp& champ = enter();
    attacks(champ, 6);
    EXPECT_FALSE(skillOf(champ)._bSkillOn);
    // The booster is due from the second attack on, but with no uses left it is not chosen, and
    // only a choice would set the counter back.
    EXPECT_EQ(champ._summonAtkCnt, 6);
}

// ---- hits and heals ----

TEST_F(ChampionTest, InvincibilityTakesNoDamageAndLeavesTheAttackersRecordAsItIs) {
    CONChamp& champ = enter();
    skillOf(champ)._bInvincibleOn = true;
    // The record is kept so that it can be read after the hit. One record may serve several
    // targets, so a champion that cancelled its damage by writing zero into it would protect the
    // others too.
    HitDataRef shared = hit(300);
    EXPECT_FALSE(champ.beHit(nullptr, shared));
    EXPECT_FLOAT_EQ(champ._myCurHP, 1000);
    EXPECT_FLOAT_EQ(shared->_attackPower._pPower, 300) << "the next target of the same shots is hurt in full";
}

TEST_F(ChampionTest, WhileCastingNoPlainHitHurtsItAndItsFallWinsOnce) {
    CONChamp& champ = enter();
    // The status is written directly, past the rules for changing it. The same lethal hit is
    // refused in the cure state and lands after the change to Move.
    champ._myStatus = S::Cure;
    EXPECT_FALSE(champ.beHit(nullptr, hit(1e6f)));
    EXPECT_FLOAT_EQ(champ._myCurHP, 1000);
    champ._myStatus = S::Move;
    EXPECT_TRUE(champ.beHit(nullptr, hit(1e6f)));
    EXPECT_EQ(stage()._defeatTeam, eTeam::Team2);
    EXPECT_TRUE(champ._bSendDefeat);
    // Clearing the decision makes a second report visible; without it the team from the first fall
    // would still be there.
    stage().resetDecision();
    champ.beHit(nullptr, hit(1e6f));
    EXPECT_EQ(stage()._defeatTeam, eTeam::None) << "a second lethal hit reports nothing more";
}

TEST_F(ChampionTest, TheCureHealsEveryChampionUpToItsMaximum) {
    CONChamp& champ = enter();
    // The cure has to restore at least 100 HP from here and still stop at the maximum of 1000.
    champ._myCurHP = 900;
    champions().healAllChamp(eTeam::Team2, CONChampSkill::kCurePercent);
    EXPECT_FLOAT_EQ(champ._myCurHP, 1000);
}

// ---- casts ----

// The champion is taken through its skill's states by the animation's own events, as its rig sends them.
struct CastTest : ChampionTest {
    // The base constructor has already built the castle and the managers when this runs. The skill
    // below is taken from this champion, so the order of the two members matters.
    CONChamp& champ = enter();
    CONChampSkill& skill = skillOf(champ);

    // Skips the counting of attacks and sets the choice by hand. The caller must first place the
    // champion within reach of the castle. A failed ASSERT here leaves only this helper and not
    // the test, which is why the tests check the state again afterwards.
    void cast(K chosen) {
        // Full WP pays for the skill and gives the tests a known amount from which to check the
        // cost.
        GamePlayData::_wpDic[eTeam::Team2] = Environments::_maxWP;
        skill.setSkillType(chosen);
        skill._bSkillOn = true;
        champ._myStatus = S::Move;
        ASSERT_TRUE(framesUntil([&] { return champ.getStatus() == S::Move; }, 5));
        ASSERT_TRUE(champ.ableToUseSkill()) << "no skill target: the castle is out of reach";
        champions().pushedChamp(champ._myKind, eTeam::Team2);
        // The event ends the ready pose, and the frame after it lets the chosen skill's state
        // begin.
        champ.Event("AniEnd_SkillReady");
        frames(1);
    }
};

TEST_F(CastTest, APowerAttackFiresOnceAtItsRateAndStartsTheCoolDown) {
    champ.object().setPosition(Vec3{kCastleX + 4, kCastleY, kCastleZ});
    cast(K::PowerAttack);
    EXPECT_FLOAT_EQ(GamePlayData::_wpDic[eTeam::Team2], Environments::_maxWP - CONChampSkill::kCost);
    ASSERT_EQ(champ.getStatus(), S::Skill);
    CONCharacter& castle = *dynamic_cast<CONCharacter*>(stage().getBaseEntity(eTeam::Team1));
    const float before = castle._myCurHP;
    champ.Event("Skill_Shoot");
    // The second event stands for a rig with several shot events in one animation; it must not
    // fire or restart the cool-down.
    champ.Event("Skill_Shoot");
    frames(2);
    // The power is 40 from the row times 150 per cent, which is 60.
    EXPECT_FLOAT_EQ(skill._bhData->_attackPower._pPower, 40 * 1.5f) << "150 per cent of the champion's power";
    EXPECT_LT(castle._myCurHP, before);
    EXPECT_EQ(outOfPool(ePrefabs::WideAreaAtk), 1) << "a cast fires once however many shot events it has";
    // Just the two frames since the shot are taken off, not the one at the end of cast(), so the
    // cool-down starts with the shot.
    EXPECT_FLOAT_EQ(skill._curSkillCoolDown, CONChampSkill::kCoolTime - KindsWorld::kFrame * 2);
    champ.Event("AniEnd_Skill");
    EXPECT_EQ(champ.getStatus(), S::SkillOut);
}

TEST_F(CastTest, InvincibilityLastsFiveSecondsOfGameTime) {
    champ.object().setPosition(Vec3{kCastleX + 4, kCastleY, kCastleZ});
    cast(K::Invincible);
    ASSERT_EQ(champ.getStatus(), S::Invincible);
    champ.Event("Skill_Shoot");
    EXPECT_TRUE(skill._bInvincibleOn);
    // 120 steps of 0.04 s stay below the five seconds; the ten steps that follow bring the total
    // to 5.2 s.
    frames(120, 0.04f); // 4.8 s
    EXPECT_TRUE(skill._bInvincibleOn);
    frames(10, 0.04f);
    EXPECT_FALSE(skill._bInvincibleOn);
    EXPECT_EQ(outOfPool(ePrefabs::Fx_BossInvincible), 0) << "the shield goes with it";
}

// ---- the enemy's player ----

struct AiTest : ChampionTest {
    MGChampAi& ai = world.createObject("Ai").addComponent<MGChampAi>();
};

TEST_F(AiTest, AWaitCrossesThreeWholeNumbersOfWpOrWhatIsLeftToTheMaximum) {
    struct Case {
        float wp, max, gauge;
    };
    // From 2 the wait is the full 3. From 8 only 2 are left to the maximum, from 9.2 only 0.8, and
    // at the maximum there is nothing to wait for.
    for (Case c : {Case{2, 10, 3}, Case{8, 10, 2}, Case{9.2f, 10, 0.8f}, Case{10, 10, 0}})
        EXPECT_FLOAT_EQ(MGChampAi::waitGauge(c.wp, c.max), c.gauge) << c.wp << " of " << c.max;
}

// With nothing to choose every action ends on its first step: the run goes on one action a frame.
TEST_F(AiTest, WithNoChampionTheRunGoesOnOneActionAFrameInBatchesOfTen) {
    // With WP at its maximum the gauge to wait for is zero, so a wait cannot hold up the run.
    GamePlayData::_wpDic[eTeam::Team2] = Environments::_maxWP;
    ai.StartAi();
    // A batch has ten actions and the first is taken at once, which leaves nine.
    EXPECT_EQ(ai._myActQueue.size(), 9u);
    for (int frame = 1; frame <= 9; ++frame) {
        world.frame(kFrame);
        EXPECT_EQ(ai._myActQueue.size(), 9u - frame);
    }
    // The nine frames have emptied the queue. This one fills it with ten and takes one, so it
    // stands at nine again.
    world.frame(kFrame);
    EXPECT_EQ(ai._myActQueue.size(), 9u) << "the eleventh action comes from a new batch";
}

TEST_F(AiTest, ASkillGoesToTheChampionThatUsedFewestAndOnlyFromMoveOrDelayAfter) {
    CONChamp& champ = enter();
    auto& other = dynamic_cast<CONChamp&>(spawn(ePrefabs::GolemBlood, eTeam::Team2));
    // The first champion was registered by the spawner; this one was spawned directly and has to
    // be added by hand before the player can choose it.
    champions().addChampDicList(ePrefabs::GolemBlood, other);
    ai._champSkillCnt[ePrefabs::SlimeBlood] = 1;
    // With two champions, an even random pick that ignored the counts would pass all five draws
    // only once in 32 times.
    for (int draw = 0; draw < 5; ++draw) {
        ai._selectedChampList.clear();
        ai.selectSkillChamp();
        EXPECT_EQ(ai._selectedChamp.get(), &other);
    }
    // With the counts cleared both champions are equal, so the test must work with whichever is
    // chosen. It also makes the final count of 1 belong to this one use.
    ai._champSkillCnt.clear();
    // The queue holds nothing but skill actions, so the action taken does not depend on a random
    // batch.
    ai._myActQueue.assign(MGChampAi::kBatch, eChampAiAction::Skill);
    ai._myActQueue.push_front(eChampAiAction::Skill);
    GamePlayData::_wpDic[eTeam::Team2] = Environments::_maxWP;
    for (CONChamp* c : {&champ, &other}) {
        c->object().setPosition(Vec3{kCastleX + 4, kCastleY, kCastleZ});
        c->skill()->_bSkillOn = true;
        // Both are stunned with a skill waiting, so for 30 frames the player has a choice but no
        // state from which the skill may start.
        c->_myStatus = S::Stun;
    }
    ai.act();
    frames(30);
    EXPECT_NE(champ.getStatus(), S::SkillReady);
    EXPECT_NE(other.getStatus(), S::SkillReady);
    CONChamp& chosen = *ai._selectedChamp;
    // Only the state changes here, and the skill starts on the next frame: the action was still
    // waiting for its champion and had not been given up.
    chosen._myStatus = S::DelayAfter;
    frames(1);
    EXPECT_EQ(chosen.getStatus(), S::SkillReady);
    EXPECT_EQ(ai._champSkillCnt[chosen._myKind], 1);
}

} // namespace
} // namespace wg::test
