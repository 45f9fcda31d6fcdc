/*
 * Turns an aim into a gravity arc and follows the arrow until its hits are used up or it lands.
 * `shoot` picks a pace from the aim's distance and height, solves the launch velocity for it and
 * clears `_bStop`; from then on `update` adds gravity, turns the sprite along the velocity and
 * tests for the landing. `_bStop` marks a landed arrow, so that turning and landing are not done
 * twice.
 */
#include "units/projectiles/CONArrow.h"

#include "battle/MGGame.h"
#include "battle/MGStage.h"
#include "foundation/Environments.h"
#include "foundation/GameSceneClass.h"
#include "units/core/MGPool.h"

#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Where an aim counts as far from the castle, close to it, and high above the road.
constexpr float kFar = 11, kNear = 5, kHigh = 5;

float playerCastleX() {
    // Without a stage or a castle the distance is measured from x = 0.
    MGStage* stage = MGGame::castleSide();
    CONEntity* castle = stage ? stage->getBaseEntity(eTeam::Team1) : nullptr;
    return castle ? castle->position().x : 0;
}

float degrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

} // namespace

ePrefabs CONArrow::brokenKindOf(ePrefabs kind) {
    switch (kind) {
    case ePrefabs::NewburyArrow:
        return ePrefabs::BrokenArrowNewbury;
    case ePrefabs::Minion_Bow_Arrow:
        return ePrefabs::BrokenArrowMinion;
    case ePrefabs::NewburyArrowSkill:
        return ePrefabs::BrokenArrowNewburySkill;
    default:
        return ePrefabs::None;
    }
}

CONArrow::Pace CONArrow::paceFor(const Paces& paces, float fromCastle, float aimY) {
    // Distance is tested first, so height does not matter from 11 units on. With the bowmen's
    // paces an aim 4 away at height 6 gets `closeHigh`, 10 * 2.5 = 25 across, while one 4 away at
    // height 5 is still low and crosses at 15.
    if (fromCastle >= kFar) return paces.far;
    if (aimY > kHigh) return fromCastle < kNear ? paces.closeHigh : paces.high;
    return fromCastle < kNear ? paces.closeLow : paces.low;
}

wg::Vec3 CONArrow::arcThrough(wg::Vec3 from, wg::Vec3 aim, float xSpeed) {
    const float dx = aim.x - from.x, dy = aim.y - from.y;
    // An aim 3 units away at speed 15 would take 0.2 s; the floor makes it 0.3 s, and the arrow
    // then crosses at 10 instead of 15.
    const float flight = std::max(std::abs(dx) / std::abs(xSpeed), kMinFlight);
    // Solves dy = vy * t + g * t * t / 2 for vy, with the same gravity that `fall` adds each
    // frame. The sign of dx carries the direction.
    return {dx / flight, dy / flight - 0.5f * Environments::_gravity * flight, 0};
}

void CONArrow::awake() {
    CONProjectile::awake();
    _broken = brokenKindOf(_myKind);
}

// The arc goes through the target's own point at the pace of its kind for that aim, so that the arrow strikes what
// it was aimed at, also a low foe close under the wall.
void CONArrow::shoot(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs inEff) {
    // Must come before `arcThrough`, because the base call sets `_originPos`, where the arc
    // starts.
    CONProjectile::shoot(targetVec, inTeam, inData, inEff);
    _hitData = inData;
    setTeam(inTeam);
    _myTargetPos = targetVec;
    Pace pace = paceFor(_paces, std::abs(playerCastleX() - targetVec.x), targetVec.y);
    _xVel = pace.xVel;
    _distanceVel = pace.distanceVel;
    switchAttackBox(true);
    _myVelocity = arcThrough(_originPos, _myTargetPos, _xVel * _distanceVel);
    turnSprite();
    _bStop = false;
}

void CONArrow::update() {
    CONEntity::update();
    fall();
    if (_bStop) return;
    turnSprite();
    landingTest(kLandBelowAim);
}

void CONArrow::turnSprite() {
    if (wg::Object* sprite = _mySpriteTs.get())
        sprite->setLocalRotation(degrees(std::atan2(_myVelocity.y, _myVelocity.x)));
}

bool CONArrow::headsLeft() const {
    const wg::Object* sprite = _mySpriteTs.get();
    float angle = sprite ? sprite->rotation() : degrees(std::atan2(_myVelocity.y, _myVelocity.x));
    // `fmod` keeps the sign, so -120 stays negative until 360 is added; it becomes 240 and counts
    // as left.
    angle = std::fmod(angle, 360.0f);
    if (angle < 0) angle += 360;
    return angle >= 90 && angle < 270;
}

void CONArrow::landingTest(float below) {
    wg::Vec3 p = position();
    bool left = headsLeft();
    bool passed = (left && _myTargetPos.x >= p.x) || (!left && _myTargetPos.x <= p.x);
    // Landing needs all of it: past the aim in x, low enough, and falling. With `below` = 2 an aim
    // at height 3 lets the arrow land at height 1 or lower.
    if (!passed || p.y > _myTargetPos.y - below || _bStop || _myVelocity.y >= 0) return;
    _bStop = true;
    _myVelocity = {};
    if (_broken != ePrefabs::None)
        if (MGPool* pool = GameSceneClass::_gMGPool.get()) {
            CONEntity& broken = pool->createObj(_broken, p);
            // Size and angle are taken over from the sprite, so the broken arrow lies the way the
            // whole one came down.
            if (const wg::Object* sprite = _mySpriteTs.get()) {
                broken.object().setLocalScale(sprite->localScale());
                broken.object().setLocalRotation(sprite->localRotation());
            }
        }
    remove();
}

void CONArrow::attackSuccess() {
    ++_myHitCurCount;
    if (_myHitCurCount >= getMaxHit()) remove();
}
