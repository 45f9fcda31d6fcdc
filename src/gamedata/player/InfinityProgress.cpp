/*
 * Derives the infinity index from the wave record and keeps the static field and its saved key in
 * step.
 */
#include "gamedata/player/InfinityProgress.h"

#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/tables/DBLoader.h"

#include <algorithm>
#include <cstdint>

namespace infinity {

namespace {
constexpr std::int32_t kFirstIndex = 1;
constexpr const char* kIndexKey = "_ifIdx";
} // namespace

std::int32_t indexForWave(std::int32_t waveIdx, std::int32_t plusIdx) {
    // Subtracted in 64 bits so that nothing overflows before the clamp: with an offset of 10, wave
    // 50 gives 40 and wave 5 gives 1.
    std::int64_t index = std::int64_t{waveIdx} - plusIdx;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(index, kFirstIndex, INT32_MAX));
}

void followWaveRecord() {
    UserStageData::_ifIdx = indexForWave(UserData::_myWaveData.idx, DBLoader::extraValue().IFPlusIdx);
    PlayerPrefEx::setInt(kIndexKey, UserStageData::_ifIdx);
}

} // namespace infinity
