/*
 * Carries a hit record along an arc and hands it to an area box at the first contact or once the
 * bomb has fallen below its burst height. Each throw calls `launch` for the shared setup and then
 * sets its own velocity; `update` and `attackSuccess` both end in `burst`. `_realData` holds the
 * record to deal, while `_hitData` keeps the bomb's own empty one.
 */
#include "units/projectiles/CONBomb.h"

#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "units/core/MGPool.h"
#include "units/projectiles/CONWAatk.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <cmath>

namespace {

// The troops' throws: the rise of a plain arc, stretched or flattened by the distance.
constexpr float kTroopSpeed = 12;
// Both limits are horizontal distances from the launch point to the aim; a throw exactly at a
// limit belongs to the farther band.
constexpr float kNearThrow = 5;
constexpr float kCatapultNearest = 2.5f;

} // namespace

void CONBomb::awake() {
    CONProjectile::awake();
    _hitData = makeHitData(); // its own contact deals nothing
}

void CONBomb::onEnable() {
    CONProjectile::onEnable();
    // Set again at each activation, since a bomb from the pool is used many times.
    _myTargetLv = _values.touches;
    _myHitCurCount = 0;
}

void CONBomb::launch(wg::Vec3 target, eTeam team, const HitDataRef& data, ePrefabs blast) {
    // Fills `_originPos`, which the throws read for direction and rise, so they must call `launch`
    // before working out a velocity.
    CONProjectile::shoot(target, team, data, blast);
    _spin.start();
    eBlastEff = blast;
    _realData = data;
    setTeam(team);
    _myTargetPos = target;
    switchAttackBox(true);
}

void CONBomb::shoot(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs) {
    launch(targetVec, inTeam, inData, ePrefabs::Fx_BombBlast);
    float speed = _values.throwSpeed;
    _shootYvelocity = Global::getYvel(targetVec.x, _originPos.x, speed);
    _myVelocity = {sideOf(targetVec.x, _originPos.x) * speed, _shootYvelocity, 0};
}

void CONBomb::update() {
    CONEntity::update();
    _spin.step(object(), wg::Time::delta());
    fall();
    // The test for falling lets a bomb start below its burst height and still climb. With an aim
    // at height 1 and `burstBelowAim` 2.5 it bursts under -1.5.
    if (position().y < _myTargetPos.y - _values.burstBelowAim && _myVelocity.y < 0) burst();
}

void CONBomb::attackSuccess() {
    ++_myHitCurCount;
    burst();
}

void CONBomb::burst() {
    // A contact and the height test can both ask for a burst; `remove` has made the bomb inactive
    // by the second call, so one box opens.
    if (!isActive()) return; // already burst in this frame
    wg::Vec3 p = position();
    if (MGPool* pool = GameSceneClass::_gMGPool.get())
        if (auto* box = dynamic_cast<CONWAatk*>(&pool->createObj(ePrefabs::WideAreaAtk, p)))
            box->shoot(p, _myTeam, _realData, eBlastEff);
    remove();
}

void CONThrowingBomb::shootByTower(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs,
                                   float throwPower, ePrefabs blastEff) {
    launch(targetVec, inTeam, inData, blastEff);
    _shootYvelocity = Global::getYvel(targetVec.x, _originPos.x, throwPower);
    // The rise is worked out for the full power but the crossing uses half: a power of 12 crosses
    // at 6.
    _myVelocity = {sideOf(targetVec.x, _originPos.x) * 0.5f * throwPower, _shootYvelocity, 0};
}

void CONHumanCatapuItBomb::shootByTower(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs,
                                        float throwPower, ePrefabs blastEff) {
    constexpr float kNearRise = 3, kMidRise = 0.9f, kFarRise = 0.7f;
    constexpr float kNearSpeed = kTroopSpeed / 1.5f, kMidSpeed = kTroopSpeed / 4, kFarSpeed = kTroopSpeed / 0.7f;
    launch(targetVec, inTeam, inData, blastEff);
    float rise = Global::getYvel(targetVec.x, _originPos.x, throwPower);
    float d = std::abs(targetVec.x - _originPos.x);
    // A throw 2 units far gets three times the rise and 8 across, one of 4 units 0.9 times and 3,
    // one of 8 units 0.7 times and about 17.
    float vy = d < kCatapultNearest ? rise * kNearRise : d < kNearThrow ? rise * kMidRise : rise * kFarRise;
    float vx = d < kCatapultNearest ? kNearSpeed : d < kNearThrow ? kMidSpeed : kFarSpeed;
    _shootYvelocity = vy;
    _myVelocity = {sideOf(targetVec.x, _originPos.x) * vx, vy, 0};
}
