// The state routines of a character, its target search and its movement. Every routine runs its entry once,
// then each frame first checks whether the state is still its own: if not, it runs its leaving actions, starts
// the next state's routine and ends.
#include "units/core/CONCharacter.h"

#include "battle/MGGame.h"
#include "battle/MGStage.h"
#include "battle/MGTeam.h"
#include "battle/UCCollider2D.h"
#include "foundation/Environments.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "units/core/MGPool.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <cmath>

namespace {

using S = eCharacterStatus;
constexpr int kSearchEvery = 3;          // a query on the fourth step, and every fourth after it
constexpr float kCloseEnough = 1.5f;     // attack ranges within which a waiting unit attacks again
constexpr float kWideSearch = 5;         // attack ranges of the wide search
constexpr float kStopBeforeCastle = 2;   // where a monster that walked past the castle front is put
constexpr float kCastleAttackReach = 13; // a monster this close to the castle counts as attacking it
constexpr float kPatrolNear = 3.5f;      // the patrol of units walking both ways, in front of the castle
constexpr float kPatrolFar = 20;

MGTeam* teams() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    return game ? game->_gTeamManager.get() : nullptr;
}

bool castleHasAttackers() {
    MGTeam* team = teams();
    return team && team->isBaseAttackers();
}

} // namespace

CONEntity* CONCharacter::playerCastle() {
    MGStage* stage = MGGame::castleSide();
    return stage ? stage->getBaseEntity(eTeam::Team1) : nullptr;
}

wg::Routine CONCharacter::holdState(eCharacterStatus status) {
    while (stillIn(status)) co_await wg::nextFrame();
    NextState();
}

wg::Routine CONCharacter::oneFrameThen(eCharacterStatus next) {
    co_await wg::nextFrame();
    setStatus(next);
    NextState();
}

// ---- the routines ----

wg::Routine CONCharacter::NoneState() { return holdState(S::None); }

wg::Routine CONCharacter::IdleState() {
    checkDeath();
    _myVelocity = {};
    for (int step = 0; stillIn(S::Idle); ++step) {
        if (step > 0 && !isCastleKind(_myKind)) setStatus(S::Move); // castles stay idle
        co_await wg::nextFrame();
    }
    NextState();
}

wg::Routine CONCharacter::MoveState() {
    if (_myTeam == eTeam::Team2)
        if (wg::Object* body = _beHitColliderObj.get(); body && !body->activeSelf()) {
            body->setActive(true);
            if (UCCollider2D* col = _beHitCol.get()) col->addEntityCol(*this);
        }
    checkDeath();
    setMoveSpeed();
    while (stillIn(S::Move)) {
        checkDeath();
        setMoveSpeed();
        moveDirection();
        checkBaseDistance();
        startSearchCR();
        if (target()) setStatus(S::Delay);
        if (_myTeam == eTeam::Team2)
            if (CONEntity* castle = playerCastle(); castle && castle->position().x >= position().x) {
                wg::Vec3 p = position();
                object().setPosition(wg::Vec3{castle->position().x + kStopBeforeCastle, p.y, p.z});
                setStatus(S::Delay);
            }
        co_await wg::nextFrame();
    }
    NextState();
}

wg::Routine CONCharacter::DelayState() {
    checkDeath();
    _myVelocity = {};
    float delay = _myCharDt.getAttackDelay() + wg::Random::range(0.0f, _myCharDt.getAttackDelayRandom());
    while (stillIn(S::Delay)) {
        delay -= wg::Time::delta();
        if (delay <= 0) setStatus(S::Attack);
        co_await wg::nextFrame();
    }
    startSearchCR();
    if (!target() && _myCurHP > 0) setStatus(S::Move);
    NextState();
}

// A melee unit of the player always passes through Wait after an attack, where it decides what comes next.
wg::Routine CONCharacter::DelayAfterState() {
    checkDeath();
    _myVelocity = {};
    float delay = _myCharDt.getAttackAfterDelay() + wg::Random::range(0.0f, _myCharDt.getAttackDelayRandom());
    while (stillIn(S::DelayAfter)) {
        delay -= wg::Time::delta();
        if (delay <= 0) setStatus(S::Delay);
        co_await wg::nextFrame();
    }
    startSearchCR();
    if (!target() && _myCurHP > 0) setStatus(S::Move);
    if (_myTeam == eTeam::Team1 && _attackType == "Melee") {
        if (!target()) searchLRTarget();
        setStatus(S::Wait);
    }
    NextState();
}

wg::Routine CONCharacter::WaitState() {
    checkDeath();
    _myVelocity = {};
    while (stillIn(S::Wait)) {
        startSearchCR();
        if (CONEntity* t = target()) {
            float distance = std::abs(position().x - t->position().x);
            if (distance < _attackRange * kCloseEnough) {
                setStatus(S::Delay);
            } else {
                _moveDir = position().x > t->position().x ? eMoveDir::Left : eMoveDir::Right;
                setStatus(S::Idle);
            }
        } else {
            _moveDir = castleHasAttackers() ? eMoveDir::Left : eMoveDir::Right;
            setStatus(S::Move);
        }
        co_await wg::nextFrame();
    }
    NextState();
}

wg::Routine CONCharacter::AttackState() {
    checkDeath();
    _myHitCurCount = 0;
    ++_atkCount;
    if (target()) changeDirectionInAttack();
    while (stillIn(S::Attack)) co_await wg::nextFrame(); // the attack runs on the skeleton's events
    MeleeAttack(false);
    NextState();
}

wg::Routine CONCharacter::AttackAddState() {
    checkDeath();
    _atkCount = 0;
    _myHitCurCount = 0;
    if (target()) changeDirectionInAttack();
    while (stillIn(S::AttackAdd)) co_await wg::nextFrame();
    MeleeAttack(false);
    NextState();
}

wg::Routine CONCharacter::DamageState() {
    checkDeath();
    return holdState(S::Damage);
}

wg::Routine CONCharacter::DamageOutState() { return oneFrameThen(S::Move); }
wg::Routine CONCharacter::CatchState() { return holdState(S::Catch); }
wg::Routine CONCharacter::CatchOutState() { return oneFrameThen(S::Idle); }

wg::Routine CONCharacter::StunState() {
    if (MGPool* pool = GameSceneClass::_gMGPool.get()) {
        float lift = (_charConfigDt ? _charConfigDt->HPBarPos : 0) + kStunEffectLift;
        wg::Vec3 p = position();
        CONEntity& effect = pool->createObj(ePrefabs::Fx_Stun, {p.x, p.y + lift, p.z});
        effect.object().setParent(&object(), true);
        _tempEff = &effect;
    }
    checkDeath();
    while (stillIn(S::Stun)) co_await wg::nextFrame();
    if (CONEntity* effect = _tempEff.get()) {
        effect->object().setParent(nullptr, true);
        effect->setActive(false);
    }
    _tempEff.reset();
    NextState();
}

wg::Routine CONCharacter::StunOutState() { return oneFrameThen(S::Idle); }

wg::Routine CONCharacter::SkillReadyState() {
    checkDeath();
    _myVelocity = {};
    Global::playParticle(ePrefabs::Fx_Skill, position());
    return holdState(S::SkillReady);
}

wg::Routine CONCharacter::SkillState() {
    _bSkillShot = false;
    return holdState(S::Skill);
}

wg::Routine CONCharacter::InvincibleState() {
    _bSkillShot = false;
    return holdState(S::Invincible);
}

wg::Routine CONCharacter::SummonState() {
    _bSkillShot = false;
    return holdState(S::Summon);
}

wg::Routine CONCharacter::CureState() {
    _bSkillShot = false;
    return holdState(S::Cure);
}

wg::Routine CONCharacter::SkillOutState() { return oneFrameThen(S::DelayAfter); }

wg::Routine CONCharacter::patrolMove() {
    checkDeath();
    setMoveSpeedByDir();
    checkCurMoveDir();
    while (stillIn(S::Move)) {
        checkDeath();
        setMoveSpeedByDir();
        moveDirection();
        checkCurMoveDir();
        startSearchCR();
        startNearTargetSearch();
        co_await wg::nextFrame();
    }
    NextState();
}

// ---- target search ----

void CONCharacter::startSearchCR() {
    if (!_bDuringSearching) startRoutine(searchRoutine(), "search");
}

// The player's units keep searching while the castle is attacked, so that they turn to its attackers.
wg::Routine CONCharacter::searchRoutine() {
    _bDuringSearching = true;
    int steps = 0;
    bool done = false;
    while (!done) {
        if (++steps > kSearchEvery) {
            findSingleTargetFn();
            steps = 0;
        }
        done = target() && !(_myOppoTeam == eTeam::Team2 && castleHasAttackers());
        co_await wg::nextFrame();
    }
    _bDuringSearching = false;
}

void CONCharacter::findSingleTargetFn() {
    MGTeam* team = teams();
    if (!team) return;
    CONEntity* found = team->findSingleTargetNear(_myOppoTeam, _detectRange, getCenter(), _attackType);
    if (!found) return;
    setTarget(found);
    if (!_myTargetChar) return;
    // The watch follows whatever target the unit holds, so one running watch serves every later find.
    wg::RoutineScheduler& shared = world().scheduler();
    if (!shared.isRunning(_watchId)) _watchId = shared.start(watchTarget(this));
}

bool CONCharacter::isTargetDead(const CONCharacter& target) const {
    S s = target.getStatus();
    return s == S::Death || s == S::DeathAway;
}

// Runs on the shared scheduler, not on the unit: it outlives a parking, and ends once the target is emptied. It
// reads the unit's target afresh each frame, so a target that the wide search put in place is dropped as well
// when it dies or walks out of range. A parked target counts as lost, since its body waits off the field where
// it could still seem in range.
wg::Routine CONCharacter::watchTarget(wg::Weak<CONCharacter> self) {
    while (true) {
        CONCharacter* me = self.get();
        CONCharacter* target = me ? me->targetChar() : nullptr;
        if (!target) co_return;
        bool lost = me->isTargetDead(*target) || !target->isActive() ||
                    std::abs(me->getCenter().x - target->getCenter().x) >= me->_detectRange;
        if (lost) {
            me->clearTarget();
            co_return;
        }
        co_await wg::nextFrame();
    }
}

void CONCharacter::searchLRTarget() {
    MGTeam* team = teams();
    if (!team) return;
    CONEntity* found = team->findSingleTargetNear(_myOppoTeam, _attackRange * kWideSearch, getCenter(), _attackType);
    if (!found) return;
    setTarget(found);
    _moveDir = position().x > found->position().x ? eMoveDir::Left : eMoveDir::Right;
}

void CONCharacter::startNearTargetSearch() {
    CONEntity* t = target();
    if (t && std::abs(position().x - t->position().x) < _attackRange * kCloseEnough)
        setStatus(S::Delay);
    else
        searchLRTarget();
}

// ---- movement ----

void CONCharacter::setMoveSpeed() {
    float speed = _myCharDt.getMoveSpeed();
    _myVelocity = {_myTeam == eTeam::Team1 ? speed : -speed, 0, 0};
}

void CONCharacter::setMoveSpeedByDir() {
    float speed = _myCharDt.getMoveSpeed();
    if (_moveDir == eMoveDir::Left) _myVelocity = {-speed, 0, 0};
    if (_moveDir == eMoveDir::Right) _myVelocity = {speed, 0, 0};
}

void CONCharacter::moveDirection() {
    if (_myVelocity.x < 0) object().setLocalScale(wg::Vec2{-1, 1});
    if (_myVelocity.x > 0) object().setLocalScale(wg::Vec2{1, 1});
}

void CONCharacter::changeDirectionInAttack() {
    CONEntity* t = target();
    if (!t) return;
    float toTarget = t->position().x - position().x;
    if (toTarget < 0) object().setLocalScale(wg::Vec2{-1, 1});
    if (toTarget > 0) object().setLocalScale(wg::Vec2{1, 1});
}

void CONCharacter::checkCurMoveDir() {
    if (_myStatus == S::Wait) return;
    CONEntity* castle = playerCastle();
    if (!castle) return;
    float x = position().x, front = castle->position().x;
    if (_moveDir == eMoveDir::Left && x < front + kPatrolNear) {
        _moveDir = eMoveDir::Right;
        setStatus(S::Idle);
    } else if (_moveDir == eMoveDir::Right && x > front + kPatrolFar) {
        _moveDir = eMoveDir::Left;
        setStatus(S::Idle);
    }
}

void CONCharacter::checkBaseDistance() {
    if (_myTeam != eTeam::Team2) return;
    CONEntity* castle = playerCastle();
    MGTeam* team = teams();
    if (castle && team && std::abs(castle->position().x - position().x) < kCastleAttackReach)
        team->addBaseAttacker(*this);
}
