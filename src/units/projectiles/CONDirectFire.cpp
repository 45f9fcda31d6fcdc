/*
 * Flies a shot level at a constant speed, as `update` never calls `fall`, and removes it beyond
 * the stored screen edges or after its last permitted hit. `shoot` and `rotateShoot` set up the
 * same flight; the first may widen the targets for an ice ball, the second starts the spin that
 * `update` then steps.
 */
#include "units/projectiles/CONDirectFire.h"

#include "foundation/GameSceneClass.h"
#include "units/core/MGPool.h"
#include "units/projectiles/CONWAatk.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

void CONDirectFire::onEnable() {
    CONProjectile::onEnable();
    // Takes back the wider target level that an ice ball may have left on this pooled object.
    _myTargetLv = eTargetLevel::BaseOnly;
}

// An ice ball touches anyone, and bursts into an ice blast at each touch.
void CONDirectFire::shoot(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs inEff) {
    // Sets `_originPos`, from which the side is taken below.
    CONProjectile::shoot(targetVec, inTeam, inData, inEff);
    _hitData = inData;
    _bRotate = false;
    _bFxIceBlast = false;
    if (inEff == ePrefabs::Fx_IceBlast) {
        _myTargetLv = eTargetLevel::All;
        _bFxIceBlast = true;
    }
    setTeam(inTeam);
    _myTargetPos = targetVec;
    switchAttackBox(true);
    float side = sideOf(targetVec.x, _originPos.x);
    _myVelocity = {side * _xVel, 0, 0};
    // A Team2 shot faces left even when it flies right; any other follows its direction.
    // `rotateShoot` goes by the team alone.
    setSpriteFacing(side < 0 || inTeam == eTeam::Team2 ? -1.0f : 1.0f);
}

void CONDirectFire::rotateShoot(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs inEff) {
    CONProjectile::shoot(targetVec, inTeam, inData, inEff);
    _bRotate = true;
    _hitData = inData;
    setTeam(inTeam);
    _myTargetPos = targetVec;
    switchAttackBox(true);
    _spin.start();
    _myVelocity = {sideOf(targetVec.x, _originPos.x) * _xVel, 0, 0};
    setSpriteFacing(inTeam == eTeam::Team2 ? -1.0f : 1.0f);
}

void CONDirectFire::setSpriteFacing(float side) {
    if (wg::Object* sprite = _mySpriteTs.get()) sprite->setLocalScale(wg::Vec2{side, 1});
}

// The screen's edges, from the main camera's view at the first frame; the usual view when there is no camera.
void CONDirectFire::firstUpdate() {
    CONProjectile::firstUpdate();
    wg::Camera* camera = wg::Camera::main();
    float centre = camera ? camera->center().x : 0;
    float half = camera ? camera->halfWidth() : wg::kCameraHalfHeight * wg::Camera::aspect();
    // A view centred on 4 with half width 9 gives edges at -5 and 13. `update` compares with these
    // stored values, not with the camera's current place.
    maxX = centre + half;
    minX = centre - half;
}

void CONDirectFire::update() {
    CONEntity::update();
    if (_bRotate) _spin.step(object(), wg::Time::delta());
    float x = position().x;
    if (x > maxX || x < minX) remove();
}

void CONDirectFire::attackSuccess() {
    ++_myHitCurCount;
    // The blast opens before the hit limit is tested, so the last touch bursts too. The box deals
    // the same record as the ball itself.
    if (_bFxIceBlast)
        if (MGPool* pool = GameSceneClass::_gMGPool.get()) {
            wg::Vec3 p = position();
            if (auto* box = dynamic_cast<CONWAatk*>(&pool->createObj(ePrefabs::WideAreaAtk, p)))
                box->shoot(p, _myTeam, _hitData, ePrefabs::Fx_IceBlast);
        }
    if (_myHitCurCount >= getMaxHit()) remove();
}
