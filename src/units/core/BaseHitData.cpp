/*
 * Resets a hit record or fills it from another; a copied follow-up still points to the same shared
 * record, so changing that one reaches both.
 */
#include "units/core/BaseHitData.h"

void BaseHitData::initData() {
    _hitType = eHitType::Normal;
    _hitColor = eHitColor::None;
    _attackPower = sAttackPower::zero;
    _healPower = sHealPower::zero;
    _hitMaxCount = 1;
    _nextData = {};
}

void BaseHitData::dupeData(const BaseHitData& other) {
    _hitType = other._hitType;
    _attackPower = other._attackPower;
    _healPower = other._healPower;
    _hitMaxCount = other._hitMaxCount;
    _nextData = other._nextData;
}
