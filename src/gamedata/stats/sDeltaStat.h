#pragma once
// The buffs and debuffs of the moment on a unit's stats, written by the battle code and added into the stat
// model's answers. Added and taken away field by field, so that an effect that ends removes exactly what it gave.
#include "engine/core/Numbers.h"

#include <cstdint>

struct sDeltaStat {
    float _deltaRange = 0;
    float _deltaRangeEnd = 0;
    float _deltaMoveSpeed = 0;
    std::int32_t _deltaAttackMaxCount = 0;
    float _deltaAttackDelay = 0;
    float _deltaAttackDelayRandom = 0;
    float _deltaAttackAfterDelay = 0;
    float _deltaHP = 0;
    float _deltaAttackDamage = 0;
    float _deltaMagicDamage = 0;
    float _deltaArmor = 0;
    float _deltaMagicResist = 0;
    float _deltaCriticalRate = 0;
    float _deltaCriticalDamage = 0;
    float _deltaHPRegen = 0;

    sDeltaStat& operator+=(const sDeltaStat& o) { return combine(o, 1); }
    sDeltaStat& operator-=(const sDeltaStat& o) { return combine(o, -1); }
    friend sDeltaStat operator+(sDeltaStat a, const sDeltaStat& b) { return a += b; }
    friend sDeltaStat operator-(sDeltaStat a, const sDeltaStat& b) { return a -= b; }
    bool operator==(const sDeltaStat&) const = default;

private:
    sDeltaStat& combine(const sDeltaStat& o, int sign) {
        float s = static_cast<float>(sign);
        _deltaRange += s * o._deltaRange;
        _deltaRangeEnd += s * o._deltaRangeEnd;
        _deltaMoveSpeed += s * o._deltaMoveSpeed;
        _deltaAttackMaxCount = wg::saturate<std::int32_t>(std::int64_t{_deltaAttackMaxCount} +
                                                          std::int64_t{sign} * o._deltaAttackMaxCount);
        _deltaAttackDelay += s * o._deltaAttackDelay;
        _deltaAttackDelayRandom += s * o._deltaAttackDelayRandom;
        _deltaAttackAfterDelay += s * o._deltaAttackAfterDelay;
        _deltaHP += s * o._deltaHP;
        _deltaAttackDamage += s * o._deltaAttackDamage;
        _deltaMagicDamage += s * o._deltaMagicDamage;
        _deltaArmor += s * o._deltaArmor;
        _deltaMagicResist += s * o._deltaMagicResist;
        _deltaCriticalRate += s * o._deltaCriticalRate;
        _deltaCriticalDamage += s * o._deltaCriticalDamage;
        _deltaHPRegen += s * o._deltaHPRegen;
        return *this;
    }
};
