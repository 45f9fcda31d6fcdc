#pragma once
// The rules of the champion and infinity popups that need no screen: which champion stages and difficulties are
// open, when a mode may start, and how the infinity milestones are offered and claimed. The popups and the tests
// call them alike.
#include "gamedata/tables/Difficulty.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

struct InfinityRewardDt;

namespace modes {

inline constexpr std::size_t kDifficultyCount = kDifficultyNames.size();
// Champion stages won in the difficulty below that open the next difficulty.
inline constexpr std::int32_t kWinsToOpenDifficulty = 5;
// The stage of the stage map whose clear opens each mode before the first return.
inline constexpr std::int32_t kChampOpenStage = 50;
inline constexpr std::int32_t kInfinityOpenStage = 22;
// Each claim past the last milestone moves the offer on by this many waves.
inline constexpr std::int32_t kRewardStepPastLast = 50;

using ClearCounts = std::array<std::int32_t, kDifficultyCount>;

// The champion row number of a stage (from 1) and difficulty: 100 per stage, then 1 + the difficulty.
std::int32_t champIndex(std::int32_t stage, eDifficulty difficulty);
// Champion stages won per difficulty, read from the row numbers of the wins; a number that names no difficulty
// counts for none.
ClearCounts clearCounts(const std::vector<std::int32_t>& clearList);
// Ball `ball` (from 0) of a difficulty is open up to one past the stages won there.
bool ballOpen(std::int32_t ball, const ClearCounts& counts, eDifficulty difficulty);
// NORMAL is always open; any other difficulty waits for five wins in the one below.
bool difficultyLocked(eDifficulty difficulty, const ClearCounts& counts);
// The difficulty a row names; NORMAL for a name that is none of the six.
eDifficulty difficultyOf(std::string_view name);

// A mode starts once the player made a return or cleared the given stage (from 1) of the stage map.
bool modeOpen(std::int32_t openStage);

// The best infinity wave that the milestone button asks for: the last claimed milestone, or the first one
// before any claim.
std::int32_t claimThreshold(std::int32_t ifReward, const std::vector<InfinityRewardDt>& rows);
// The wave that the offer names: past the last milestone the progress itself, else the offered row's.
std::int32_t offeredWave(std::int32_t ifReward, const InfinityRewardDt& offered,
                         const std::vector<InfinityRewardDt>& rows);
// The progress after claiming the offered row.
std::int32_t rewardAfterClaim(std::int32_t ifReward, const InfinityRewardDt& offered,
                              const std::vector<InfinityRewardDt>& rows);
// New boxes must leave a free place in the box list: filling it exactly is refused as well.
bool boxesFit(std::size_t held, std::int32_t adding, std::int32_t capacity);

} // namespace modes
