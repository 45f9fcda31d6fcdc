#pragma once
// Keeps the warnings that a test provokes on purpose out of its output.
#include "engine/core/Log.h"

namespace wg::test {

struct QuietLog {
    QuietLog() { log().set_level(spdlog::level::err); }
    ~QuietLog() { log().set_level(spdlog::level::info); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
};

} // namespace wg::test
