#pragma once
// The town's rules that need no screen: when a construction starts and ends, what a worker gathers in one cycle
// and how long a cycle lasts, and what the workers earned while the player was away. The town's screens call
// them, and tests call them without a scene.
#include "foundation/GameEnums.h"
#include "gamedata/player/records/Bldg.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace town {

// A record is under construction while its end time is set; -1 means standing, 0 never placed.
constexpr std::int32_t kStanding = -1;
constexpr std::int32_t kNeverPlaced = 0;
bool underConstruction(const Bldg& b);

// Starts the next level's construction at `now`.
void startConstruction(Bldg& b, std::int32_t now);
// Whether the list's timer completes the construction now: once the current time is past the end (at the end's
// own second it still runs), or at once while build-instantly is owned, except for the first worker hut.
bool constructionDue(const Bldg& b, std::int32_t now, bool buildInstantly);
// Raises the level by one (never past `maxLevel` when that is not -1) and marks the record standing. A record
// with no construction running is left alone, so that a level is raised once whoever asks.
bool completeConstruction(Bldg& b, std::int32_t maxLevel);
// The finished share of a construction bar, 0 to 1; full when the level takes no time.
float constructionShare(std::int32_t remaining, std::int32_t needed);

// Completes the building's construction when it is due, saves the record and counts it for the town bar's
// badge; false when nothing was due. The one step that raises a building's level.
bool completeIfDue(std::int32_t bldgNo, std::int32_t now);
// Completes every due construction of the player's buildings, saves each completed record and counts it for
// the town bar's badge; answers the completed building numbers in the dictionary's order.
std::vector<std::int32_t> completeDueConstructions(std::int32_t now);

// One worker's gain in a cycle. Jewels and wood: the amount bonus + 1, rounded half to even; gold: the gold rate
// times the best stage's first reward money, cut to a whole number, times the amount bonus + 1.
double workerGain(eWorkerType kind, float amountBonus, std::int32_t stageMoney);
// The length of a cycle in seconds: the worker time (halved by the double-speed boost) shortened by the speed
// bonus; the first cycle of a new worker takes no bonus.
std::int32_t workerCycleSeconds(std::int32_t workerTime, float speedBonus, bool boosted);
std::int32_t firstCycleSeconds(std::int32_t workerTime, bool boosted);
constexpr float kWorkerGoldRate = 0.05f;

struct WorkerCounts {
    std::int32_t gold = 0, wood = 0, jewels = 0;
    std::int32_t total() const { return gold + wood + jewels; }
};
struct AwayReward {
    std::int32_t periods = 0; // gathering periods paid
    double goldPerWorker = 0; // gold of all periods for one gold worker
    double gold = 0;
    std::int32_t wood = 0, jewels = 0;
};
// What the workers earned in `secondsAway`, paid by whole periods up to the cap; gold follows the current wave.
AwayReward awayReward(std::int32_t secondsAway, std::int32_t workerTime, std::int32_t periodCap, float goldRate,
                      std::int32_t waveIdx, std::int32_t winGold, WorkerCounts workers);
// The same from the tables and the player's state.
AwayReward awayReward(std::int32_t secondsAway);
WorkerCounts workerCounts();
// Whether a return after `secondsAway` opens the reward popup.
bool awayRewardDue(std::int32_t outTime, std::int32_t now, std::int32_t workerTime, WorkerCounts workers);

} // namespace town
