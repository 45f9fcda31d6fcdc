#pragma once
// The rules of the return, which trades the wave progress for enhance stones, apart from its popup so that tests
// need no screen: what a return pays, the advertisement counter of the doubled return, and the reset itself.
#include <cstdint>

namespace returns {

// The doubled return pays this many times the stones of a normal one.
constexpr double ADS_DOUBLE_VAL = 2;

// The lab's raise of the pay: one tenth for each upgrade, in single precision as the town computes its bonuses.
float labFactor(std::int32_t labUpgrades);
// The stones of a normal return: the wave's base pay times the lab's factor, unrounded.
double stonesFor(double basePay, std::int32_t labUpgrades);
// The same from the current wave record, the tuning table and the player's lab.
double currentStones();
// The figure that the popup shows: the stones rounded half to even.
std::int64_t shownStones(double stones);

// What one press of the advertisement button leads to.
enum class eAdsStep { Interstitial, RewardedVideo, Nothing };
// Counts the advertisement presses still needed down from `ReturnAdsCnt`: above 1 a press asks for an
// interstitial and counts down, at 1 it offers the rewarded video and starts over, and at 0 or less it does
// nothing. The counter is saved whenever it changes.
eAdsStep pressAdsButton();

// Pays `stones` and starts the wave series again: the wave record (the best wave kept), the automatic balance,
// the gate, the heroes', towers' and troops' levels go back to their start; their enhancement, reinforcement and
// ownership stay. Each record is saved under its key; the return counter rises.
void applyReturn(double stones);

} // namespace returns
