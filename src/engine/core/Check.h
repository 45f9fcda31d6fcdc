#pragma once
// The engine's one error type and its checks: a broken promise (an empty handle used, a missing template, bad
// content) stops with a clear message instead of undefined behaviour.
#include <stdexcept>
#include <string>

namespace wg {

class EngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const std::string& message);

} // namespace wg

#define WG_CHECK(cond, message)                                                                                        \
    do {                                                                                                               \
        if (!(cond)) ::wg::fail(message);                                                                              \
    } while (false)
