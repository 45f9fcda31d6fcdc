#pragma once
// The timer of a unit's delayed follow-up hits: ten work units made once and recycled, so that scheduling costs
// no allocation. At most one follow-up fires per frame; when all ten are busy a new follow-up is dropped.
#include "units/core/BaseHitData.h"

#include <cstddef>
#include <list>

class CONSkillCC;

// One follow-up counting down.
class WorkUnit {
public:
    void add(const sNextHitData& next);
    // Due once the time counted before this frame reaches the follow-up's delay; then the frame is counted.
    void Update(float frameTime);
    bool isDone() const { return _bDone; }

    sNextHitData _hitData;
    bool _bDone = false;
    float _curTime = 0;
};

class WorkScheduler {
public:
    static constexpr std::size_t _defaultCnt = 10;

    explicit WorkScheduler(CONSkillCC& runner);

    // Takes an idle unit for the follow-up; none left drops it.
    void runSchedule(const sNextHitData& next);
    // Advances the units in order; the first due one runs its follow-up and ends the step for this frame.
    void Update(float frameTime);

    // Every follow-up waiting is dropped.
    void clear();
    std::size_t activeCount() const { return _activeList.size(); }

    CONSkillCC* _conSkillCC;
    std::list<WorkUnit> _activeList;
    std::list<WorkUnit> _deActiveList;
};
