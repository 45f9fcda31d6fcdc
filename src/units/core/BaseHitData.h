#pragma once
// What one hit carries: the effect it starts on the victim, the tint it gives, the damage or healing it brings,
// how many units one attack may touch, and the follow-up hit it chains. A record is shared, not copied: a
// shooter hands the same record to every shot of a kind, and the shot deals whatever the record holds when it
// lands. The subclasses add the figures of one effect each; the effect itself is chosen by `_hitType` alone.
#include "foundation/BattleEnums.h"
#include "gamedata/stats/sAttackPower.h"
#include "gamedata/stats/sDeltaStat.h"

#include <cstdint>
#include <memory>

class BaseHitData;
using HitDataRef = std::shared_ptr<BaseHitData>;

// Healing: an amount of HP (Abs) or a fraction of the maximum HP (Rate). Copied by value.
struct sHealPower {
    ePowerType _type = ePowerType::Abs;
    float _hPower = 0;

    sHealPower() = default;
    sHealPower(float power, ePowerType type) : _type(type), _hPower(power) {}

    static const sHealPower zero;
    bool operator==(const sHealPower&) const = default;
};
inline const sHealPower sHealPower::zero{};

// The hit that follows a hit: at once, after `_nextTime` seconds, or when the first effect ends.
struct sNextHitData {
    eNextHit _nextType = eNextHit::None;
    HitDataRef _nextData; // shared with whoever made it
    float _nextTime = 0;
};

class BaseHitData {
public:
    BaseHitData() = default;
    virtual ~BaseHitData() = default;

    // Back to a Normal hit of zero power, no tint, one target, no follow-up.
    void initData();
    // Type, powers, target count and follow-up of another record; the tint stays this record's own.
    void dupeData(const BaseHitData& other);

    eHitType _hitType = eHitType::Normal;
    eHitColor _hitColor = eHitColor::None;
    sAttackPower _attackPower;
    sHealPower _healPower;
    std::int32_t _hitMaxCount = 1;
    sNextHitData _nextData;
};

class StunHitData : public BaseHitData {
public:
    float _stunTime = 0; // seconds
};

class SlowHitData : public BaseHitData {
public:
    float _slowTime = 1;       // seconds
    float _slowVelRate = 0.5f; // fraction of the move speed added; a negative rate slows
};

// The record's attack power is the whole damage dealt over the duration.
class DotHitData : public BaseHitData {
public:
    float _dotDurTime = 0; // seconds
};

class KnockBackData : public BaseHitData {
public:
    float _knockBackDist = 0; // world units
};

// The airborne effect ends when the unit lands; the duration is carried but read by nobody.
class AirBorneData : public BaseHitData {
public:
    float _durTime = 0;
};

class CatchData : public BaseHitData {
public:
    CatchData() { _hitType = eHitType::Catch; }
    float _catchTime = 0; // seconds
};

class InvincibleData : public BaseHitData {
public:
    float _duration = 0; // seconds
};

class StatBDData : public BaseHitData {
public:
    float _duration = 1; // seconds
    sDeltaStat _myDeltaStat;
};

// Makes a record of one kind; the type is set by the caller, as each maker pairs type and record.
template <class T = BaseHitData> std::shared_ptr<T> makeHitData() { return std::make_shared<T>(); }

// A slowing record: `rate` of the move speed added for `seconds`, a negative rate slowing.
inline std::shared_ptr<SlowHitData> makeSlowHit(float seconds, float rate) {
    auto slow = makeHitData<SlowHitData>();
    slow->_hitType = eHitType::Slow;
    slow->_slowTime = seconds;
    slow->_slowVelRate = rate;
    return slow;
}
