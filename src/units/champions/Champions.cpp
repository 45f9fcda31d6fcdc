/*
 * Gives the champion kinds their normal attacks and their search for a skill target, and registers
 * their component types. The attack chosen in a kind's constructor decides which animation event
 * has an effect: a melee window or a shot. Both ways strike castles only, while the target found
 * for the skill is kept apart from the normal one and read later by the skill component.
 */
#include "units/champions/Champions.h"

#include "battle/MGGame.h"
#include "battle/MGTeam.h"
#include "foundation/GameSceneClass.h"
#include "units/champions/CONChampSkill.h"
#include "units/core/MGPool.h"
#include "units/projectiles/CONWAatk.h"

#include "engine/scene/ComponentTypes.h"

void CONChampKind::awake() {
    CONChamp::awake();
    clearTarget();
}

// A melee champion's blows touch castles only, and each is heard once, as every fighter's.
void CONChampKind::MeleeAttack(bool on) {
    if (_attack != eChampAttack::Melee) return CONChamp::MeleeAttack(on);
    soundedMelee(on, eTargetLevel::BaseOnly, kMeleeSound, kLoudAttackVolume);
}

// A shot whose target fell on the way lands at the last stored target position.
void CONChampKind::RangeAttack() {
    if (_attack != eChampAttack::AreaShot) return;
    ++_myHitCurCount;
    // The record is shared with the box, so the power is brought up to date before each shot.
    _hitData->_attackPower = getAttackPower();
    if (CONEntity* t = target())
        _shootPos = t->getCenter();
    else
        _shootPos = _targetPos;
    if (MGPool* pool = GameSceneClass::_gMGPool.get())
        if (auto* box = dynamic_cast<CONWAatk*>(&pool->createObj(ePrefabs::WideAreaAtk, _shootPos))) {
            box->_myTargetLv = eTargetLevel::BaseOnly;
            box->shoot(_shootPos, _myTeam, _hitData, ePrefabs::None);
        }
    playAttackSound(kShotSound, kLoudAttackVolume);
}

void CONChampKind::findSkillTarget() {
    // A failed search leaves no target, but `_skillTargetPos` keeps the position of the last one
    // found, which the power attack falls back on.
    _mySkillTarget.reset();
    MGGame* game = GameSceneClass::_gMGGame.get();
    MGTeam* teams = game ? game->_gTeamManager.get() : nullptr;
    if (!teams) return;
    CONEntity* found = teams->findSingleTargetNear(_myOppoTeam, _mySkillDetectRange, position(), _attackType);
    if (!found) return;
    _mySkillTarget = found;
    _skillTargetPos = found->getCenter();
}

// The names are plain strings beside the types, so renaming a class does not rename its
// registration.
void registerChampionComponents() {
    wg::ComponentTypes::add<CONChampDeathKnightGold>("CONChampDeathKnightGold");
    wg::ComponentTypes::add<CONChampDragonKingBrown>("CONChampDragonKingBrown");
    wg::ComponentTypes::add<CONChampGolemBlood>("CONChampGolemBlood");
    wg::ComponentTypes::add<CONChampSlimeBlood>("CONChampSlimeBlood");
    wg::ComponentTypes::add<CONChampSkeletonSniperDark>("CONChampSkeletonSniperDark");
    wg::ComponentTypes::add<CONSkillCommonChamp>("CONSkillCommonChamp");
}
