/*
 * Carries a pickup from its spawn to the player's gauge as a chain of coroutine states. A new
 * pickup either hops into the field first or rises at once, then floats until a touch or automatic
 * mana sends it along a curve to the gauge, where it pays one point. Code changes _wpState, and
 * the running routine sees this and calls NextState to start the next one. Beside that, update
 * counts down a life that can end the pickup unpaid in any state.
 */
#include "units/pickups/CONWp.h"

#include "battle/GamePlayData.h"
#include "battle/MGGame.h"
#include "battle/MGGameStatistics.h"
#include "battle/MGStage.h"
#include "battle/UCCollider2D.h"
#include "foundation/Environments.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/Trigonometric.h"
#include "gamedata/player/UserData.h"
#include "units/core/MGPool.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace {

constexpr const char* kRestState = "Rest";                 // the animator's state that moves nothing
constexpr float kLandingNearest = 2, kLandingFarthest = 4; // in front of the enemy's base
constexpr float kFloatLeast = 0.8f, kFloatMost = 1.6f;
constexpr int kCurveSpreadX = 3, kCurveHeight = 3;

float cameraX() {
    wg::Camera* camera = wg::Camera::main();
    return camera ? camera->center().x : 0;
}

// Called at both ends of a pickup, expiry and payment, to keep the live count in step.
void lowerLiveCount() {
    if (MGGameStatistics::exists()) --MGGameStatistics::instance()._nowWpCount;
}

} // namespace

void CONWp::describe(wg::Describe& d) {
    CONEntity::describe(d);
    d.ref("_spriteTs", _spriteTs);
    d.ref("_myAnim", _myAnim);
}

// The touch box follows the floating stone; the pickup has no body to take its size from.
void CONWp::awake() {
    CONEntity::awake();
    wg::Object* touch = _touchColliderObj.get();
    if (touch && _spriteTs) touch->setParent(_spriteTs.get(), true);
    if (UCCollider2D* box = _touchCol.get()) {
        box->_colPos = {0, 0};
        box->_colSize = kTouchSize;
    }
}

void CONWp::onEnable() {
    CONEntity::onEnable();
    // The flight uses this timer up, so a reused pickup needs it refilled, and the state must be
    // back at None before NextState picks a routine.
    _delayTime = _delayTimeStd;
    _wpState = eWpState::None;
    NextState();
}

// Makes the first update after the next enable bind the touch box again.
void CONWp::onDisable() { _bInitCol = false; }

void CONWp::setBand() {
    // The band is fixed around the camera's x at this moment and does not follow later camera
    // movement. The life is refilled with it.
    _minX = cameraX() - kBandHalfWidth;
    _maxX = cameraX() + kBandHalfWidth;
    _lifeTime = kLife;
}

void CONWp::setTimer() {
    setBand();
    float x = position().x;
    if (x < _minX || x > _maxX) _wpState = eWpState::RunIntoScreen;
}

// The life counts down in every state; its end returns the pickup without paying.
void CONWp::update() {
    CONEntity::update();
    if (!_bInitCol) {
        if (UCCollider2D* touch = _touchCol.get()) {
            touch->initCol(*this);
            touch->_positionStdTs = _spriteTs.get();
        } else {
            wg::log().info(" _ touch col is null ");
        }
        // Set even when there is no touch box, so the message is logged once per enable and not
        // every frame.
        _bInitCol = true;
    }
    // A life already spent is not counted again, so the expiry below runs only on the frame that
    // crosses zero.
    if (_lifeTime <= 0) return;
    _lifeTime -= wg::Time::delta();
    if (_lifeTime <= 0) {
        lowerLiveCount();
        setActive(false);
    }
}

void CONWp::OnCustomCollision(UCCollider2D& other) {
    // Only a floating pickup can be taken. The state changes at once, so a second touch finds it
    // no longer in StayInSky and adds no more life.
    if (other._myColTag != eCollisionTag::TouchMy || _wpState != eWpState::StayInSky) return;
    _wpState = eWpState::MoveToGauge;
    // The life keeps running during the flight; without the extra time, a pickup touched just
    // before its end could vanish unpaid.
    _lifeTime += kFlightExtraLife;
    if (MGPool* pool = GameSceneClass::_gMGPool.get()) {
        wg::Object* sprite = _spriteTs.get();
        pool->createObj(ePrefabs::Fx_WonderstoneTouch, sprite ? sprite->position() : position());
    }
}

void CONWp::NextState() { startRoutine(stateRoutine(_wpState), std::string(enumName(_wpState))); }

wg::Routine CONWp::stateRoutine(eWpState state) {
    switch (state) {
    case eWpState::None:
        return None();
    case eWpState::RunIntoScreen:
        return RunIntoScreen();
    case eWpState::StayInSky:
        return StayInSky();
    case eWpState::MoveToGauge:
        return MoveToGauge();
    case eWpState::MoveToSky:
        return MoveToSky();
    }
    return None();
}

wg::Routine CONWp::None() {
    // Waiting a frame lets a position set just after enabling count for the effect and the band
    // test.
    co_await wg::nextFrame();
    if (MGPool* pool = GameSceneClass::_gMGPool.get()) pool->createObj(ePrefabs::Fx_WonderstoneSpawn, position());
    setBand();
    float x = position().x;
    // The edges belong to the band: a pickup exactly at _minX or _maxX rises where it is.
    _wpState = x < _minX || x > _maxX ? eWpState::RunIntoScreen : eWpState::MoveToSky;
    co_await wg::nextFrame();
    NextState();
}

// A hop back into the field, landing a little in front of the enemy's base. The speed across is the landing x
// less twice its own x; the rise makes it come down at the landing x whatever that speed is.
wg::Routine CONWp::RunIntoScreen() {
    MGStage* s = MGGame::castleSide();
    CONEntity* base = s ? s->getBaseEntity(eTeam::Team2) : nullptr;
    // Without a base the band's right edge stands in. With b at 20, the landing lies between 16
    // and 18.
    float b = base ? base->position().x : _maxX;
    float x = position().x;
    float landing = wg::Random::range(b - kLandingFarthest, b - kLandingNearest);
    float xSpeed = landing - 2 * x;
    _myVelocity = {xSpeed, Global::getYvel(landing, x, xSpeed), 0};
    while (stillIn(eWpState::RunIntoScreen)) {
        _myVelocity.y += Environments::_gravity * wg::Time::delta();
        // Height alone would end the hop on its first frame, while the pickup is still rising from
        // the ground, so it must also be falling.
        if (_myVelocity.y < 0 && position().y <= _myGeneratedYPos) {
            _myVelocity = {};
            _wpState = eWpState::MoveToSky;
        }
        co_await wg::nextFrame();
    }
    NextState();
}

wg::Routine CONWp::MoveToSky() {
    wg::Animator* anim = _myAnim.get();
    if (anim) anim->play(kRiseClip);
    while (true) {
        if (!stillIn(eWpState::MoveToSky)) {
            // The rest state goes in before the next routine starts, so the rise clip no longer
            // moves the sprite when StayInSky sets its height.
            if (anim) anim->play(kRestState);
            NextState();
            co_return;
        }
        // A missing animator or another clip counts as finished, so the pickup cannot get stuck
        // rising.
        if (!anim || anim->currentState() != kRiseClip || anim->normalizedTime() >= 1) _wpState = eWpState::StayInSky;
        co_await wg::nextFrame();
    }
}

// Under automatic mana a pickup leaves for the gauge as soon as it floats.
wg::Routine CONWp::StayInSky() {
    float t = 0;
    wg::Object* sprite = _spriteTs.get();
    // Taken once, and each frame's offset is added to it rather than to the current height, so the
    // float does not drift.
    float baseHeight = sprite ? sprite->localPosition().y : 0;
    float amplitude = wg::Random::range(kFloatLeast, kFloatMost);
    float speed = static_cast<float>(wg::Random::range(1, 2));
    while (stillIn(eWpState::StayInSky)) {
        t += wg::Time::delta() * speed;
        if (sprite) {
            wg::Vec3 p = sprite->localPosition();
            // Turns t from radians into degrees: at t = 1.57 the angle is 90, and the sprite
            // stands a full amplitude above its base height.
            float s = Trigonometric::getSin(t / 3.14f * 180);
            sprite->setLocalPosition(wg::Vec3{p.x, baseHeight + s * amplitude, p.z});
        }
        if (autoMana()) {
            _wpState = eWpState::MoveToGauge;
            _lifeTime += kFlightExtraLife;
        }
        co_await wg::nextFrame();
    }
    NextState();
}

bool CONWp::autoMana() {
    MGStage* s = MGGame::castleSide();
    // Any one of the three is enough, and the two user settings work even without a stage.
    return (s && s->_itemAutoMana) || UserData::_autoManaCnt > 0 || UserData::_autoManaInfinite == 1;
}

// The stone stays where the player saw it: the sprite's lift moves into the pickup's own position.
wg::Routine CONWp::MoveToGauge() {
    if (wg::Animator* anim = _myAnim.get()) anim->play(kRestState);
    if (wg::Object* sprite = _spriteTs.get()) {
        wg::Vec3 p = position();
        // Must come before setBezier, which starts the curve at the pickup's position. A pickup at
        // y 1 with its sprite lifted by 0.5 moves to y 1.5 while the sprite drops to 0.
        object().setPosition(wg::Vec3{p.x, p.y + sprite->localPosition().y, p.z});
        sprite->setLocalPosition(wg::Vec3{0, 0, 0});
    }
    setBezier();
    while (stillIn(eWpState::MoveToGauge)) {
        moveWp();
        if (_delayTime < 0) {
            addWpPoint();
            // Ends without NextState, because addWpPoint has already deactivated the pickup.
            co_return;
        }
        co_await wg::nextFrame();
    }
    NextState();
}

void CONWp::setBezier() {
    _startPos = position();
    float i = static_cast<float>(wg::Random::range(-kCurveSpreadX, kCurveSpreadX));
    float j = static_cast<float>(wg::Random::range(0, kCurveHeight));
    // The curve's middle point, at most 3 to either side of the start and up to 3 above it, so
    // flights differ.
    _bezierPos = {_startPos.x + i, _startPos.y + j, _startPos.z};
    wg::Vec2 reference = Environments::_referenceResolution;
    if (reference.x <= 0 || reference.y <= 0) reference = {wg::kCanvasWidth, wg::kCanvasHeight};
    // The icon's x is measured from the middle of the reference width, hence the added half: at
    // width 1000, an x of -250 gives 0.25. Its y is divided as it is.
    wg::Vec2 viewport{(Global::_wpIconPos.x + reference.x * 0.5f) / reference.x, Global::_wpIconPos.y / reference.y};
    wg::Camera* camera = wg::Camera::main();
    wg::Vec2 canvas{viewport.x * wg::kCanvasWidth, viewport.y * wg::kCanvasHeight};
    wg::Vec2 world = camera ? camera->canvasToWorld(canvas) : canvas;
    _tragetPos = {world.x, world.y, _startPos.z};
}

void CONWp::moveWp() {
    _delayTime -= wg::Time::delta();
    float d = _delayTime;
    // A quadratic curve in which d falls towards 0. At d = 1 it is at the start, at 0.5 it weighs
    // start, middle and target as 0.25, 0.5 and 0.25, and at 0 it is on the target.
    wg::Vec3 p = _startPos * (d * d) + _bezierPos * (2 * d * (1 - d)) + _tragetPos * ((1 - d) * (1 - d));
    object().setPosition(p);
}

void CONWp::addWpPoint() {
    GamePlayData::_wpDic[eTeam::Team1] += 1;
    lowerLiveCount();
    setActive(false);
}
