#pragma once
// What one attack deals: a physical and a magic part. Copied by value.

struct sAttackPower {
    float _pPower = 0; // physical
    float _mPower = 0; // magic

    sAttackPower() = default;
    sAttackPower(float physical, float magic) : _pPower(physical), _mPower(magic) {}

    static const sAttackPower zero;
    bool operator==(const sAttackPower&) const = default;
};

inline const sAttackPower sAttackPower::zero{};
