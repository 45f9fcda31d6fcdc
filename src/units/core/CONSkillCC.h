#pragma once
// A character's crowd-control runner. Hits that land on the character are queued here and started in the
// runner's next frame step: stun, slow, damage over time, knock-back, airborne, catch, invincibility, a change of
// stats, or a heal mark. Each effect is a routine named after its hit type, at most one per type at a time; a new
// hit of a running type ends the running one and starts afresh a frame later. A hit may chain a follow-up at
// once, after a delay, or when its effect ends.
#include "units/core/BaseHitData.h"
#include "units/core/WorkScheduler.h"

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <array>
#include <deque>
#include <map>
#include <memory>

class CONCharacter;

class CONSkillCC final : public wg::Component {
public:
    CONSkillCC();

    void setOwner(CONCharacter& owner);
    CONCharacter* owner() const { return _myEn.get(); }

    // Queues a hit for the next frame step.
    void addBD(HitDataRef hit);
    // Applies a hit now: its effect and its follow-up.
    void RunCC(const HitDataRef& hit);
    // Ends the effect of a type: untints, runs an Exit follow-up, or lets the owner walk on.
    void ExitCC(eHitType type);
    // Ends the running effect of the hit's type and starts the hit's own one frame later.
    void breakRoutine(const HitDataRef& hit);

    bool isRunning(eHitType type) const { return _myHitCCDic.contains(type); }
    std::size_t queued() const { return _myHitQueue.size(); }

    std::deque<HitDataRef> _myHitQueue;
    std::map<eHitType, HitDataRef> _myHitCCDic;
    std::array<bool, static_cast<std::size_t>(eHitType::Count)> _breakRoutine{};
    wg::Weak<CONCharacter> _myEn;
    std::shared_ptr<CatchData> _catData;
    std::shared_ptr<StunHitData> _stunData;
    std::shared_ptr<SlowHitData> _slowData;
    std::shared_ptr<DotHitData> _dotData;
    std::shared_ptr<KnockBackData> _kbData;
    WorkScheduler _myScheduler;
    std::shared_ptr<InvincibleData> _invinData;
    std::shared_ptr<StatBDData> _statBuffDebuffData;

protected:
    void onEnable() override;
    void update() override;

private:
    void startEffect(const HitDataRef& hit);
    wg::Routine restart(HitDataRef hit);
    bool& stopFlag(eHitType type) { return _breakRoutine[static_cast<std::size_t>(type)]; }
    // A countdown that raises the stop flag when it runs out; the effect ends at its next step.
    wg::Routine timed(eHitType type, float time);
    wg::Routine Stun();
    wg::Routine Slow();
    wg::Routine Dot();
    wg::Routine KnockBack();
    wg::Routine Airborne();
    wg::Routine Catch();
    wg::Routine Invincible();
    wg::Routine StatUpDown();
    wg::Routine Heal();
    wg::Routine flight(eHitType type); // the launch and landing of knock-back and airborne
};
