/*
 * Keeps time as one count of local seconds and converts it to and from text. now() answers from
 * the frozen moment or from localNow() plus a shift, and both set() and advance() end in changing
 * that stored value. parse() and format() use the same count, so a parsed text can be passed
 * straight to the clock.
 */
#include "engine/platform/WallClock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace wg {

namespace {

constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr int64_t kSecondsPerDay = 24 * kSecondsPerHour;

// Reads exactly `digits` decimal digits at `pos`, or fails (no sign, no spaces).
std::optional<int> readNumber(std::string_view text, size_t pos, size_t digits) {
    if (pos + digits > text.size()) return std::nullopt;
    int value = 0;
    for (char c : text.substr(pos, digits)) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool hasSeparator(std::string_view text, size_t pos, std::string_view allowed) {
    return pos < text.size() && allowed.find(text[pos]) != std::string_view::npos;
}

// Looks at the first ten characters only; parse() cuts the text and judges what follows.
std::optional<int64_t> parseDate(std::string_view text) {
    auto year = readNumber(text, 0, 4);
    auto month = readNumber(text, 5, 2);
    auto day = readNumber(text, 8, 2);
    if (!year || !month || !day || !hasSeparator(text, 4, "-") || !hasSeparator(text, 7, "-")) return std::nullopt;
    std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(unsigned(*month)),
                                     std::chrono::day(unsigned(*day))};
    // Refuses days that the calendar lacks, such as 2026-02-30.
    if (!date.ok()) return std::nullopt;
    // 1970-01-02 is day 1 and gives 86400.
    return std::chrono::sys_days(date).time_since_epoch().count() * kSecondsPerDay;
}

// Takes exactly eight characters: "01:02:03" gives 3600 + 120 + 3 = 3723, while a fraction or a
// zone suffix makes it fail.
std::optional<int64_t> parseTimeOfDay(std::string_view text) {
    auto hour = readNumber(text, 0, 2);
    auto minute = readNumber(text, 3, 2);
    auto second = readNumber(text, 6, 2);
    if (text.size() != 8 || !hour || !minute || !second || !hasSeparator(text, 2, ":") || !hasSeparator(text, 5, ":"))
        return std::nullopt;
    if (*hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    return *hour * kSecondsPerHour + *minute * kSecondsPerMinute + *second;
}

} // namespace

WallClock WallClock::system() { return WallClock(Mode::System, 0); }

WallClock WallClock::fixed(int64_t seconds) { return WallClock(Mode::Fixed, seconds); }

// With the machine at 1000, startingAt(5000) stores a shift of 4000; ten seconds later now() gives
// 1010 + 4000 = 5010.
WallClock WallClock::startingAt(int64_t seconds) { return WallClock(Mode::Offset, seconds - localNow()); }

int64_t WallClock::now() const {
    switch (mode_) {
    case Mode::Fixed:
        return value_;
    case Mode::Offset:
        return localNow() + value_;
    case Mode::System:
        break;
    }
    return localNow();
}

void WallClock::set(int64_t seconds) {
    if (mode_ == Mode::Fixed) {
        value_ = seconds;
        return;
    }
    // A System clock turns into an Offset one here and does not go back to following the machine
    // exactly.
    mode_ = Mode::Offset;
    value_ = seconds - localNow();
}

void WallClock::advance(int64_t seconds) { set(now() + seconds); }

int64_t WallClock::localNow() {
    std::time_t utc = std::time(nullptr);
    std::tm local{};
    localtime_r(&utc, &local);
    // tm_gmtoff is the seconds east of UTC, summer time included: two hours east adds 7200. Local
    // time therefore jumps when summer time starts or ends, and an Offset clock jumps with it.
    return int64_t(utc) + local.tm_gmtoff;
}

std::optional<int64_t> WallClock::parse(std::string_view text) {
    constexpr size_t kDateLength = 10;
    auto date = parseDate(text.substr(0, kDateLength));
    if (!date || (text.size() != kDateLength && !hasSeparator(text, kDateLength, "T "))) return std::nullopt;
    if (text.size() == kDateLength) return date;
    // The separator check above ensures at least eleven characters, so this substr() cannot start
    // past the end and throw.
    auto time = parseTimeOfDay(text.substr(kDateLength + 1));
    if (!time) return std::nullopt;
    return *date + *time;
}

std::string WallClock::format(int64_t seconds) {
    using namespace std::chrono;
    sys_seconds moment{std::chrono::seconds(seconds)};
    // Rounding down keeps the time of day positive before 1970: -1 gives 1969-12-31T23:59:59.
    auto day = floor<days>(moment);
    year_month_day date{day};
    hh_mm_ss time{moment - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()), int(time.hours().count()), int(time.minutes().count()),
                  int(time.seconds().count()));
    return text;
}

} // namespace wg
