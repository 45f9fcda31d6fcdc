#include "units/projectiles/HeroProjectiles.h"

#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "units/core/MGPool.h"
#include "units/projectiles/CONWAatk.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <cmath>

// ---- the Archer's arrow ----

// It lands at its aim's own height.
void CONArcherArrow::update() {
    CONEntity::update(); // NOLINT(bugprone-parent-virtual-call): its flight is its own, not the plain arrow's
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
