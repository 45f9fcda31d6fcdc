#pragma once
// What fallen enemies leave, as plain rules: whether a monster drops a jewel and which, the two boxes of a boss,
// the extra WP pickups for several kills at once and the pickup of every tenth kill. Draws come from the game's
// seeded generator, so a run repeats with its seed.
#include <cstdint>
#include <utility>
#include <vector>

struct BonusWPDt;
struct BossBoxDt;
struct GemBoxDt;

class DropRules {
public:
    DropRules() = delete;

    static constexpr std::int32_t kGemDrawMax = 999; // the jewel chance is in tenths of a percent
    static constexpr std::int32_t kPickupEveryKills = 10;
    static constexpr float kBonusPickupStep = 0.5f; // extra pickups line up to the left of the first death

    // A draw of 1 to 999 at or below the rate x 10 drops a jewel.
    static bool gemDrops(float monGemRate, std::int32_t draw);
    static std::int32_t drawGemChance();
    // The jewel row of a wave: the last row covers every wave from its start on, else the first row whose range
    // holds the wave; null when none does.
    static const GemBoxDt* gemRowFor(const std::vector<GemBoxDt>& rows, std::int32_t wave);
    // An entry drawn uniformly from all but the last (the only one of a list of one); 0 for an empty list.
    static std::int32_t pickGem(const std::vector<std::int32_t>& gemNo);
    static std::int32_t pickGem(const std::vector<std::int32_t>& gemNo, std::int32_t index);

    // The two box numbers of a boss: the first row whose range holds the wave; a row that ends at -1 gives the
    // last row's boxes. (0, 0) when no row applies.
    static std::pair<std::int32_t, std::int32_t> bossBoxes(const std::vector<BossBoxDt>& rows, std::int32_t wave);

    // Extra pickups for `kills` deaths in one pass: the last row whose range holds the count; 0 when none does.
    static std::int32_t bonusWp(const std::vector<BonusWPDt>& rows, std::int32_t kills);
    static bool killLeavesPickup(std::int32_t killCount) { return killCount > 0 && killCount % kPickupEveryKills == 0; }
};
