#pragma once
// Encodes synthesised audio as a 16-bit PCM WAV file at the synthesiser's rate.

#include <cstdint>
#include <string>
#include <vector>

#include "Synth.h"

namespace wg::bake {

std::vector<uint8_t> encodeWav(const Audio& audio);
// Writes atomically (a temporary file, then a rename); false when the file cannot be written.
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace wg::bake
