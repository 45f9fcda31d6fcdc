/*
 * Turns a wave number and the balance rows into a list of spawn groups: the tuning gives the group
 * count and pattern row, the active auto-wave rows become kinds, and the pattern is walked over
 * those kinds. Nothing is remembered between calls, so the caller carries the stored group count
 * and the cursor from wave to wave. The content check replays the same chain over the loaded
 * tables.
 */
#include "battle/WaveRules.h"

#include "gamedata/tables/DBLoader.h"

#include <algorithm>

namespace {

constexpr std::int32_t kFirstCursor = 1;
constexpr std::int32_t kLastCursor = static_cast<std::int32_t>(WaveRules::kSpawnSizes.size());
constexpr std::string_view kGolem = "Golem";
constexpr std::string_view kBat = "Bat";
constexpr float kWaveLead = 1; // the wave timer runs a second past the last spawn interval

// When several active rows share a group number, the earliest in table order wins. The pointer
// leads into `kinds` and holds only while that vector is unchanged.
const sGWD* firstOfGroup(const std::vector<sGWD>& kinds, std::int32_t groupNum) {
    auto found = std::find_if(kinds.begin(), kinds.end(), [&](const sGWD& k) { return k._groupNum == groupNum; });
    return found == kinds.end() ? nullptr : &*found;
}

} // namespace

WaveRules::Tuning WaveRules::tuningOf(const ExtraValueDt& row) {
    return {row.MonGroupStart, row.MonGroupBasic, row.MonGroupMax, row.BossIdNum};
}

std::int32_t WaveRules::groupCount(std::int32_t wave, std::int32_t storedCount, const Tuning& tuning) {
    // With start 3, 2 per wave and maximum 10, wave 3 gives 9. Wave 4 still sees 9 stored and
    // gives 11, and wave 5 sees 11 and drops to 10.
    if (storedCount >= tuning.groupMax) return tuning.groupMax;
    if (wave == 1) return tuning.groupStart;
    float count = static_cast<float>(tuning.groupStart) + tuning.groupBasic * static_cast<float>(wave);
    // The cast drops the fraction: start 3 and 0.4 per wave give 4.6 at wave 4, so 4 groups.
    return static_cast<std::int32_t>(count);
}

// With 10 pattern rows, wave 7 reads row 7 and wave 10 reads row 0, so the first row serves the
// multiples of 10.
std::int32_t WaveRules::patternRow(std::int32_t wave, std::int32_t bossIdNum) {
    // A tuning row without pattern rows would divide by zero; it finds no pattern instead.
    return bossIdNum == 0 ? 0 : wave % bossIdNum;
}

bool WaveRules::rowActive(const AutoWaveDt& row, std::int32_t wave) {
    const std::int32_t start = row.StartNum, stream = row.StreamNum;
    // The equality test lets a row with a stream of 0 take part in its start wave, though it never
    // recurs.
    if (wave == start || (start <= wave && wave < start + stream)) return true;
    if (row.Term < 1) return false; // a row that never recurs
    // Start 5, stream 2 and term 10 at wave 16 give one round and a recurrence at 15, so waves 15
    // and 16 are active and 17 is not. Before the start, one round puts the recurrence past the
    // wave, which yields false.
    std::int32_t rounds = wave < start ? 1 : (wave - start) / row.Term;
    std::int32_t recurrence = start + rounds * row.Term;
    return recurrence <= wave && wave < recurrence + stream;
}

std::vector<sGWD> WaveRules::activeKinds(const std::vector<AutoWaveDt>& rows, std::int32_t wave, std::int32_t level) {
    std::vector<sGWD> kinds;
    for (const AutoWaveDt& row : rows) {
        if (!rowActive(row, wave)) continue;
        ePrefabs kind = parseEnumOrFail<ePrefabs>(row.Kind, "AutoWaveDt " + row.RowKey);
        kinds.push_back({kind, row.Race, eMonType::Normal, row.GroupNum, level, 0});
    }
    return kinds;
}

std::int32_t WaveRules::groupSize(const sGWD& kind, std::int32_t cursor) {
    if (kind._race == kGolem) return kGolemCount;
    if (kind._race == kBat) return kBatCount;
    // A cursor outside 1 to 9 (an old or damaged record) reads as the first size.
    if (cursor < kFirstCursor || cursor > kLastCursor) cursor = kFirstCursor;
    return kSpawnSizes[static_cast<std::size_t>(cursor - 1)];
}

std::int32_t WaveRules::nextCursor(std::int32_t cursor) {
    ++cursor;
    return cursor > kLastCursor || cursor < kFirstCursor ? kFirstCursor : cursor;
}

// The cursor also advances for Golems and Bats, though their size ignores it. Three ordinary
// groups from cursor 8 get sizes 5, 4 and 5 and leave the cursor at 2.
std::vector<sGWD> WaveRules::buildGroups(const std::vector<sGWD>& kinds, const std::vector<std::int32_t>& pattern,
                                         std::int32_t groupCount, std::int32_t bossIdNum, std::int32_t& cursor) {
    std::vector<sGWD> groups;
    // A negative count must become 0 before the cast, or it would turn into a huge unsigned number
    // of rounds.
    const auto wanted = static_cast<std::size_t>(std::max(groupCount, 0));
    // A round that finds any kind adds at least one group, so `wanted` rounds are enough. If the
    // pattern matches no active kind, the loop still ends and the list stays empty.
    for (std::size_t round = 0; round < wanted; ++round) {
        for (std::int32_t groupNum : pattern) {
            const sGWD* kind = firstOfGroup(kinds, groupNum);
            // A group number without an active kind is skipped and leaves the cursor where it is.
            if (!kind) continue;
            sGWD group = *kind;
            group._Count = groupSize(*kind, cursor);
            cursor = nextCursor(cursor);
            groups.push_back(group);
            if (groups.size() < wanted) continue;
            // Reached only once the full count exists, so the boss comes last and on top of that
            // count.
            if (const sGWD* boss = firstOfGroup(kinds, bossIdNum)) {
                sGWD bossGroup = *boss;
                bossGroup._monType = eMonType::Boss;
                bossGroup._Count = 1;
                groups.push_back(bossGroup);
            }
            return groups;
        }
    }
    return groups;
}

std::int32_t WaveRules::monsterTotal(const std::vector<sGWD>& groups) {
    std::int32_t total = 0;
    for (const sGWD& group : groups) total += group._Count;
    return total;
}

float WaveRules::spawnInterval(float waveDelay, float itemSpawnPercent) { return waveDelay * (1 - itemSpawnPercent); }

float WaveRules::waveMaxTime(float waveDelay, float itemSpawnPercent, std::size_t groups) {
    // A delay of 10 with a bonus of 0.2 gives intervals of 8 seconds; five groups then last 41
    // seconds.
    return kWaveLead + spawnInterval(waveDelay, itemSpawnPercent) * static_cast<float>(groups);
}

std::optional<std::int32_t> WaveRules::firstWaveWithoutGroup(std::int32_t waves) {
    const Tuning tuning = tuningOf(DBLoader::extraValue());
    const std::vector<WavePatternDt>& patterns = DBLoader::wavePtrnDts();
    std::int32_t stored = tuning.groupStart, cursor = kFirstCursor;
    for (std::int32_t wave = 1; wave <= waves; ++wave) {
        stored = groupCount(wave, stored, tuning);
        std::int32_t row = patternRow(wave, tuning.bossIdNum);
        // A wave whose pattern row lies outside the table counts as having no group, which also
        // guards the indexing below.
        if (row < 0 || static_cast<std::size_t>(row) >= patterns.size()) return wave;
        // The level is copied into the groups but has no influence on whether they exist, so 1
        // will do here.
        std::vector<sGWD> kinds = activeKinds(DBLoader::autoWaveDts(), wave, 1);
        if (buildGroups(kinds, patterns[static_cast<std::size_t>(row)].PtrnList, stored, tuning.bossIdNum, cursor)
                .empty())
            return wave;
    }
    return std::nullopt;
}

std::string WaveRules::checkWaves(std::int32_t waves) {
    if (std::optional<std::int32_t> wave = firstWaveWithoutGroup(waves))
        return "AutoWaveDt, WavePatternDt: wave " + std::to_string(*wave) + " has no monster group";
    return "";
}
