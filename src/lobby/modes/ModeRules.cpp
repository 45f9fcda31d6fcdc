/*
 * Turns saved progress and table rows into yes-or-no answers and numbers for the mode popups.
 * Champion wins arrive as row numbers, which clearCounts reduces to one count per difficulty for
 * the lock tests. Infinity progress is a single wave number that the claim functions read against
 * the milestone rows. Nothing here changes the player's data.
 */
#include "lobby/modes/ModeRules.h"

#include "gamedata/player/UserData.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/tables/WaveRecords.h"

#include <algorithm>

namespace modes {

namespace {
constexpr std::int32_t kRowsPerStage = 100;
constexpr std::int32_t kDifficultyDigits = 10;
} // namespace

// Stage 3 with difficulty value 2 gives 100 * 3 + 1 + 2 = 303.
std::int32_t champIndex(std::int32_t stage, eDifficulty difficulty) {
    return kRowsPerStage * stage + 1 + static_cast<std::int32_t>(difficulty);
}

// The last digit carries the difficulty plus one, so 303 counts for value 2, while 300 yields -1
// and is skipped.
ClearCounts clearCounts(const std::vector<std::int32_t>& clearList) {
    ClearCounts counts{};
    for (std::int32_t id : clearList) {
        // A stray number in an old save must not reach outside the six counts.
        std::int32_t difficulty = id % kDifficultyDigits - 1;
        if (difficulty >= 0 && difficulty < static_cast<std::int32_t>(kDifficultyCount)) counts[difficulty] += 1;
    }
    return counts;
}

bool ballOpen(std::int32_t ball, const ClearCounts& counts, eDifficulty difficulty) {
    return ball <= counts[static_cast<std::size_t>(difficulty)];
}

bool difficultyLocked(eDifficulty difficulty, const ClearCounts& counts) {
    // The early return also keeps the index below from falling to -1.
    if (difficulty == eDifficulty::NORMAL) return false;
    return counts[static_cast<std::size_t>(difficulty) - 1] < kWinsToOpenDifficulty;
}

// The position in the name list becomes the enum value, so both must keep the same order.
eDifficulty difficultyOf(std::string_view name) {
    auto found = std::find(kDifficultyNames.begin(), kDifficultyNames.end(), name);
    if (found == kDifficultyNames.end()) return eDifficulty::NORMAL;
    return static_cast<eDifficulty>(found - kDifficultyNames.begin());
}

bool modeOpen(std::int32_t openStage) {
    if (UserData::_FirstReturn > 0) return true;
    const std::vector<StageData>& stages = UserStageData::_stageDataList;
    // An openStage of 0 wraps to a huge position and fails the bounds test.
    auto position = static_cast<std::size_t>(openStage - 1);
    return position < stages.size() && stages[position]._clear;
}

// Zero progress means that nothing has been claimed yet.
std::int32_t claimThreshold(std::int32_t ifReward, const std::vector<InfinityRewardDt>& rows) {
    if (ifReward == 0 && !rows.empty()) return rows.front().NeedWave;
    return ifReward;
}

std::int32_t offeredWave(std::int32_t ifReward, const InfinityRewardDt& offered,
                         const std::vector<InfinityRewardDt>& rows) {
    if (!rows.empty() && rows.back().NeedWave < ifReward) return ifReward;
    return offered.NeedWave;
}

// Past the end the step is added to the old progress: with a last milestone of 500, progress 500
// becomes 550, then 600.
std::int32_t rewardAfterClaim(std::int32_t ifReward, const InfinityRewardDt& offered,
                              const std::vector<InfinityRewardDt>& rows) {
    if (!rows.empty() && offered.NeedWave == rows.back().NeedWave) return ifReward + kRewardStepPastLast;
    return offered.NeedWave;
}

bool boxesFit(std::size_t held, std::int32_t adding, std::int32_t capacity) {
    // The sum is widened to 64 bits before comparing. With capacity 100 and 98 held, one box fits
    // and two do not.
    return static_cast<std::int64_t>(held) + adding < capacity;
}

} // namespace modes
