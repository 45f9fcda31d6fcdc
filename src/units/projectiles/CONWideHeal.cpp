/*
 * Switches a heal collider on for a fixed short time. A shot stores the record, turns the
 * collider's object on, sizes it and sets the side last, when the box already has its final size.
 * The updates then spend the life until the object switches itself off. Enabling leaves the old
 * life in place, so the shot must come before the next update.
 */
#include "units/projectiles/CONWideHeal.h"

#include "battle/UCCollider2D.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "units/core/MGPool.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace {

constexpr wg::Vec2 kHealShotSize{4, 4};
constexpr wg::Vec2 kHealTakenSize{10, 10};
constexpr float kShotLife = 0.2f;
constexpr float kWideLife = 0.4f;

std::string healLabelOf(eTeam team, const HitDataRef& data) {
    return std::string(enumName(team)) + std::string(enumName(data ? data->_hitType : eHitType::None));
}

} // namespace

void CONWideHeal::awake() {
    CONProjectile::awake();
    _hitData = makeHitData();
}

void CONWideHeal::onEnable() {
    CONProjectile::onEnable();
    setSize({0, 0}, kHealTakenSize);
}

void CONWideHeal::cleanUpOnDisable() {
    CONProjectile::cleanUpOnDisable();
    if (wg::Object* box = _healColliderObj.get()) box->setActive(false);
}

void CONWideHeal::setSize(wg::Vec2 inCenter, wg::Vec2 inSize) {
    if (UCCollider2D* box = _healCol.get()) {
        box->_colPos = inCenter;
        box->_colSize = inSize;
    }
}

void CONWideHeal::shoot(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs inEff) {
    CONProjectile::shoot(targetVec, inTeam, inData, inEff);
    _tempParentInfo = healLabelOf(inTeam, inData);
    _hitData = inData;
    if (wg::Object* box = _healColliderObj.get()) box->setActive(true);
    setSize({0, 0}, kHealShotSize);
    setTeam(inTeam);
    if (inEff != ePrefabs::None) Global::playParticle(inEff, position());
    _tempLifeTime = kShotLife;
}

// The aim is unused: the box heals where it already stands, shifted by inCenter, and the base's
// shoot is not called.
void CONWideHeal::shootWide(wg::Vec3, eTeam inTeam, const HitDataRef& inData, ePrefabs inEff, wg::Vec2 inCenter,
                            wg::Vec2 inSize) {
    _tempParentInfo = healLabelOf(inTeam, inData);
    _hitData = inData;
    if (wg::Object* box = _healColliderObj.get()) box->setActive(true);
    setSize(inCenter, inSize);
    setTeam(inTeam);
    if (inEff != ePrefabs::None)
        if (MGPool* pool = GameSceneClass::_gMGPool.get()) pool->createObj(inEff, position());
    _tempLifeTime = kWideLife;
}

void CONWideHeal::update() {
    CONEntity::update();
    // The test comes before the subtraction: 0.2 s in frames of 0.125 s counts 0.2, 0.075, -0.05
    // and ends in the third update.
    if (_tempLifeTime < 0) {
        setActive(false);
        return;
    }
    _tempLifeTime -= wg::Time::delta();
}
