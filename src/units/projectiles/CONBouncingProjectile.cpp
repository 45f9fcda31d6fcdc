/*
 * Throws a spinning shot on an arc and reflects it at a ground level just under the aim's height,
 * until its bounces or its hits are used up.
 */
#include "units/projectiles/CONBouncingProjectile.h"

#include "foundation/Global.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

void CONBouncingProjectile::awake() {
    CONProjectile::awake();
    _myBounceMax = 3;
}

void CONBouncingProjectile::shoot(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs inEff) {
    CONProjectile::shoot(targetVec, inTeam, inData, inEff);
    _hitData = inData;
    _spin.start();
    setTeam(inTeam);
    _myTargetPos = targetVec;
    switchAttackBox(true);
    wg::Vec3 centre = _originPos;
    _shootYvelocity = Global::getYvel(targetVec.x, centre.x, _throwingXvel);
    _myVelocity = {sideOf(targetVec.x, centre.x) * _throwingXvel, _shootYvelocity, 0};
    _myBounceCount = 0;
}

// Each touch of the ground level keeps half the speed across and half the fall, turned upwards.
void CONBouncingProjectile::update() {
    CONEntity::update();
    _spin.step(object(), wg::Time::delta());
    fall();
    // Only a falling shot bounces. Without the speed test, one still under the level just after a
    // bounce would be turned again in the next frame.
    if (position().y >= _myTargetPos.y - kGroundBelowAim || _myVelocity.y >= 0) return;
    if (_myBounceCount >= _myBounceMax) {
        remove();
        return;
    }
    ++_myBounceCount;
    // A shot crossing at 14 and falling at 8 leaves the ground at 7 across and 4 up. With
    // `_myBounceMax` 3 the fourth touch removes it.
    _myVelocity = {kBounceKeep * _myVelocity.x, -kBounceKeep * _myVelocity.y, _myVelocity.z};
}

void CONBouncingProjectile::attackSuccess() {
    ++_myHitCurCount;
    if (_myHitCurCount >= getMaxHit()) remove();
}
