/*
 * Turns failures into a thrown EngineError and sends log lines to stderr through one shared
 * logger.
 */
#include "engine/core/Log.h"

#include "engine/core/Check.h"

#include <spdlog/sinks/stdout_color_sinks.h>

namespace wg {

void fail(const std::string& message) { throw EngineError(message); }

spdlog::logger& log() {
    // Built once, on first use: spdlog refuses a second logger of the same name.
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto made = spdlog::stderr_color_mt("wardgate");
        made->set_pattern("%^%l%$ %v");
        return made;
    }();
    return *logger;
}

} // namespace wg
