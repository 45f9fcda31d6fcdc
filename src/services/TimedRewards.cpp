/*
 * Rests on one saved number, the time from which the supply is due, read against the device clock.
 * A claim only raises onClaimPrize and saves nothing; giveReward is what moves the saved time on,
 * so the supply stays due until that is called.
 */
#include "services/TimedRewards.h"

#include "engine/core/Numbers.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WallClock.h"
#include "engine/storage/PrefStore.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "services/ServiceEnv.h"

#include <algorithm>

namespace {
constexpr int64_t kDefaultPeriodSeconds = 4 * 60 * 60;
constexpr int64_t kDefaultAmount = 50;
constexpr int64_t kShortestPeriodSeconds = 1;
} // namespace

void TimedRewards::awake() {
    if (!claimInstance()) return;
    const wg::Settings& s = ServiceEnv::settings();
    _ship.reward =
        wg::saturate<std::int32_t>(std::max<int64_t>(0, s.getInt("services.timedReward.amount", kDefaultAmount)));
    // A setting of 0 or less becomes 1, so giveReward still moves the due time past now.
    _ship.periodSeconds =
        std::max(kShortestPeriodSeconds, s.getInt("services.timedReward.periodSeconds", kDefaultPeriodSeconds));
}

int64_t TimedRewards::now() const { return ServiceEnv::clock().now(); }

void TimedRewards::runStartChecks() {
    if (_startChecksRan) return;
    // Set before the checks run, so a check that calls back in here does not start them again.
    _startChecksRan = true;
    _initialized = true;
    if (dailyCheck) dailyCheck();
    if (awayRewardCheck) awayRewardCheck();
}

const TimedRewards::Reward& TimedRewards::reward(int) const { return _ship; }

int64_t TimedRewards::readyAt(int) const {
    // With a period of 14400 and now at 1000000, a saved 1014400 stands and 1014401 reads as 0.
    int64_t at = PlayerPrefEx::store().getInt(kReadyKey, 0);
    // A time further ahead than one period was written by another clock: the supply is due now.
    return at > now() + _ship.periodSeconds ? 0 : at;
}

bool TimedRewards::isReady(int index) const { return readyAt(index) <= now(); }

bool TimedRewards::claim(int index) {
    if (!isReady(index)) return false;
    onClaimPrize.invoke(index);
    return true;
}

void TimedRewards::giveReward(int index) {
    PlayerPrefEx::store().setInt(kReadyKey, now() + reward(index).periodSeconds);
}
