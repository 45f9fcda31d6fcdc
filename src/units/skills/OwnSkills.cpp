/*
 * Runs four hero skills that deal their hits in their own ways: direct catches, a box ahead of the
 * hero, a projectile, and repeated strikes on one target. Each class builds its hit records on
 * waking, from its described fields, and rewrites only the attack power at a cast. Three of them
 * deal their damage in `skill00`; the Tuteo does so in `onShot`, and its routine merely finishes
 * the skill. Pool and hero manager are looked up at each use and may be absent.
 */
#include "units/skills/OwnSkills.h"

#include "battle/MGGame.h"
#include "battle/MGHero.h"
#include "foundation/GameSceneClass.h"
#include "units/core/MGPool.h"
#include "units/heroes/CONHero.h"
#include "units/projectiles/CONProjectile.h"

#include "engine/scene/Object.h"

namespace {

MGPool* pool() { return GameSceneClass::_gMGPool.get(); }

MGHero* heroes() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    return game ? game->_gHeroManager.get() : nullptr;
}

// Null without a pool, or when the created object is not a `CONProjectile`, so callers test the
// result before shooting.
CONProjectile* takeShot(ePrefabs kind, wg::Vec3 at) {
    MGPool* p = pool();
    return p ? dynamic_cast<CONProjectile*>(&p->createObj(kind, at)) : nullptr;
}

// The anchor is held weakly and may be unset or gone; the fallback then gives the starting point.
wg::Vec3 anchorOr(const wg::Weak<wg::Object>& anchor, wg::Vec3 fallback) {
    const wg::Object* a = anchor.get();
    return a ? a->position() : fallback;
}

} // namespace

// ---- Chacara ----

void CONSkillChacara::describe(wg::Describe& d) {
    CONSkill::describe(d);
    d.field("_catchTime", _catchTime);
    d.field("_addAtkHitCount", _addAtkHitCount);
    d.field("_addAtkDmgRate", _extra._addAtkDmgRate);
    d.field("_addAtckAddRate", _extra._addAtckAddRate);
}

void CONSkillChacara::awake() {
    CONSkill::awake();
    _hitData = makeHitData<CatchData>();
    _hitData->_hitMaxCount = _hitMaxCount;
    // Copied once at waking: a later change of `_catchTime` does not reach the record.
    _hitData->_catchTime = _catchTime;
    _targetHeroList.clear();
}

// Every opposing hero in range is caught in the same frame; a list that emptied since the cast was allowed still
// starts the cool-down.
wg::Routine CONSkillChacara::skill00() {
    _targetHeroList.clear();
    _hitData->_attackPower = skillPower();
    CONHero* caster = hero();
    if (MGHero* manager = heroes(); manager && caster)
        manager->findAllHeroInRange(caster->_myOppoTeam, _skillDetectRange, caster->position(), _targetHeroList);
    // The list was emptied above and is filled only when `caster` exists, so `caster` is never
    // null inside this loop.
    for (const wg::Weak<CONEntity>& weak : _targetHeroList) {
        // The entries are weak: one that is gone, or is not a `CONCharacter`, is skipped.
        auto* caught = dynamic_cast<CONCharacter*>(weak.get());
        if (!caught) continue;
        wg::Vec3 at = caught->position();
        if (CONProjectile* vines = takeShot(ePrefabs::ChacaraArrowSkill, at))
            vines->shoot(at, caster->_myTeam, _hitData, ePrefabs::None);
        // The catch is dealt directly and does not depend on the vines, so it lands even when no
        // projectile could be taken.
        caught->beHit(caster, _hitData);
    }
    skillDone();
    co_await wg::nextFrame();
}

// ---- Drock ----

void CONSkillDrock::describe(wg::Describe& d) {
    CONSkill::describe(d);
    d.field("_healRange", _healRange);
    d.field("_healRate", _healRate);
    d.field("_healRatePerLv", _healRatePerLv);
}

void CONSkillDrock::awake() {
    CONSkill::awake();
    _bhData = makeHitData();
    _bhData->_hitMaxCount = _hitMaxCount;
}

wg::Vec3 CONSkillDrock::getExplosionPos() const {
    CONHero* owner = hero();
    if (!owner) return {};
    wg::Vec3 centre = owner->getCenter();
    // With a range of 4 and a centre at x = 10, a scale of exactly 1 gives 14; any other scale,
    // such as -1, gives 6.
    centre.x += owner->object().localScale().x == 1 ? _skillDetectRange : -_skillDetectRange;
    return centre;
}

void CONSkillDrock::activeSkill(int idx, bool bOnOff) {
    // Cleared on every call, for switching on and off alike, and before the base runs, so that the
    // next cast can draw its slash again.
    _bEffFirstDone = false;
    CONSkill::activeSkill(idx, bOnOff);
}

// The slash is drawn once a cast, at the first of its direction events.
void CONSkillDrock::EventToSkill(const std::string& name) {
    CONSkill::EventToSkill(name);
    CONHero* owner = hero();
    // The base has already received the event by now; these tests only hold back the slash effect,
    // which needs the Skill status and its own event name.
    if (!owner || owner->getStatus() != eCharacterStatus::Skill || name != "Skill_Direction1" || _bEffFirstDone) return;
    if (MGPool* p = pool()) p->createObj(ePrefabs::Fx_CrossSlash, getExplosionPos());
    _bEffFirstDone = true;
}

wg::Routine CONSkillDrock::skill00() {
    _bhData->_attackPower = skillPower();
    // The point is worked out again at the shot, so the box uses the hero's place and facing at
    // this moment, not those at which the slash was drawn.
    shootBox(_bhData, getExplosionPos(), ePrefabs::None, wg::Vec2{0, 0}, wg::Vec2{kSlashSide, kSlashSide});
    if (MGPool* p = pool(); p && hero()) p->createObj(ePrefabs::Fx_CrossSlashHit, hero()->position());
    skillDone();
    co_await wg::nextFrame();
}

// ---- Fogeye ----

void CONSkillFogeye::describe(wg::Describe& d) {
    CONSkill::describe(d);
    d.field("_stunTime", _stunTime);
    d.field("_addAtkStunTime", _addAtkStunTime);
    d.field("_addAtkHitCount", _addAtkHitCount);
    _extra.describe(d);
}

void CONSkillFogeye::awake() {
    CONSkill::awake();
    _shData = makeHitData<StunHitData>();
    // The record stuns, although the class is constructed with KnockBack as its skill type.
    _shData->_hitType = eHitType::Stun;
    _shData->_stunTime = _stunTime;
    _shData->_hitMaxCount = _hitMaxCount;
}

wg::Routine CONSkillFogeye::skill00() {
    _shData->_attackPower = skillPower();
    if (CONHero* owner = hero()) {
        wg::Vec3 from = anchorOr(owner->_shootTsAdd, owner->getCenter());
        if (CONProjectile* shot = takeShot(ePrefabs::FogeyeArrowSkill, from))
            shot->shoot(owner->_skillTargetPos, owner->_myTeam, _shData, ePrefabs::None);
    }
    // Reached even when no hero or projectile was found, so the skill still finishes.
    skillDone();
    co_await wg::nextFrame();
}

// ---- Tuteo ----

void CONSkillTuteo::describe(wg::Describe& d) {
    CONSkill::describe(d);
    d.field("_catchTime", _catchTime);
}

void CONSkillTuteo::awake() {
    CONSkill::awake();
    // Two records share one power: this one grips and carries the hit limit and catch time, while
    // `_atkData` serves the later plain strikes.
    _catData = makeHitData<CatchData>();
    _catData->_hitMaxCount = _hitMaxCount;
    _catData->_catchTime = _catchTime;
    _atkData = makeHitData();
}

// The first shot event of a cast grips the target; every later one of the same cast strikes it plainly, all at a
// tenth of the skill power set at the first.
void CONSkillTuteo::onShot() {
    CONHero* owner = hero();
    CONCharacter* target = owner->getSkillTargetChar();
    if (!owner->_bSkillShot) {
        CONCharacter::playAttackSound("effect_hero_attackMelee1", 1);
        activeSkill(0, true);
        // Marks the cast as begun, even without a target; a target found only at a later shot
        // event is struck plainly and not gripped.
        owner->_bSkillShot = true;
        sAttackPower power = skillPower();
        // A skill power of 200 and 50 is stored as 20 and 5 in both records, so later events need
        // no new calculation.
        _catData->_attackPower = _atkData->_attackPower = {power._pPower * kGripShare, power._mPower * kGripShare};
        if (target) target->beHit(owner, _catData);
    } else if (target) {
        target->beHit(owner, _atkData);
    }
}

wg::Routine CONSkillTuteo::skill00() {
    // The hits come from `onShot`; this routine only waits a frame and finishes the skill.
    co_await wg::nextFrame();
    skillDone();
}
