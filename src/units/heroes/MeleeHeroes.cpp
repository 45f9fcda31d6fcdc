/*
 * Supplies the hit records behind the melee heroes' extra attacks. A hero creates its records once
 * in awake, and the heroes that keep a typed skill reference fetch it again in onEnable. When an
 * extra attack is due, the same record is rewritten and either returned through extraRecord or
 * launched in a wide box by attackAddRange. Since records are reused, each new attack overwrites
 * the values of the one before.
 */
#include "units/heroes/MeleeHeroes.h"

#include "units/skills/AreaSkills.h"
#include "units/skills/OwnSkills.h"

#include "engine/scene/Object.h"

// ---- Anne ----

void CONHeroAnne::awake() {
    CONHero::awake();
    // The base wakes first, then the record is made as a DotHitData, so that extraRecord has the
    // burn fields to fill. It is dereferenced there without a check, so awake must have run.
    _addAtkData = makeHitData<DotHitData>();
}

void CONHeroAnne::onEnable() {
    CONHero::onEnable();
    _aConSkill = skillAs<CONSkillAnne>("CONSkillAnne");
}

HitDataRef CONHeroAnne::extraRecord() {
    fillExtraHit(*_addAtkData, extraRates());
    // Written after the shared fill, so these values stand whatever fillExtraHit put in the
    // record.
    _addAtkData->_hitType = eHitType::Dot;
    _addAtkData->_dotDurTime = _aConSkill->_addAtkDur;
    _addAtkData->_hitMaxCount = kHeldBoxHits;
    return _addAtkData;
}

// ---- Blackmask ----

void CONHeroBlackmask::awake() {
    CONHero::awake();
    _addAtkData = makeHitData<AirBorneData>();
}

void CONHeroBlackmask::onEnable() {
    CONHero::onEnable();
    _bmCOnSKill = skillAs<CONSkillBlackmask>("CONSkillBlackmask");
}

HitDataRef CONHeroBlackmask::extraRecord() {
    fillExtraHit(*_addAtkData, extraRates());
    _addAtkData->_hitType = eHitType::Airborne;
    _addAtkData->_durTime = 0;
    _addAtkData->_hitMaxCount = kHeldBoxHits;
    return _addAtkData;
}

// ---- Drock ----

void CONHeroDrock::awake() {
    CONHero::awake();
    _headDt = makeHitData();
}

// The heal box stands on him, so he heals himself too; it carries no damage.
void CONHeroDrock::attackAddRange() {
    // The skill is cast at each use; with no skill, or one of another class, the extra attack ends
    // here without a heal.
    auto* skill = dynamic_cast<CONSkillDrock*>(_myCONSkill.get());
    if (!skill) return;
    _headDt->_hitType = eHitType::Heal;
    _headDt->_attackPower = sAttackPower::zero;
    _headDt->_healPower = {extraHealFraction(skill->_healRatePerLv, skill->_healRate), ePowerType::Rate};
    _headDt->_hitMaxCount = skill->_hitMaxCount;
    // This overwrites the aim point with his own position, so later readers of _targetPos get his
    // spot until it is set again.
    _targetPos = position();
    wideBox(ePrefabs::WideAreaHeal, _targetPos, _headDt, ePrefabs::None, skill->_healRange);
}

// ---- Ionmask ----

void CONHeroIonmask::awake() {
    CONHero::awake();
    _addAtkData = makeHitData();
}

void CONHeroIonmask::onEnable() {
    CONHero::onEnable();
    _imConSKill = skillAs<CONSkillIonmask>("CONSkillIonmask");
}

// The box is called down even when it will strike nothing.
void CONHeroIonmask::attackAddRange() {
    fillExtraHit(*_addAtkData, extraRates());
    _addAtkData->_hitMaxCount = _imConSKill->_addAtkCount;
    // Without a target _targetPos keeps its last value, and the box falls there. With one, x and y
    // come from the target's centre and z from the hero.
    if (CONEntity* t = target()) {
        wg::Vec3 c = t->getCenter();
        _targetPos = {c.x, c.y, position().z};
    }
    wideBox(ePrefabs::WideAreaAtk, _targetPos, _addAtkData, ePrefabs::Fx_Thunder, extraRates()._addAtkExploRange);
}

// ---- Monk ----

void CONHeroMonk::awake() {
    CONHero::awake();
    _addAtkData = makeHitData();
    _kbData = makeHitData<KnockBackData>();
    _kbData->_knockBackDist = kKnockBackDist;
    _kbData->_hitMaxCount = kKnockBackHits;
}

void CONHeroMonk::onEnable() {
    CONHero::onEnable();
    _monkConSKill = skillAs<CONSkillJamega>("CONSkillJamega");
}

// Only the power and the hit limit change: the record stays a plain Normal hit.
HitDataRef CONHeroMonk::extraRecord() {
    _kbData->_attackPower = extraAttackPower(extraRates());
    _kbData->_hitMaxCount = kKnockBackHits;
    return _kbData;
}

// ---- Warrior ----

void CONHeroWarrior::awake() {
    CONHero::awake();
    _addAtkData = makeHitData();
}

void CONHeroWarrior::onEnable() {
    CONHero::onEnable();
    _imConSKill = skillAs<CONSkillIonmask>("CONSkillIonmask");
}

HitDataRef CONHeroWarrior::extraRecord() {
    fillExtraHit(*_addAtkData, extraRates());
    _addAtkData->_hitMaxCount = kHeldBoxHits;
    return _addAtkData;
}
