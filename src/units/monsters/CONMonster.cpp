/*
 * Runs the attacks that monsters share, steered by the values their class passes in. Enabling a
 * monster puts it in Idle and starts its state machine; RangeAttack then picks a throw or a rifle
 * box by attack type. Both refresh the power in the one hit record before launching a pooled
 * object with it.
 */
#include "units/monsters/CONMonster.h"

#include "battle/GamePlayData.h"
#include "foundation/GameSceneClass.h"
#include "units/core/MGPool.h"
#include "units/projectiles/CONDirectFire.h"
#include "units/projectiles/CONWAatk.h"

#include "engine/scene/Object.h"

void CONMonster::onEnable() {
    CONCharacter::onEnable();
    // Set before NextState, so a reused monster starts from Idle and not from the status it last
    // held.
    setStatus(eCharacterStatus::Idle);
    NextState();
}

// The boss bar shows whichever boss-class monster copied last in the frame.
void CONMonster::update() {
    CONCharacter::update();
    if (_values.boss) GamePlayData::_bossCurHp = _myCurHP;
}

// Its box hurts any enemy it touches.
void CONMonster::MeleeAttack(bool on) { soundedMelee(on, eTargetLevel::All, kMeleeSound, kUnitAttackVolume); }

void CONMonster::RangeAttack() {
    if (_values.attack == eMonsterAttack::Throw) throwShot();
    if (_values.attack == eMonsterAttack::Rifle) rifleShot();
}

ePrefabs CONMonster::projectileOf(ePrefabs kind) const {
    // Unfilled slots hold None, so the first test keeps them from matching a monster whose own
    // kind is None. A CatapuItFire finds its fire stone here; other kinds with that class fall
    // through to CatapuIt_Bomb.
    for (const MonsterShotByKind& entry : _values.byKind)
        if (entry.kind != ePrefabs::None && entry.kind == kind) return entry.projectile;
    return _values.projectile;
}

wg::Vec3 CONMonster::anchor() const {
    const wg::Object* shootTs = _shootTsAtk.get();
    return shootTs ? shootTs->position() : position();
}

void CONMonster::throwShot() {
    ePrefabs kind = projectileOf(_myKind);
    MGPool* pool = GameSceneClass::_gMGPool.get();
    // Leaves before anything is changed or played, so a monster with nothing to throw stays
    // silent.
    if (kind == ePrefabs::None || !pool) return;
    eProjectTile = kind;
    _hitData->_attackPower = getAttackPower();
    auto* shot = dynamic_cast<CONProjectile*>(&pool->createObj(kind, anchor()));
    WG_CHECK(shot, "the template of " + std::string(enumName(kind)) + " carries no projectile");
    auto* straight = dynamic_cast<CONDirectFire*>(shot);
    // The default spinning value is None, which kind cannot be here, so classes that leave it
    // unset always take the plain shot.
    if (straight && kind == _values.spinning)
        straight->rotateShoot(_targetPos, _myTeam, _hitData, ePrefabs::None);
    else
        shot->shoot(_targetPos, _myTeam, _hitData, ePrefabs::None);
    if (_values.shotSound) playAttackSound(_values.shotSound, kUnitAttackVolume);
}

// A rifle whose target fell before the shot fires at the last stored target position.
void CONMonster::rifleShot() {
    _hitData->_attackPower = getAttackPower();
    if (CONEntity* t = target()) {
        wg::Vec3 c = t->getCenter();
        _shootPos = {c.x, c.y, position().z};
    } else {
        _shootPos = _targetPos;
    }
    MGPool* pool = GameSceneClass::_gMGPool.get();
    // Without a pool there is neither box nor sound, though the power and _shootPos are already
    // updated.
    if (!pool) return;
    if (auto* box = dynamic_cast<CONWAatk*>(&pool->createObj(ePrefabs::WideAreaAtk, _shootPos)))
        box->shoot(_shootPos, _myTeam, _hitData, ePrefabs::Fx_Boom);
    playAttackSound(kRifleSound, kLoudAttackVolume);
}
