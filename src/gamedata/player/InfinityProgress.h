#pragma once
// Where an infinity run starts: it follows the main wave series, so that starting one never sets the player's
// progress back. The match end after a won wave and the return both call it, and it is the one home of the rule.
#include <cstdint>

namespace infinity {

// The infinity index that stands for the wave index `waveIdx`: the wave less the tuning offset `plusIdx` that an
// infinity start adds back, and never below the first index.
std::int32_t indexForWave(std::int32_t waveIdx, std::int32_t plusIdx);

// Sets the stage store's infinity index from the current wave record and saves it.
void followWaveRecord();

} // namespace infinity
