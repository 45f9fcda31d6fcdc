/*
 * Fills in the extra attacks of the shooting heroes. Records made in awake are refreshed from the
 * current skill rates at each extra attack, and the skill found in onEnable gives counts and times
 * where a hero needs them. Some heroes only supply a record or a volley size to the base class,
 * while the Chacara and the Hunter override attackAddRange and deliver the attack themselves. The
 * Chacara works in two steps: bAbleToAddAttack picks the victims and attackAddRange then strikes
 * them.
 */
#include "units/heroes/RangedHeroes.h"

#include "battle/MGGame.h"
#include "battle/MGTeam.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "units/skills/AreaSkills.h"
#include "units/skills/OwnSkills.h"

#include "engine/scene/Object.h"

// ---- Archer and Newbury ----

void CONHeroArcher::awake() {
    CONHero::awake();
    _addAtkData = makeHitData<SlowHitData>();
}

void CONHeroArcher::onEnable() {
    CONHero::onEnable();
    _nbCOnSkill = skillAs<CONSkillNewbury>("CONSkillNewbury");
}

HitDataRef CONHeroArcher::extraRecord() {
    fillExtraHit(*_addAtkData, extraRates());
    // The slow's type, time, rate and colour go in after the shared fill, so they hold whatever it
    // wrote.
    _addAtkData->_hitType = eHitType::Slow;
    _addAtkData->_slowTime = kSlowTime;
    _addAtkData->_slowVelRate = kSlowRate;
    _addAtkData->_hitColor = eHitColor::Purple;
    _addAtkData->_hitMaxCount = 1;
    return _addAtkData;
}

// Read from the skill at each call, so a changed arrow count shows in the next volley. The skill
// must have been found in onEnable.
int CONHeroArcher::extraVolleyCount() { return _nbCOnSkill->_arrowCnt; }

void CONHeroNewbury::onEnable() {
    CONHero::onEnable();
    _nbCOnSkill = skillAs<CONSkillNewbury>("CONSkillNewbury");
}

int CONHeroNewbury::extraVolleyCount() { return _nbCOnSkill->_arrowCnt; }

// ---- Chacara ----

void CONHeroChacara::awake() {
    CONHero::awake();
    _addAtkData = makeHitData<AirBorneData>();
    _atkAddTargetList.clear();
}

void CONHeroChacara::onEnable() {
    CONHero::onEnable();
    _ccConSKill = skillAs<CONSkillChacara>("CONSkillChacara");
}

// The targets are chosen as the attack ends and kept for the extra attack that follows, fallen or not.
bool CONHeroChacara::bAbleToAddAttack() {
    // Cleared before the lookups, so that a missing game, team manager or skill gives an empty
    // list and a false result instead of the previous targets.
    _atkAddTargetList.clear();
    MGGame* game = GameSceneClass::_gMGGame.get();
    if (MGTeam* team = game ? game->_gTeamManager.get() : nullptr; team && _ccConSKill)
        team->findMultiRndTarget(_myOppoTeam, _detectRange, position(), _ccConSKill->_addAtkHitCount,
                                 _atkAddTargetList);
    return !_atkAddTargetList.empty();
}

void CONHeroChacara::attackAddRange() {
    fillExtraHit(*_addAtkData, extraRates());
    _addAtkData->_hitType = eHitType::Airborne;
    _addAtkData->_hitMaxCount = 1;
    for (const wg::Weak<CONEntity>& weak : _atkAddTargetList) {
        _tempEn = weak;
        // A reference whose entity is gone gives null here, as does an entity that is no
        // character, and both are skipped: of three chosen targets with one gone, two are struck.
        auto* victim = dynamic_cast<CONCharacter*>(weak.get());
        if (!victim) continue;
        // Taken before beHit, so the thorn's x does not depend on what the hit does to the victim;
        // its y is read afterwards.
        wg::Vec3 centre = victim->getCenter();
        victim->beHit(this, _addAtkData);
        Global::playParticle(ePrefabs::Fx_Thorn, {centre.x, victim->position().y, 0});
    }
    _tempEn.reset();
}

// ---- Fogeye ----

void CONHeroFogeye::awake() {
    CONHero::awake();
    _addAtkData = makeHitData<StunHitData>();
}

void CONHeroFogeye::onEnable() {
    CONHero::onEnable();
    _feCOnSkill = skillAs<CONSkillFogeye>("CONSkillFogeye");
}

HitDataRef CONHeroFogeye::extraRecord() {
    fillExtraHit(*_addAtkData, extraRates());
    _addAtkData->_hitType = eHitType::Stun;
    // Both the stun time and the number of victims come from the skill, unlike the slowing heroes,
    // whose values are constants.
    _addAtkData->_stunTime = _feCOnSkill->_addAtkStunTime;
    _addAtkData->_hitMaxCount = _feCOnSkill->_addAtkHitCount;
    return _addAtkData;
}

// ---- FrostMage ----

void CONHeroFrostMage::awake() {
    CONHero::awake();
    _addAtkData = makeHitData<SlowHitData>();
}

void CONHeroFrostMage::onEnable() {
    CONHero::onEnable();
    _nbCOnSkill = skillAs<CONSkillFrostMage>("CONSkillFrostMage");
}

HitDataRef CONHeroFrostMage::extraRecord() {
    fillExtraHit(*_addAtkData, extraRates());
    _addAtkData->_hitType = eHitType::Slow;
    _addAtkData->_slowTime = kSlowTime;
    // The same kind of slow as the Archer's, but with a rate of -0.3 instead of -0.75.
    _addAtkData->_slowVelRate = kSlowRate;
    _addAtkData->_hitColor = eHitColor::Blue;
    _addAtkData->_hitMaxCount = 1;
    return _addAtkData;
}

// ---- Hunter and Rangus ----

void CONHeroHunter::awake() {
    CONHero::awake();
    _addAtkData = makeHitData();
}

void CONHeroHunter::onEnable() {
    CONHero::onEnable();
    _rConSkill = skillAs<CONSkillRangus>("CONSkillRangus");
}

// The burst stands where the last rifle shot struck, also when it strikes nothing.
void CONHeroHunter::attackAddRange() {
    fillExtraHit(*_addAtkData, extraRates());
    _addAtkData->_hitMaxCount = kBurstHits;
    // _shootPos is left over from the normal attack, so the burst does not follow a target that
    // has moved since.
    rifleBox(_shootPos, _addAtkData, ePrefabs::Fx_Boom);
}

void CONHeroRangus::onEnable() {
    CONHero::onEnable();
    _rConSkill = skillAs<CONSkillRangus>("CONSkillRangus");
}

// ---- Jamega and Mage ----

void CONHeroJamega::onEnable() {
    CONHero::onEnable();
    _jConSkill = skillAs<CONSkillJamega>("CONSkillJamega");
}

void CONHeroMage::onEnable() {
    CONHero::onEnable();
    _jConSkill = skillAs<CONSkillJamega>("CONSkillJamega");
}
