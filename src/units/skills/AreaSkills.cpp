/*
 * Turns the template numbers of each area skill into the hit record that its boxes deal. A builder
 * makes its record anew at each call, keeps a typed pointer to it in a member and returns it to
 * the area base. Two skills chain a second record behind the first, and there only the first one
 * carries the hit limit.
 */
#include "units/skills/AreaSkills.h"

void CONSkillAnne::describe(wg::Describe& d) {
    CONSkillArea::describe(d);
    d.field("_addAtkDur", _addAtkDur);
}

HitDataRef CONSkillAnne::makeSkillHit() {
    _hitData = makeHitData();
    _hitData->_hitMaxCount = _hitMaxCount;
    return _hitData;
}

void CONSkillBlackmask::describe(wg::Describe& d) {
    CONSkillArea::describe(d);
    d.field("_stunTime", _stunTime);
}

HitDataRef CONSkillBlackmask::makeSkillHit() {
    _shData = makeHitData<StunHitData>();
    _shData->_hitType = eHitType::Stun;
    _shData->_stunTime = _stunTime;
    _shData->_hitMaxCount = _hitMaxCount;
    return _shData;
}

HitDataRef CONSkillWaves::makeSkillHit() {
    // kSlowRate is a fraction already, so it goes in without kPercent, unlike the template rates
    // of the other slowing skills.
    _shData = makeSlowHit(kSlowTime, kSlowRate);
    _shData->_hitMaxCount = _hitMaxCount;
    _shData->_hitColor = eHitColor::Purple;
    return _shData;
}

void CONSkillFrostMage::describe(wg::Describe& d) { CONSkillArea::describe(d); }

void CONSkillNewbury::describe(wg::Describe& d) {
    CONSkillArea::describe(d);
    d.field("_arrowCnt", _arrowCnt);
}

void CONSkillIonmask::describe(wg::Describe& d) {
    CONSkillArea::describe(d);
    d.field("_slowTime", _slowTime);
    d.field("_slowRate", _slowRate);
    d.field("_addAtkCount", _addAtkCount);
}

HitDataRef CONSkillIonmask::makeSkillHit() {
    _shData = makeSlowHit(_slowTime, _slowRate * kPercent);
    _shData->_hitMaxCount = _hitMaxCount;
    return _shData;
}

void CONSkillJamega::describe(wg::Describe& d) {
    CONSkillArea::describe(d);
    d.field("_colCenter", _colCenter);
    d.field("_colWidth", _colWidth);
    d.field("_dotTime", _dotTime);
    d.field("_attackDotRatePerSkillLv", _attackDotRatePerSkillLv);
}

// The dot record is built first because the blow's _nextData refers to it. The blow is what the
// boxes deal, with a knock-back distance of 0.
HitDataRef CONSkillJamega::makeSkillHit() {
    _dhData = makeHitData<DotHitData>();
    _dhData->_hitType = eHitType::Dot;
    _dhData->_dotDurTime = _dotTime;
    _dhData->_hitColor = eHitColor::Purple;
    _kbData = makeHitData<KnockBackData>();
    _kbData->_knockBackDist = 0;
    _kbData->_hitMaxCount = _hitMaxCount;
    _kbData->_nextData = {eNextHit::Exit, _dhData, 0};
    return _kbData;
}

// The delay and the boxes run in a routine of their own, so "skill00" ends after one frame while
// "deathKick" is still waiting.
wg::Routine CONSkillJamega::skill00() {
    startRoutine(deathKick(), "deathKick");
    co_await wg::nextFrame();
}

// The base's version is named outright: a plain skill00() would call the override above and start
// deathKick again without end.
wg::Routine CONSkillJamega::deathKick() { return CONSkillArea::skill00(); }

void CONSkillRangus::describe(wg::Describe& d) {
    CONSkillArea::describe(d);
    d.field("_kbDist", _kbDist);
    d.field("_slowTime", _slowTime);
    d.field("_slowRate", _slowRate);
}

HitDataRef CONSkillRangus::makeSkillHit() {
    _shData = makeSlowHit(_slowTime, _slowRate * kPercent);
    _kbData = makeHitData<KnockBackData>();
    _kbData->_hitType = eHitType::KnockBack;
    _kbData->_knockBackDist = _kbDist;
    _kbData->_hitMaxCount = _hitMaxCount;
    _kbData->_nextData = {eNextHit::Exit, _shData, 0};
    return _kbData;
}
