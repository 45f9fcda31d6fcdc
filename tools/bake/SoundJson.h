#pragma once
// Reads sound-effect recipes and music scores from their JSON text. Unknown fields and bad values
// throw std::runtime_error with a message that names the field.

#include <string>

#include "Synth.h"

namespace wg::bake {

Effect parseEffect(const std::string& jsonText);
Score parseScore(const std::string& jsonText);

} // namespace wg::bake
