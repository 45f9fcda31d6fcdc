#pragma once
// The date and time of day as the player's wall clock shows them, for daily rewards and refills. Tests and
// `--clock` pin it to a chosen moment, either frozen or running on from there, so a run can be repeated.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wg {

class WallClock {
public:
    // Follows the machine's clock.
    static WallClock system();
    // Stays at `seconds` until moved with set() or advance().
    static WallClock fixed(int64_t seconds);
    // Shows `seconds` now and runs on at the machine's pace.
    static WallClock startingAt(int64_t seconds);

    // Seconds since 1970: the local date and time read as if they were UTC, so that midnight falls on a
    // multiple of a day wherever the player lives.
    int64_t now() const;

    // Moves a clock by hand; a running clock keeps running from the new moment.
    void set(int64_t seconds);
    void advance(int64_t seconds);

    // "2026-01-05T12:00:00" (or with a space for the T, or a date alone for its midnight); nothing when malformed.
    static std::optional<int64_t> parse(std::string_view text);
    static std::string format(int64_t seconds);

    // The machine's local wall time, in the same reckoning as now().
    static int64_t localNow();

private:
    enum class Mode { System, Fixed, Offset };
    WallClock(Mode mode, int64_t value) : mode_(mode), value_(value) {}

    Mode mode_;
    int64_t value_; // the moment in Fixed mode, the shift from the machine's clock in Offset mode
};

} // namespace wg
