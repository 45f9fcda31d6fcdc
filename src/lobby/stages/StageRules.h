#pragma once
// The stage map's rules that need no screen: what a stage start costs, which rewards a stage's detail shows, what
// a claim of a chest or star box may take, and the record of a won stage match. The map, its popups and the match
// call them; tests call them with the balance rows and the player state alone.
#include "gamedata/player/records/StageData.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct StageDt;

namespace stages {

// Page offsets of the three difficulties.
inline constexpr std::int32_t kNormal = 0, kHard = 50, kExpert = 100;
// The stages whose clear unlocks the next difficulty, and the mode entries of the map.
inline constexpr std::int32_t kHardGate = 50, kExpertGate = 100, kLastStage = 150;
inline constexpr std::int32_t kInfinityGate = 22;

// An entry of a balance list; 0 past its end, as a short list in the data reads.
template <class T> T entryOf(const std::vector<T>& list, std::size_t index) {
    return index < list.size() ? list[index] : T{};
}

// Gold, the second resource (wood and jewels alike, as a won wave pays them), enhance stones, experience.
struct StageAmounts {
    double gold = 0;
    std::int32_t res = 0;
    std::int32_t stones = 0;
    std::int32_t exp = 0;
};

// Stamina of a stage start on the page `diff`: the table's entry by difficulty; a short list costs nothing more.
std::int32_t stageCost(std::int32_t diff);
// Whether stage n (1 to 150) is cleared; false for a stage the player has no record of.
bool isCleared(std::int32_t stage);
// HARD opens with stage 50, EXPERT with stage 100; NORMAL always.
bool difficultyOpen(std::int32_t diff);
// The amounts the detail shows: the first set until the stage is cleared, the second after.
StageAmounts shownAmounts(const StageDt& row, bool cleared);

// The reasons a claim is refused, in the order they are checked; None when it may be taken.
enum class eClaim { None, TooFewStars, BoxListFull, NoRoom };
// A stage chest goes into the box list; a star box is opened at once and must fit the item and jewel storage.
eClaim chestClaim();
eClaim starBoxClaim(std::int32_t boxNo, bool starsReached);
// Gives a stage's chest to the box list and marks it taken, saved with the box list.
void takeChest(StageData& stage, std::int32_t chestNo);
// Marks star box i of the page `diff` taken, saved.
void takeStarBox(std::int32_t diff, std::int32_t index);
bool starBoxTaken(std::int32_t diff, std::int32_t index);

// Pays a stage start's stamina and marks the stage as the one the match plays; false (and nothing spent) when the
// stamina is short.
bool startStage(std::int32_t stage);

// A won wave of a stage start: marks the stage cleared, raises the best stage, pays the amounts its detail showed
// and saves, and clears the stage choice, so that the further automatic waves of the run are plain waves. Nothing
// (and no amounts) when the won wave was no stage start.
std::optional<StageAmounts> recordStageWin();

} // namespace stages
