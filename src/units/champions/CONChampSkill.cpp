/*
 * Carries out a champion's chosen skill, from the animation events to the blow, shield, summon
 * flag or cure. `EventToSkill` leads the champion from SkillReady into the state of the chosen
 * skill and later to SkillOut; in between, the shot event makes `CONSkillCommonChamp` start the
 * matching routine through `activeSkill`. Each routine ends in `skillDone`, which clears the
 * choice and starts the cool-down. `SetSkillData` must have read the selected row first, or the
 * rate and the uses keep their earlier values. The component and its champion find each other in
 * `awake`.
 */
#include "units/champions/CONChampSkill.h"

#include "battle/MGChamp.h"
#include "battle/MGGame.h"
#include "foundation/Environments.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGSound.h"
#include "foundation/UtilCalls.h"
#include "gamedata/player/UserData.h"
#include "gamedata/tables/WaveRecords.h"
#include "units/champions/CONChamp.h"
#include "units/core/MGPool.h"
#include "units/projectiles/CONWAatk.h"

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <fmt/format.h>

namespace {

using S = eCharacterStatus;
using K = eChampSkillType;

// Entries of the row's skill lists.
constexpr std::size_t kRate = 1;       // the power attack's rate in per cent
constexpr std::size_t kLowHpUses = 2;  // uses per match of invincibility and cure
constexpr std::size_t kSummonUses = 1; // uses per match of the summon booster

// A list too short for the entry counts as 0: {30, 10, 2} gives 2 for entry 2, {30, 10} gives 0,
// so the skill has no uses.
std::int32_t skillEntry(const std::vector<std::int32_t>& list, std::size_t i) { return i < list.size() ? list[i] : 0; }

// Without a sound manager or without the clip the skill goes on silently.
void playSound(const char* clip, float volume) {
    if (MGSound::exists() && MGSound::Instance().hasClip(clip)) MGSound::Instance().playEff(clip, volume);
}

// What each skill status fires at the shot event.
struct Firing {
    S status;
    // The digit that `activeSkill` puts behind "skill0", so 2 starts `skill02`; it has to agree
    // with the branches of `routineOf`.
    int index;
    const char* sound;
};
constexpr Firing kFirings[] = {{S::Skill, 0, "Champ_Attack"},
                               {S::Invincible, 1, "Champ_invincible"},
                               {S::Summon, 2, "Champ_Summon"},
                               {S::Cure, 3, "Champ_Heal"}};

} // namespace

// The table's numbers are not template fields: the champion's registration writes them.
void CONChampSkill::describe(wg::Describe& d) {
    d.field("_attackRatePerSkillLv", _attackRatePerSkillLv);
    d.field("_skillDetectRange", _skillDetectRange);
    d.field("_hitMaxCount", _hitMaxCount);
}

void CONChampSkill::awake() {
    CONChamp* owner = object().getComponentInParent<CONChamp>();
    // Everything later reaches the champion through this link, so a template without one is
    // stopped here and not at its first skill.
    WG_CHECK(owner, "the champion skill on " + object().path() + " has no champion on its object or above it");
    _myCONChamp = owner;
    owner->_myChampSkill = this;
}

// Clears what an earlier life left behind. The uses left are not touched here; they come from
// `SetSkillData`.
void CONChampSkill::onEnable() {
    _curSkillCoolDown = 0;
    _mySKillLv = 1;
    _bSkillOn = _bInvincibleOn = _bSummonOn = false;
    _selectedSkillType = K::PowerAttack;
}

void CONChampSkill::update() {
    // The last step may end slightly below zero, so a finished cool-down is tested as "not above
    // 0", not as equal to 0.
    if (_curSkillCoolDown > 0) _curSkillCoolDown -= wg::Time::delta();
}

void CONChampSkill::SetSkillData() {
    _skillCoolTime = kCoolTime;
    _skillCost = kCost;
    const ChampWaveDt* row = UserData::_selectChampData.get();
    // With no champion selected, only the cool time and the price are set.
    if (!row) return;
    _attackRate = static_cast<float>(skillEntry(row->ChampSkDt1, kRate));
    _invinLimitCnt = skillEntry(row->ChampSkDt2, kLowHpUses);
    _summonLimitCnt = skillEntry(row->ChampSkDt3, kSummonUses);
    _cureLimitCnt = skillEntry(row->ChampSkDt4, kLowHpUses);
}

void CONChampSkill::activeSkill(int, bool) {}

// The skill states are left by the ends of their animations.
void CONChampSkill::EventToSkill(const std::string& name) {
    CONChamp* owner = champ();
    if (!owner) return;
    const S status = owner->getStatus();
    if (status == S::SkillReady && name == "AniEnd_SkillReady") {
        switch (_selectedSkillType) {
        case K::Invincible:
            owner->setStatus(S::Invincible);
            break;
        case K::Summon:
            owner->setStatus(S::Summon);
            break;
        case K::Cure:
            owner->setStatus(S::Cure);
            break;
        case K::PowerAttack:
        // A cleared choice is played as the power attack. SkillReady can be left only for a skill
        // state or Catch, so doing nothing here would keep the champion standing in it.
        case K::None:
            owner->setStatus(S::Skill);
            break;
        }
    } else if ((status == S::Skill || status == S::Invincible || status == S::Summon || status == S::Cure) &&
               name == "AniEnd_Skill") {
        // The skill states refuse Idle and Move, so the way back leads through SkillOut.
        owner->setStatus(S::SkillOut);
    }
}

// Called by the routines and not by the animation's end, so the cool-down runs from the end of the
// effect: with 5 seconds of cool time, invincibility blocks the next skill for 5 + 5 = 10 seconds
// after the shot, the summon for 3 + 5 = 8, the power attack and the cure for 5.
void CONChampSkill::skillDone() {
    _bSkillOn = false;
    _selectedSkillType = K::None;
    _curSkillCoolDown = _skillCoolTime;
}

wg::Routine CONChampSkill::routineOf(const std::string& name) {
    if (name == "skill00") return skill00();
    if (name == "skill01") return skill01();
    if (name == "skill02") return skill02();
    if (name == "skill03") return skill03();
    wg::log().warn("{}: no champion skill routine {}", object().path(), name);
    // An unknown name still yields a routine that can be started; it ends after one frame.
    return oneFrame();
}

wg::Routine CONChampSkill::oneFrame() { co_await wg::nextFrame(); }

void CONChampSkill::powerBlow(float ratePercent, wg::Vec3 at, wg::Vec2 size) {
    CONChamp* owner = champ();
    MGPool* pool = GameSceneClass::_gMGPool.get();
    if (!owner || !pool) return;
    // The two percentages are added, not multiplied: 20 per level and 150 for the attack make 0.2
    // + 1.5 = 1.7, so a physical power of 200 strikes for 340. The magic part is always 0.
    const float rate = _attackRatePerSkillLv * kPercent + ratePercent * kPercent;
    _bhData->_attackPower = {owner->getAttackPower()._pPower * rate, 0};
    // A template without the area box deals no blow, and the routine goes on.
    if (auto* box = dynamic_cast<CONWAatk*>(&pool->createObj(ePrefabs::WideAreaAtk, at))) {
        box->_myTargetLv = eTargetLevel::BaseOnly;
        box->shootWide(at, owner->_myTeam, _bhData, ePrefabs::None, {0, 0}, size);
    }
}

// The summon's rift opens behind the champion, at its own depth, so that the champion stands in front of it rather
// than vanishing under it.
CONEntity* CONChampSkill::playBehind(ePrefabs kind, CONChamp& owner) {
    CONEntity* effect = Global::playParticle(kind, owner.getCenter());
    if (!effect) return nullptr;
    wg::Vec3 at = effect->position();
    // Only the depth changes: a champion at z 3 gets its effect at 3.01, while x and y stay at its
    // centre.
    effect->object().setPosition(wg::Vec3{at.x, at.y, owner.position().z + kBehindOwner});
    return effect;
}

// The base kind's power attack: a blow around the champion itself, with a shake of the camera.
wg::Routine CONChampSkill::skill00() {
    CONChamp* owner = champ();
    if (!owner || !_bhData) co_return;
    playSound("Champ_Attack", kRoutineVolume);
    powerBlow(_attackRate, owner->getCenter(), kOwnBoxSize);
    if (MGPool* pool = GameSceneClass::_gMGPool.get()) pool->createObj(ePrefabs::Fx_CrossSlashHit, owner->position());
    // The shake runs as a routine of its own, so `skillDone` does not wait for it.
    startRoutine(Util::earthQuake(kQuakeTime), "earthQuake");
    skillDone();
}

wg::Routine CONChampSkill::skill01() {
    CONChamp* owner = champ();
    if (!owner) co_return;
    playSound("Champ_invincible", kRoutineVolume);
    _bInvincibleOn = true;
    // The shield loops, and goes with the champion should it walk on while it lasts.
    if (CONEntity* effect = Global::playParticle(ePrefabs::Fx_BossInvincible, owner->getCenter())) {
        effect->object().setParent(&owner->object(), true);
        _tempEff = effect;
    }
    co_await wg::seconds(kInvincibleTime);
    _bInvincibleOn = false;
    // The effect is fetched again through its weak handle, as it may have gone during the wait.
    if (CONEntity* effect = _tempEff.get()) {
        // Detached first, so that the switched-off effect does not stay a child of the champion.
        effect->object().setParent(nullptr, true);
        effect->setActive(false);
    }
    _tempEff.reset();
    skillDone();
}

wg::Routine CONChampSkill::skill02() {
    CONChamp* owner = champ();
    if (!owner) co_return;
    playSound("Champ_Summon", kRoutineVolume);
    _bSummonOn = true;
    _tempEff = playBehind(ePrefabs::Fx_BossSummon, *owner);
    co_await wg::seconds(kSummonTime);
    _bSummonOn = false;
    skillDone();
}

wg::Routine CONChampSkill::skill03() {
    CONChamp* owner = champ();
    if (!owner) co_return;
    playSound("Champ_Heal", kRoutineVolume);
    Global::playParticle(ePrefabs::Fx_BossCure, owner->getCenter());
    MGGame* game = GameSceneClass::_gMGGame.get();
    // The whole side is cured, not just the caster: 0.2 gives a champion of 1000 maximum HP up to
    // 200.
    if (game && game->_gChampManager) game->_gChampManager->healAllChamp(owner->_myTeam, kCurePercent);
    skillDone();
}

// ---- the shipped kind ----

void CONSkillCommonChamp::awake() {
    CONChampSkill::awake();
    // One record serves every power attack of this champion; `powerBlow` writes its power anew
    // each time, while the hit limit is copied only here.
    _bhData = makeHitData();
    _bhData->_hitType = eHitType::Normal;
    _bhData->_nextData._nextType = eNextHit::None;
    _bhData->_hitMaxCount = _hitMaxCount;
}

void CONSkillCommonChamp::onEnable() {
    CONChampSkill::onEnable();
    // `findSkillTarget` searches within the champion's own copy of the range, so the copy is
    // renewed at each enabling.
    if (CONChamp* owner = champ()) owner->_mySkillDetectRange = _skillDetectRange;
}

void CONSkillCommonChamp::activeSkill(int idx, bool) {
    // The same text selects the routine and names it when started: index 3 gives "skill03".
    _sb = fmt::format("skill0{}", idx);
    startRoutine(routineOf(_sb), _sb);
}

// The skill states clear the champion's shot flag on entry, so a cast fires once however many shot events its
// animation carries.
void CONSkillCommonChamp::EventToSkill(const std::string& name) {
    CONChampSkill::EventToSkill(name);
    CONChamp* owner = champ();
    if (!owner || name != "Skill_Shoot" || owner->_bSkillShot) return;
    for (const Firing& firing : kFirings) {
        // A shot event in a state outside the table fires nothing and leaves the shot flag unset.
        if (owner->getStatus() != firing.status) continue;
        activeSkill(firing.index, true);
        owner->_bSkillShot = true;
        if (MGSound::exists()) MGSound::Instance().PlayChampEff(firing.sound, 1);
        return;
    }
}

// The power attack lands on the skill target, ten units wide.
wg::Routine CONSkillCommonChamp::skill00() {
    CONChamp* owner = champ();
    if (!owner) co_return;
    // A target that has gone since the search is struck where it was found.
    wg::Vec3 at = owner->_mySkillTarget ? owner->_mySkillTarget->getCenter() : owner->_skillTargetPos;
    // The champion's skill damage is taken as per cent of its physical power, so 100 adds one full
    // attack.
    powerBlow(owner->getSkillDamage(), at, kTargetBoxSize);
    if (MGPool* pool = GameSceneClass::_gMGPool.get()) pool->createObj(ePrefabs::Fx_CrossSlashHit, owner->position());
    skillDone();
}
