#pragma once
// The make-up of a generated wave as plain rules: how many groups a wave has, which pattern row orders them,
// which monster kinds take part, how big each group is and how long the wave lasts. The wave manager calls them
// with the balance data and the player's wave record; tests and the content check call them without a scene.
#include "battle/sGWD.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct AutoWaveDt;
struct ExtraValueDt;

class WaveRules {
public:
    WaveRules() = delete;

    // The group sizes that follow each other from wave to wave and group to group; the wave record's cursor
    // (1 to 9) points into it.
    static constexpr std::array<std::int32_t, 9> kSpawnSizes{5, 4, 3, 4, 3, 5, 3, 5, 4};
    static constexpr std::int32_t kGolemCount = 1;
    static constexpr std::int32_t kBatCount = 8;

    struct Tuning {
        std::int32_t groupStart = 0; // groups of wave 1
        float groupBasic = 0;        // groups added per wave
        std::int32_t groupMax = 0;
        std::int32_t bossIdNum = 0; // number of pattern rows, and the boss's group number
    };
    static Tuning tuningOf(const ExtraValueDt& row);

    // The wave's number of groups. The cap looks at the count the previous wave stored, so the first wave past
    // the maximum keeps its larger count.
    static std::int32_t groupCount(std::int32_t wave, std::int32_t storedCount, const Tuning& tuning);
    // The pattern row of a wave: the remainder with the sign of the wave.
    static std::int32_t patternRow(std::int32_t wave, std::int32_t bossIdNum);

    // Whether an auto-wave row takes part: from its start on, for `StreamNum` waves, every `Term` waves.
    static bool rowActive(const AutoWaveDt& row, std::int32_t wave);
    // The kinds of the active rows, in table order, with no count yet.
    static std::vector<sGWD> activeKinds(const std::vector<AutoWaveDt>& rows, std::int32_t wave, std::int32_t level);

    // A group's size: Golems come alone and Bats in eights; the others take the cursor's size.
    static std::int32_t groupSize(const sGWD& kind, std::int32_t cursor);
    // The cursor after a group: 1 to 9 and round again.
    static std::int32_t nextCursor(std::int32_t cursor);

    // The wave's groups in spawn order: the pattern's group numbers, over and over, until `groupCount` groups
    // exist (at most `groupCount` rounds); then the boss, when a row of the boss's group number takes part.
    // `cursor` moves on by one for every group but the boss.
    static std::vector<sGWD> buildGroups(const std::vector<sGWD>& kinds, const std::vector<std::int32_t>& pattern,
                                         std::int32_t groupCount, std::int32_t bossIdNum, std::int32_t& cursor);
    static std::int32_t monsterTotal(const std::vector<sGWD>& groups);

    // Seconds between two groups, shortened by the item bonus (a fraction).
    static float spawnInterval(float waveDelay, float itemSpawnPercent);
    // The length the wave timer shows: a second more than all its spawn intervals.
    static float waveMaxTime(float waveDelay, float itemSpawnPercent, std::size_t groups);

    // Plays the balance data's waves 1 to `waves` in a row from a new wave record, carrying the group count and
    // the cursor over as the game does, and answers the first wave that has no group; none when all have one.
    static std::optional<std::int32_t> firstWaveWithoutGroup(std::int32_t waves);
    // The content check of the loaded balance data: the empty text when each of the first `waves` waves has a
    // group, else the fault.
    static constexpr std::int32_t kCheckedWaves = 1000;
    static std::string checkWaves(std::int32_t waves = kCheckedWaves);
};
