#pragma once
// The local notification scheduler: a message that a phone would show after a delay (a daily reminder, a finished
// construction, a timed reward). The desktop shows none: what was scheduled and cancelled is kept as a bounded
// local record beside the save ("notifications.jsonl"), and what is still ahead in memory.
#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <vector>

class LocalNotifications {
public:
    LocalNotifications() = delete;

    struct Notification {
        int64_t due = 0; // wall-clock seconds
        std::string title;
        std::string message;
        wg::Color accent;
    };
    static constexpr size_t kMaxPending = 64; // the oldest goes first beyond this

    // A notification `delaySeconds` from now (at least now).
    static void schedule(double delaySeconds, const std::string& title, const std::string& message, wg::Color accent);
    // Cancels everything scheduled by the game.
    static void cancelAll();
    // What is still ahead, oldest scheduled first.
    static std::vector<Notification> pending();
};
