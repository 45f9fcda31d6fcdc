/*
 * Holds bonuses as plain numbers that start at zero, so adding a default object changes nothing.
 * The compound operators pass a sign of 1 or -1 to combine, and the binary ones build on them, so
 * adding and removing cover the same fields.
 */
#pragma once
// A tower's reinforcement bonuses: what its two reinforcement tracks add to its targets, reach, pause and the
// crowd control its hits carry. Added and taken away field by field.
#include "engine/core/Numbers.h"

#include <cstdint>

// A new field must also be added to combine, or sums would silently leave it out; the defaulted
// comparison picks it up by itself.
struct sReinforceStat {
    std::int32_t _reinforceAttackMaxCount = 0;
    float _reinforceRange = 0;
    float _reinforceRangeEnd = 0;
    float _reinforceAttackRange = 0;
    float _reinforceAfterDelay = 0;
    float _reinforceSlowVelRate = 0;
    float _reinforceSlowTime = 0;
    float _reinforceStunTime = 0;
    float _reinforceKnockBackDist = 0;
    float _reinforceDotDurTime = 0;
    float _reinforceDotPower = 0;

    sReinforceStat& operator+=(const sReinforceStat& o) { return combine(o, 1); }
    sReinforceStat& operator-=(const sReinforceStat& o) { return combine(o, -1); }
    // The left operand is taken by value and serves as the result, so the caller's object stays
    // unchanged.
    friend sReinforceStat operator+(sReinforceStat a, const sReinforceStat& b) { return a += b; }
    friend sReinforceStat operator-(sReinforceStat a, const sReinforceStat& b) { return a -= b; }
    bool operator==(const sReinforceStat&) const = default;

private:
    sReinforceStat& combine(const sReinforceStat& o, int sign) {
        float s = static_cast<float>(sign);
        // Summed in 64 bits, where neither the negation nor the sum of two 32-bit counts can
        // overflow, before it is brought back to 32.
        _reinforceAttackMaxCount = wg::saturate<std::int32_t>(std::int64_t{_reinforceAttackMaxCount} +
                                                              std::int64_t{sign} * o._reinforceAttackMaxCount);
        _reinforceRange += s * o._reinforceRange;
        _reinforceRangeEnd += s * o._reinforceRangeEnd;
        _reinforceAttackRange += s * o._reinforceAttackRange;
        _reinforceAfterDelay += s * o._reinforceAfterDelay;
        _reinforceSlowVelRate += s * o._reinforceSlowVelRate;
        _reinforceSlowTime += s * o._reinforceSlowTime;
        _reinforceStunTime += s * o._reinforceStunTime;
        _reinforceKnockBackDist += s * o._reinforceKnockBackDist;
        _reinforceDotDurTime += s * o._reinforceDotDurTime;
        _reinforceDotPower += s * o._reinforceDotPower;
        return *this;
    }
};
