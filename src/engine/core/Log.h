#pragma once
// One logger for the engine and the game; logs carry no behaviour.
#include <spdlog/spdlog.h>

namespace wg {

spdlog::logger& log();

} // namespace wg
