#pragma once
// The welcome gift of a new player: gold, wood and jewels from the reward row, paid once. It is due while the
// player state's `_FirstReward` is 0; claiming pays it (wood and jewels through the storage check, gold always)
// and marks it received in the same frame, so that a restart neither loses nor repeats it.
#include <cstdint>

bool firstRewardDue();
// Pays the gift and marks it received; does nothing and answers false once it has been received.
bool claimFirstReward();

// The three amounts of the reward row, 0 where the row lists fewer.
struct FirstRewardAmounts {
    std::int32_t gold = 0, wood = 0, jewels = 0;
};
FirstRewardAmounts firstRewardAmounts();
