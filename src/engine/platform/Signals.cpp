#include "engine/platform/Signals.h"

#include <atomic>
#include <csignal>

namespace wg::signals {

namespace {

std::atomic<bool> quitFlag{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the flag is set from a signal handler");

void onQuitSignal(int) { quitFlag.store(true); }

void install(int signal) {
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    // Back to the default after one delivery: the second Ctrl-C is the forceful one.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(signal, &action, nullptr);
}

} // namespace

void installQuitHandlers() {
    install(SIGTERM);
    install(SIGINT);
}

bool quitRequested() { return quitFlag.load(); }

void clearQuitRequest() { quitFlag.store(false); }

} // namespace wg::signals
