#include "units/projectiles/CONSkeletonArrow.h"

#include "foundation/Global.h"

void CONSkeletonArrow::awake() {
    CONArrow::awake();
    _broken = ePrefabs::BrokenArrowSkeleton;
    _xVel = kSpeed;
}

void CONSkeletonArrow::onEnable() {
    CONArrow::onEnable();
    _myTargetLv = eTargetLevel::BaseOnly;
    _myHitCurCount = 0;
}

void CONSkeletonArrow::shoot(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs inEff) {
    // The skeleton's arrow flies a path of its own: it keeps the projectile's launch and skips the plain arrow's.
    CONProjectile::shoot(targetVec, inTeam, inData, inEff); // NOLINT(bugprone-parent-virtual-call)
    _hitData = inData;
    setTeam(inTeam);
    _myTargetPos = targetVec;
    switchAttackBox(true);
    wg::Vec3 centre = _originPos;
    _myVelocity = {sideOf(targetVec.x, centre.x) * kSpeed, Global::getYvel(centre.x, targetVec.x, kSpeed), 0};
    turnSprite();
    _bStop = false;
}

// It lands at the aim's own height.
void CONSkeletonArrow::update() {
    CONEntity::update(); // NOLINT(bugprone-parent-virtual-call): likewise for its flight
    fall();
    if (_bStop) return;
    turnSprite();
    landingTest(0);
}
