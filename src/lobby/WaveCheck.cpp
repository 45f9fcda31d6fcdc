/*
 * Looks up a feature's unlock wave by position in CheckWave, which follows the enum's numbering.
 */
#include "lobby/WaveCheck.h"

#include "gamedata/tables/DBLoader.h"
#include "gamedata/tables/EconomyRecords.h"

std::int32_t checkWave(eWaveCheck feature) {
    const std::vector<std::int32_t>& waves = DBLoader::extraValue().CheckWave;
    auto index = static_cast<std::size_t>(feature);
    return index < waves.size() ? waves[index] : 0;
}
