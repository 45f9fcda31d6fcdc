/*
 * Follow-ups wait on nodes spliced between an active and an idle list; a node gives up its hit
 * data before it goes idle.
 */
#include "units/core/WorkScheduler.h"

#include "units/core/CONSkillCC.h"

void WorkUnit::add(const sNextHitData& next) {
    _hitData = next;
    _bDone = false;
    _curTime = 0;
}

void WorkUnit::Update(float frameTime) {
    if (_bDone) return;
    // With a delay of 0.5 and frames of 0.25 the third call finds 0.5 counted and marks the unit
    // done.
    if (_curTime >= _hitData._nextTime) _bDone = true;
    _curTime += frameTime;
}

WorkScheduler::WorkScheduler(CONSkillCC& runner) : _conSkillCC(&runner), _deActiveList(_defaultCnt) {}

void WorkScheduler::runSchedule(const sNextHitData& next) {
    if (_deActiveList.empty()) return;
    _activeList.splice(_activeList.end(), _deActiveList, _deActiveList.begin());
    _activeList.back().add(next);
}

void WorkScheduler::Update(float frameTime) {
    for (auto unit = _activeList.begin(); unit != _activeList.end(); ++unit) {
        unit->Update(frameTime);
        if (!unit->isDone()) continue;
        // The record is taken out and the unit parked before the run, so a call back into this
        // scheduler finds both lists in order.
        HitDataRef due = unit->_hitData._nextData;
        unit->_hitData = {};
        _deActiveList.splice(_deActiveList.end(), _activeList, unit);
        if (due) _conSkillCC->RunCC(due);
        return;
    }
}

void WorkScheduler::clear() {
    for (WorkUnit& unit : _activeList) unit._hitData = {};
    _deActiveList.splice(_deActiveList.end(), _activeList);
}
