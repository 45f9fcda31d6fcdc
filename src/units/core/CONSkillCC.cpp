/*
 * Turns hits into timed effects on one character. addBD queues a hit, update drains the queue into
 * RunCC, and startEffect records the hit in _myHitCCDic and launches the routine of its type. That
 * record is what counts as running: the routine reads its data from it, and ExitCC removes it
 * before any follow-up. A stop flag per type, raised by the countdown or by a newer hit, ends a
 * routine at its next step. setOwner must come first, since RunCC drops hits while there is no
 * owner.
 */
#include "units/core/CONSkillCC.h"

#include "foundation/Environments.h"
#include "foundation/Global.h"
#include "units/core/CONCharacter.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace {

constexpr float kLaunchShare = -0.25f; // of the gravity: up at 25 units a second, down again after 0.5 s
constexpr float kDotTick = 1;          // seconds between two bites of a damage over time

template <class T> std::shared_ptr<T> as(const HitDataRef& hit) { return std::dynamic_pointer_cast<T>(hit); }

} // namespace

CONSkillCC::CONSkillCC() : _myScheduler(*this) {}

void CONSkillCC::setOwner(CONCharacter& owner) { _myEn = &owner; }

// A unit taken from the pool starts a new life: hits and follow-ups of its last life, queued or waiting when it
// was parked, are dropped with the running effects.
void CONSkillCC::onEnable() {
    // The stop flags need no reset here, because each routine that reads one lowers it on
    // starting.
    _myHitCCDic.clear();
    _myHitQueue.clear();
    _myScheduler.clear();
}

void CONSkillCC::addBD(HitDataRef hit) {
    if (hit) _myHitQueue.push_back(std::move(hit));
}

// Hits queued in the last frame start here, before the routine pass, in the order they arrived.
void CONSkillCC::update() {
    // Runs ahead of the queue, so a delay scheduled by a hit below does not lose this frame's
    // time.
    _myScheduler.Update(wg::Time::delta());
    while (!_myHitQueue.empty()) {
        // The hit is moved out and popped before it runs, so the queue may change meanwhile; a hit
        // added during the loop is still handled in this pass.
        HitDataRef hit = std::move(_myHitQueue.front());
        _myHitQueue.pop_front();
        RunCC(hit);
    }
}

void CONSkillCC::RunCC(const HitDataRef& hit) {
    CONCharacter* owner = _myEn.get();
    if (!hit || !owner) return;
    if (isCastleKind(owner->_myKind)) return;
    // A caught unit takes no new hit, follow-ups included. Catch therefore changes the status
    // before it calls ExitCC.
    if (owner->getStatus() == eCharacterStatus::Catch) return;
    // Types up to Normal in the enum have no effect to run, yet their follow-up below still
    // counts.
    if (hit->_hitType > eHitType::Normal) {
        if (isRunning(hit->_hitType))
            breakRoutine(hit);
        else
            startEffect(hit);
    }
    const sNextHitData& next = hit->_nextData;
    if (next._nextType == eNextHit::Update)
        _myScheduler.runSchedule(next);
    else if (next._nextType == eNextHit::Start && next._nextData)
        RunCC(next._nextData);
}

void CONSkillCC::startEffect(const HitDataRef& hit) {
    _myEn->changeColor(hit->_hitColor);
    // Recorded before the routine starts, since the routine looks its hit up here; a missing entry
    // would read as null and give a zero duration.
    _myHitCCDic[hit->_hitType] = hit;
    switch (hit->_hitType) {
    case eHitType::Stun:
        startRoutine(Stun());
        break;
    case eHitType::Slow:
        startRoutine(Slow());
        break;
    case eHitType::Dot:
        startRoutine(Dot());
        break;
    case eHitType::KnockBack:
        startRoutine(KnockBack());
        break;
    case eHitType::Invincible:
        startRoutine(Invincible());
        break;
    case eHitType::StatUpDown:
        startRoutine(StatUpDown());
        break;
    case eHitType::Catch:
        startRoutine(Catch());
        break;
    case eHitType::Heal:
        startRoutine(Heal());
        break;
    case eHitType::Airborne:
        startRoutine(Airborne());
        break;
    default:
        // Without a routine nothing would ever call ExitCC, and the type would count as running
        // until the next enabling.
        _myHitCCDic.erase(hit->_hitType);
        break;
    }
}

void CONSkillCC::breakRoutine(const HitDataRef& hit) {
    stopFlag(hit->_hitType) = true;
    // restart holds its own reference to the hit, because the caller's may be gone when the
    // routine resumes.
    startRoutine(restart(hit));
}

// The running effect ends at its next step; the new one starts a frame after the hit, once the old one is gone.
// The ending of the old effect cleared the tint, so the new one tints the unit again.
wg::Routine CONSkillCC::restart(HitDataRef hit) {
    co_await wg::nextFrame();
    eHitType type = hit->_hitType;
    // Starting earlier would overwrite the old record, and the old routine's ExitCC would then
    // erase the new one.
    co_await wg::until([this, type] { return !isRunning(type); });
    if (_myEn) startEffect(hit);
}

void CONSkillCC::ExitCC(eHitType type) {
    auto found = _myHitCCDic.find(type);
    if (found == _myHitCCDic.end()) return;
    // Keeps the hit alive past the erase, as its follow-up is read below.
    HitDataRef ended = found->second;
    // Erased first, so that a follow-up of the same type starts directly instead of trying to
    // break an effect that is already over.
    _myHitCCDic.erase(found);
    CONCharacter* owner = _myEn.get();
    if (!owner) return;
    owner->changeColor(eHitColor::None);
    const sNextHitData& next = ended->_nextData;
    if (next._nextType == eNextHit::Exit) {
        if (next._nextData) RunCC(next._nextData);
        return;
    }
    // Only a hit with no follow-up sends the owner walking again; a heal mark never held the unit,
    // so its status stays.
    if (next._nextType == eNextHit::None && type != eHitType::Heal) owner->setStatus(eCharacterStatus::Move);
}

wg::Routine CONSkillCC::timed(eHitType type, float time) {
    // A reference into the flag array, so a break from outside is seen here. The caller must lower
    // the flag first, or the wait ends at once. With 0.05 s and frames of 0.02 s the time goes
    // 0.03, 0.01, -0.01: the third step raises the flag and the effect ends a frame later.
    bool& stop = stopFlag(type);
    while (!stop) {
        time -= wg::Time::delta();
        if (time < 0) stop = true;
        co_await wg::nextFrame();
    }
}

wg::Routine CONSkillCC::Stun() {
    stopFlag(eHitType::Stun) = false;
    // The cast gives null when the hit's class does not match its type; the time is then 0 and the
    // stun lasts a single frame at normal speed.
    _stunData = as<StunHitData>(_myHitCCDic[eHitType::Stun]);
    CONCharacter& owner = *_myEn;
    float time = _stunData ? _stunData->_stunTime : 0;
    if (owner._monType == eMonType::Champ) time *= 0.5f; // champions shake a stun off in half the time
    // Also cancels the sideways part of a knock-back under way; flight keeps adding gravity, so
    // the unit still lands.
    owner._myVelocity = {};
    owner.setStatus(eCharacterStatus::Stun);
    co_await timed(eHitType::Stun, time);
    owner.setStatus(eCharacterStatus::StunOut);
    ExitCC(eHitType::Stun);
}

wg::Routine CONSkillCC::Slow() {
    stopFlag(eHitType::Slow) = false;
    _slowData = as<SlowHitData>(_myHitCCDic[eHitType::Slow]);
    CONCharacter& owner = *_myEn;
    float time = _slowData ? _slowData->_slowTime : 0;
    float rate = _slowData ? _slowData->_slowVelRate : 0;
    // Stored as an amount, worked out once: a speed of 4 and a rate of -0.25 give -1.
    owner._myCharDt._myDeltaStat._deltaMoveSpeed = owner._myCharDt.getMoveSpeed() * rate;
    co_await timed(eHitType::Slow, time);
    owner._myCharDt._myDeltaStat._deltaMoveSpeed = 0;
    ExitCC(eHitType::Slow);
}

wg::Routine CONSkillCC::Dot() {
    stopFlag(eHitType::Dot) = false;
    _dotData = as<DotHitData>(_myHitCCDic[eHitType::Dot]);
    CONCharacter& owner = *_myEn;
    float time = _dotData ? _dotData->_dotDurTime : 0;
    float tick = 0;
    sAttackPower bite;
    // One second's share of the total, to match the tick: 60 power over 3 s makes bites of 20. The
    // time check prevents a division by zero.
    if (_dotData && time > 0) bite = {_dotData->_attackPower._pPower / time, _dotData->_attackPower._mPower / time};
    bool& stop = stopFlag(eHitType::Dot);
    while (!stop) {
        float dt = wg::Time::delta();
        time -= dt;
        tick += dt;
        eCharacterStatus s = owner.getStatus();
        // A dead owner takes no bites, but the countdown goes on so that the effect still ends.
        if (tick > kDotTick && s != eCharacterStatus::Death && s != eCharacterStatus::DeathAway) {
            owner.getDamage(bite);
            Global::playParticle(ePrefabs::Fx_PurplePoison, owner.getCenter());
            tick = 0;
        }
        if (time < 0) stop = true;
        co_await wg::nextFrame();
    }
    ExitCC(eHitType::Dot);
}

// Up and back down to the ground; the unit is in Damage meanwhile unless a stun holds it.
wg::Routine CONSkillCC::flight(eHitType type) {
    CONCharacter& owner = *_myEn;
    bool& stop = stopFlag(type);
    while (!stop) {
        owner._myVelocity.y += Environments::_gravity * wg::Time::delta();
        // The test for falling is needed because the unit stands at ground height when launched
        // and would otherwise land at once.
        if (owner._myVelocity.y < 0 && owner.position().y <= owner._myGeneratedYPos) stop = true;
        co_await wg::nextFrame();
    }
    owner._myVelocity = {};
    owner.setStatus(eCharacterStatus::DamageOut);
    wg::Vec3 p = owner.position();
    // Kinds that lateUpdate does not hold may have sunk below the ground, and a broken flight may
    // stop in mid-air; both are set exactly on it.
    owner.object().setPosition(wg::Vec3{p.x, owner._myGeneratedYPos, p.z});
    ExitCC(type);
}

wg::Routine CONSkillCC::KnockBack() {
    stopFlag(eHitType::KnockBack) = false;
    _kbData = as<KnockBackData>(_myHitCCDic[eHitType::KnockBack]);
    CONCharacter& owner = *_myEn;
    if (owner.getStatus() != eCharacterStatus::Stun) owner.setStatus(eCharacterStatus::Damage);
    float away = owner._myTeam == eTeam::Team2 ? 1.0f : -1.0f; // back towards its own side
    // The hop lasts about 0.5 s, so doubling the distance gives the speed: a distance of 3 gives 6
    // a second, and 6 * 0.5 = 3. A champion covers half of that.
    float x = away * 2 * (_kbData ? _kbData->_knockBackDist : 0);
    if (owner._monType == eMonType::Champ) x *= 0.5f;
    owner._myVelocity = {x, kLaunchShare * Environments::_gravity, 0};
    co_await flight(eHitType::KnockBack);
}

wg::Routine CONSkillCC::Airborne() {
    stopFlag(eHitType::Airborne) = false;
    CONCharacter& owner = *_myEn;
    if (owner.getStatus() != eCharacterStatus::Stun) owner.setStatus(eCharacterStatus::Damage);
    owner._myVelocity = {0, kLaunchShare * Environments::_gravity, 0};
    co_await flight(eHitType::Airborne);
}

wg::Routine CONSkillCC::Catch() {
    stopFlag(eHitType::Catch) = false;
    _catData = as<CatchData>(_myHitCCDic[eHitType::Catch]);
    CONCharacter& owner = *_myEn;
    owner._myVelocity = {};
    owner.setStatus(eCharacterStatus::Catch);
    co_await timed(eHitType::Catch, _catData ? _catData->_catchTime : 0);
    // Leaves Catch before ExitCC, or RunCC would refuse an Exit follow-up.
    owner.setStatus(eCharacterStatus::CatchOut);
    ExitCC(eHitType::Catch);
}

wg::Routine CONSkillCC::Invincible() {
    stopFlag(eHitType::Invincible) = false;
    _invinData = as<InvincibleData>(_myHitCCDic[eHitType::Invincible]);
    // The routine changes nothing on the owner; the record that isRunning reports is the whole
    // effect.
    co_await timed(eHitType::Invincible, _invinData ? _invinData->_duration : 0);
    ExitCC(eHitType::Invincible);
}

wg::Routine CONSkillCC::StatUpDown() {
    stopFlag(eHitType::StatUpDown) = false;
    _statBuffDebuffData = as<StatBDData>(_myHitCCDic[eHitType::StatUpDown]);
    std::shared_ptr<StatBDData> data = _statBuffDebuffData; // what is given is what is taken back
    sDeltaStat& stats = _myEn->_myCharDt._myDeltaStat;
    if (data) stats += data->_myDeltaStat;
    co_await timed(eHitType::StatUpDown, data ? data->_duration : 0);
    // Subtracting the same amounts, rather than zeroing, leaves other changes to the stats in
    // place.
    if (data) stats -= data->_myDeltaStat;
    ExitCC(eHitType::StatUpDown);
}

wg::Routine CONSkillCC::Heal() {
    // Keeps the mark for one frame, without a stop flag, so a second heal merely waits for it to
    // pass.
    co_await wg::nextFrame();
    ExitCC(eHitType::Heal);
}
