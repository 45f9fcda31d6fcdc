/*
 * Holds the steps that the flying classes share: finding the sprite, noting the launch point,
 * switching the attack box, gravity and spin. A derived `shoot` calls the base one first and then
 * adds aim, side and velocity.
 */
#include "units/projectiles/CONProjectile.h"

#include "battle/UCCollider2D.h"
#include "foundation/Environments.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

void CONProjectile::awake() {
    CONEntity::awake();
    // Looked up by name and held weakly, so users test it for null.
    _mySpriteTs = object().findDescendant(Environments::spriteObjectName);
}

void CONProjectile::onEnable() {
    CONEntity::onEnable();
    // A reused shot would otherwise start with the hits of its last flight.
    _myHitCurCount = 0;
}

void CONProjectile::shoot(wg::Vec3, eTeam, const HitDataRef&, ePrefabs) { _originPos = getCenter(); }
void CONProjectile::shootWide(wg::Vec3, eTeam, const HitDataRef&, ePrefabs, wg::Vec2, wg::Vec2) {}
void CONProjectile::shootWide(wg::Vec3, eTeam, const HitDataRef&, ePrefabs, wg::Vec2, wg::Vec2, float) {}

sAttackPower CONProjectile::getAttackPower() { return _hitData ? _hitData->_attackPower : sAttackPower::zero; }
HitDataRef CONProjectile::getHitData() { return _hitData; }

// A box switched on after the side was set binds again, so that its contact pass starts.
void CONProjectile::switchAttackBox(bool on) {
    wg::Object* box = _attackColliderObj.get();
    if (!box) return;
    box->setActive(on);
    // The box is activated before it is bound; switching off needs no binding.
    if (UCCollider2D* col = _attackCol.get(); on && col) col->initCol(*this);
}

void CONProjectile::fall() { _myVelocity.y += Environments::_gravity * wg::Time::delta(); }

void ProjectileSpin::start() {
    _myAngle = static_cast<float>(wg::Random::range(0, kMaxStartAngle));
    _rotSpeed = kStartSpeed;
    _rotAcSpeed = 0;
}

void ProjectileSpin::step(wg::Object& target, float seconds) {
    // `start` sets the slow-down to 0, so the speed stays at 600 unless a caller changes it: a
    // frame of 0.02 s turns the shot by 12 degrees.
    _rotSpeed -= _rotAcSpeed * seconds;
    _myAngle += _rotSpeed * seconds;
    _myQ = _myAngle;
    target.setLocalRotation(_myAngle);
}
