#include "units/projectiles/HeroProjectiles.h"

#include "battle/MGGame.h"
#include "battle/MGStage.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGPool.h"
#include "units/projectiles/CONWAatk.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <cmath>

namespace {

// The distance tiers of the Archer's arc: far shots fly fast and flat, near and high ones slow and steep.
constexpr float kFar = 11, kNear = 5, kHigh = 5;

float playerCastleX() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    MGStage* stage = game ? game->_gStageManager.get() : nullptr;
    CONEntity* castle = stage ? stage->getBaseEntity(eTeam::Team1) : nullptr;
    return castle ? castle->position().x : 0;
}

} // namespace

// ---- the Archer's arrow ----

// The factors scale the aim's x itself, not a distance.
CONArrow::Tier CONArcherArrow::archerTierFor(float fromCastle, float aimX, float aimY) {
    constexpr float kFarLowAim = 0.7f, kLowAim = 1.1f, kNearLowAim = 1.3f;
    if (fromCastle >= kFar) return {30, 1, aimY <= kHigh ? aimX * kFarLowAim : aimX};
    if (aimY > kHigh) return fromCastle < kNear ? Tier{5, 2.5f, aimX} : Tier{10, 1.5f, aimX};
    if (fromCastle < kNear) return {15, 1, aimX * kLowAim * kNearLowAim};
    return {25, 0.8f, aimX * kLowAim};
}

// The side is taken from the aim as given; the rise is worked out with the tier's speed alone.
void CONArcherArrow::shoot(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs inEff) {
    CONProjectile::shoot(targetVec, inTeam, inData, inEff);
    _hitData = inData;
    setTeam(inTeam);
    _myTargetPos = targetVec;
    switchAttackBox(true);
    float side = sideOf(targetVec.x, _originPos.x);
    Tier tier = archerTierFor(std::abs(playerCastleX() - targetVec.x), targetVec.x, targetVec.y);
    _xVel = tier.xVel;
    _distanceVel = tier.distanceVel;
    _myTargetPos.x = tier.aimX;
    _myVelocity = {side * _xVel * _distanceVel, Global::getYvel(_myTargetPos.x, _originPos.x, _xVel), 0};
    turnSprite();
    _bStop = false;
}

// It lands at its aim's own height.
void CONArcherArrow::update() {
    CONEntity::update();
    fall();
    if (_bStop) return;
    turnSprite();
    landingTest(0);
}

// ---- the grenade ----

void CONHeroGrenade::awake() {
    CONProjectile::awake();
    _hitData = makeHitData(); // the touch itself deals nothing: it only sets the burst off
}

void CONHeroGrenade::shootWide(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs, wg::Vec2 inCenter,
                               wg::Vec2 inSize) {
    _spin.start();
    _realData = inData;
    setTeam(inTeam);
    _myTargetPos = targetVec;
    switchAttackBox(true);
    wg::Vec3 centre = getCenter();
    _shootYvelocity = Global::getYvel(targetVec.x, centre.x, _throwingXvel);
    _tempCenter = inCenter;
    _tempSize = inSize;
    _myVelocity = {targetVec.x < centre.x ? -_throwingXvel : _throwingXvel, _shootYvelocity, 0};
}

void CONHeroGrenade::update() {
    CONEntity::update();
    _spin.step(object(), wg::Time::delta());
    fall();
    checkMyPosition();
}

// Falling past its aim it bursts into the small plain box.
void CONHeroGrenade::checkMyPosition() {
    if (position().y >= _myTargetPos.y - kBurstBelowAim || _myVelocity.y >= 0) return;
    wg::Vec3 at = position();
    if (MGPool* pool = GameSceneClass::_gMGPool.get())
        if (auto* box = dynamic_cast<CONWAatk*>(&pool->createObj(ePrefabs::WideAreaAtk, at)))
            box->shoot(at, _myTeam, _realData, ePrefabs::Fx_BombBlast);
    remove();
}

// Touching an enemy it bursts into the thrower's box.
void CONHeroGrenade::attackSuccess() {
    if (!isActive()) return; // already burst in this frame
    ++_myHitCurCount;
    wg::Vec3 at = position();
    if (MGPool* pool = GameSceneClass::_gMGPool.get())
        if (auto* box = dynamic_cast<CONWAatk*>(&pool->createObj(ePrefabs::WideAreaAtk, at)))
            box->shootWide(at, _myTeam, _realData, ePrefabs::Fx_BombBlast, _tempCenter, _tempSize);
    remove();
}

// ---- the vines ----

void CONChacaraArrowSkill::describe(wg::Describe& d) {
    CONProjectile::describe(d);
    d.refs("_skelAniArr", _skelAniArr);
}

void CONChacaraArrowSkill::awake() {
    CONProjectile::awake();
    _hitData = makeHitData();
}

// A layer without its animation ends the shot before its side, record and life are set: the vines then leave at
// their next frame or the one after.
void CONChacaraArrowSkill::shoot(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs inEff) {
    CONProjectile::shoot(targetVec, inTeam, inData, inEff);
    bool first = true;
    for (const auto& ref : _skelAniArr) {
        wg::SkeletonComponent* layer = ref.get();
        _animation = first ? _overlayerAniNm : _underlayerAniNm;
        first = false;
        if (!layer || !layer->hasAnimation(_animation)) return;
        layer->play(_animation, false);
    }
    _myTeam = inTeam;
    _myOppoTeam = static_cast<eTeam>((static_cast<int>(inTeam) + 1) % 2);
    _hitData = inData;
    if (inEff != ePrefabs::None)
        if (MGPool* pool = GameSceneClass::_gMGPool.get()) pool->createObj(inEff, position());
    auto* caught = dynamic_cast<CatchData*>(inData.get());
    _tempLifeTime = caught ? caught->_catchTime : 0;
}

void CONChacaraArrowSkill::update() {
    CONEntity::update();
    if (_tempLifeTime < 0)
        remove();
    else
        _tempLifeTime -= wg::Time::delta();
}

void CONChacaraArrowSkill::onDisable() {
    CONProjectile::onDisable();
    if (wg::Object* box = _attackColliderObj.get()) box->setActive(false);
}
