/*
 * Arms a pooled collider for a limited time. Enabling resets its size and its endless flag, a shot
 * hands it a record, a box and a side, and the updates then spend the life that the shot set until
 * the object switches itself off. Enabling does not touch the life, so a box must be shot before
 * its next update, or it runs on what the last use left.
 */
#include "units/projectiles/CONWAatk.h"

#include "battle/UCCollider2D.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "units/core/MGPool.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace {

constexpr wg::Vec2 kShotSize{4, 4};
constexpr wg::Vec2 kTakenSize{10, 10};

// The side's name followed by the hit type's; a null record counts as None.
std::string labelOf(eTeam team, const HitDataRef& data) {
    return std::string(enumName(team)) + std::string(enumName(data ? data->_hitType : eHitType::None));
}

} // namespace

void CONWAatk::awake() {
    CONProjectile::awake();
    _hitData = makeHitData();
}

void CONWAatk::onEnable() {
    CONProjectile::onEnable();
    setSize({0, 0}, kTakenSize);
    // shoot() does not write this flag, so without the reset a box reused after an endless shot
    // would never time out.
    bInfinity = false;
}

void CONWAatk::cleanUpOnDisable() {
    CONProjectile::cleanUpOnDisable();
    if (wg::Object* box = _attackColliderObj.get()) box->setActive(false);
}

void CONWAatk::setSize(wg::Vec2 inCenter, wg::Vec2 inSize) {
    if (UCCollider2D* box = _attackCol.get()) {
        box->_colPos = inCenter;
        box->_colSize = inSize;
    }
}

// The box is on and sized before the side binds it, so that its contact pass starts with the right size.
void CONWAatk::shoot(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs inEff) {
    CONProjectile::shoot(targetVec, inTeam, inData, inEff);
    _tempParentInfo = labelOf(inTeam, inData);
    _hitData = inData;
    if (wg::Object* box = _attackColliderObj.get()) box->setActive(true);
    setSize({0, 0}, kShotSize);
    setTeam(inTeam);
    if (inEff != ePrefabs::None) Global::playParticle(inEff, position());
    _tempLifeTime = kShotLife;
}

void CONWAatk::shootWide(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs inEff, wg::Vec2 inCenter,
                         wg::Vec2 inSize) {
    shootWide(targetVec, inTeam, inData, inEff, inCenter, inSize, kWideLife);
}

void CONWAatk::shootWide(wg::Vec3, eTeam inTeam, const HitDataRef& inData, ePrefabs inEff, wg::Vec2 inCenter,
                         wg::Vec2 inSize, float lifeTime) {
    _tempParentInfo = labelOf(inTeam, inData);
    _hitData = inData;
    if (wg::Object* box = _attackColliderObj.get()) box->setActive(true);
    setSize(inCenter, inSize);
    setTeam(inTeam);
    if (inEff != ePrefabs::None)
        if (MGPool* pool = GameSceneClass::_gMGPool.get()) pool->createObj(inEff, position());
    _tempLifeTime = lifeTime;
    // The exact compare works because kForever is passed through unchanged; another negative life,
    // such as -0.5, ends at the next update.
    bInfinity = lifeTime == kForever;
}

// A box leaves at the first frame in which its life is already below zero.
void CONWAatk::update() {
    CONEntity::update();
    if (bInfinity) return;
    // A 0.4 s box in frames of 0.25 s counts 0.4, 0.15, -0.1 and goes off in the third update.
    if (_tempLifeTime < 0) {
        setActive(false);
        return;
    }
    _tempLifeTime -= wg::Time::delta();
}
