#pragma once
// The timed free reward: the ship's supply, claimable once a period, on the device clock. It is also the game's
// keeper of the current time for the daily check of advertisement counters: after the first lobby is up it runs
// that check and the town's away-reward check, once per run. The period and the amount are settings
// ("services.timedReward.*"); when the next supply is due is saved, so that restarting does not refill it.
#include "foundation/PersistentManager.h"

#include "engine/core/Event.h"

#include <cstdint>
#include <functional>

class TimedRewards final : public PersistentManager<TimedRewards> {
public:
    struct Reward {
        std::int32_t reward = 0;   // a whole-number amount
        int64_t periodSeconds = 0; // from one claim to the next
    };
    static constexpr int kRewardCount = 1; // reward 0: the ship's supply
    static constexpr const char* kReadyKey = "_timedRewardReady_0";

    // The game's current time: the device clock, whole seconds since 1970 without a time-zone shift.
    int64_t now() const;
    bool initialized() const { return _initialized; }

    // The start checks, once per run, for the lobby to call when it is first up: marks the time as set, then runs
    // the daily check and the away-reward check. Later calls do nothing.
    void runStartChecks();
    // Set by their owners: the daily check of advertisement counters and the town's away-reward check.
    static inline std::function<void()> dailyCheck;
    static inline std::function<void()> awayRewardCheck;

    // Reward `index`; an index out of range reads as reward 0.
    const Reward& reward(int index) const;
    int64_t readyAt(int index) const;
    bool isReady(int index) const;
    // Raises the claim event when the reward is due; false when it is not.
    bool claim(int index);
    // Gives the reward: its next period starts now (the payer pays the amount).
    void giveReward(int index);

    wg::Event<int> onClaimPrize;

protected:
    void awake() override;

private:
    bool _startChecksRan = false;
    bool _initialized = false;
    Reward _ship;
};
