/*
 * Turns seconds and numbers into the texts and colours that screens show, and reads the wall clock
 * for the timers. The duration texts split their seconds with clockParts and differ in which parts
 * they leave out, while GetTimeLeftText divides 64-bit seconds itself. Large numbers and health go
 * through GetNumberByKMBT, which builds its text in one shared buffer and returns a copy of it.
 */
#include "foundation/Util.h"

#include "foundation/Environments.h"
#include "foundation/Global.h"
#include "foundation/TextLoader.h"

#include "engine/core/Numbers.h"
#include "engine/platform/App.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace {

constexpr std::int32_t kDay = 86'400, kHour = 3'600, kMinute = 60, kHoursPerDay = 24;

std::string numberText; // reused by the number texts that counters call every frame

struct UnitWords {
    const char *day, *hour, *minute, *second;
};
constexpr UnitWords kEnglishUnits{"d", "h", "m", "s"};
constexpr UnitWords kKoreanUnits{"일", "시간", "분", "초"};

// The clock of the parts: days (only from a day on), hours (only when there are any), minutes, seconds.
struct ClockParts {
    std::int32_t days, hours, minutes, seconds;
};
ClockParts clockParts(std::int32_t s) {
    // Whole days come off the hours, so 90061 seconds give 1 day, 25 - 24 = 1 hour, 1 minute and 1
    // second. It expects 0 or more; the callers here sort out negative input first.
    return {s / kDay, s / kHour - kHoursPerDay * (s / kDay), (s % kHour) / kMinute, s % kMinute};
}

std::string clockText(std::int32_t s, const char* numberForm) {
    ClockParts p = clockParts(s);
    std::string text;
    if (s >= kDay) text += fmt::format(fmt::runtime(numberForm), p.days) + ":";
    if (p.hours > 0) text += fmt::format(fmt::runtime(numberForm), p.hours) + ":";
    text += fmt::format(fmt::runtime(numberForm), p.minutes) + ":";
    text += fmt::format(fmt::runtime(numberForm), p.seconds);
    return text;
}

} // namespace

// ---- clock ----

std::int32_t Util::GetUnixTime() { return wg::saturate<std::int32_t>(wg::App::current().clock().now()); }

int Util::GetTimeHour() {
    std::int64_t now = wg::App::current().clock().now();
    // The remainder of a negative time is negative, so a day is added before the second remainder:
    // -3600 becomes 82800, hour 23.
    return static_cast<int>(((now % kDay) + kDay) % kDay / kHour);
}

// ---- durations ----

std::string Util::GetReplaceTime(std::int32_t seconds) { return GetReplaceTime(seconds, TextLoader::isKorean()); }

std::string Util::GetReplaceTime(std::int32_t s, bool korean) {
    const UnitWords& words = korean ? kKoreanUnits : kEnglishUnits;
    if (s < 0) return {};
    if (s == 0) return std::string("0") + words.second;
    ClockParts p = clockParts(s);
    std::string text;
    if (s >= kDay) text += fmt::format("{}{}", p.days, words.day);
    if (p.hours > 0) text += fmt::format("{}{}", p.hours, words.hour);
    // Tested on the rest of the hour, so that minutes of zero are left out: 3605 reads 1h5s.
    if (s % kHour >= kMinute) text += fmt::format("{}{}", p.minutes, words.minute);
    if (p.seconds > 0) text += fmt::format("{}{}", p.seconds, words.second);
    return text;
}

std::string Util::GetReplaceTime2(std::int32_t s) { return s <= 0 ? "0:0" : clockText(s, "{}"); }

std::string Util::GetReplaceTime3(std::int32_t s) { return s <= 0 ? "MAX" : clockText(s, "{:02}"); }

std::string Util::GetTimeLeftText(std::int64_t s) {
    s = std::max<std::int64_t>(s, 0);
    auto pair = [](const char* id, std::int64_t big, std::int64_t small) {
        return wg::formatText(Global::getText(id), {big, small});
    };
    if (s >= kDay) return pair("UI_Time_DaysHours", s / kDay, s % kDay / kHour);
    if (s >= kHour) return pair("UI_Time_HoursMinutes", s / kHour, s % kHour / kMinute);
    return pair("UI_Time_MinutesSeconds", s / kMinute, s % kMinute);
}

// ---- numbers ----

std::string Util::GetNumberByKMBT(double value) {
    numberText.clear();
    auto scaled = [&](double unit, char suffix) {
        // Rounded before it is formatted, so that halves go to even: 1250000 is 12.5 tenths of a
        // million, becomes 12 and reads 1.2M.
        numberText += wg::formatFixed(wg::roundHalfEven(value / unit * 10) / 10, 1);
        numberText += suffix;
    };
    // The limits themselves are not shortened: exactly 1000000 is written as a whole number, and
    // so are negative values.
    if (value > B_NUM)
        scaled(B_NUM, 'B');
    else if (value > M_NUM)
        scaled(M_NUM, 'M');
    else
        numberText += wg::formatFixed(wg::roundHalfEven(value), 0);
    return numberText;
}

std::string Util::GetThousandCommaText(double value) { return value == 0 ? "0" : GetNumberByKMBT(value); }

// The floor comes first because the formatting would round 317.6 up to 318.
std::string Util::GetHpText(double hp) { return GetNumberByKMBT(std::max(std::floor(hp), 0.0)); }

std::string Util::GetSystemLanguage() { return TextLoader::isKorean() ? "KOR" : "ENG"; }

// ---- ratings and sums ----

wg::Color Util::GetRatingTextColor(eRating rating, bool whiteNormal, int tier) {
    constexpr int kTopTier = 4;
    constexpr wg::Color green = rgba8(21, 161, 25), blue = rgba8(26, 138, 255), yellow = rgba8(255, 206, 0);
    constexpr wg::Color purple = rgba8(128, 65, 217), grey{0.5f, 0.5f, 0.5f, 1};
    // The top tier shows the colour of the next rating up: a Magic item turns from green to blue.
    // For a Normal item whiteNormal outranks the tier.
    bool top = tier == kTopTier;
    switch (rating) {
    case eRating::Normal:
        return whiteNormal ? wg::Color::white() : top ? green : grey;
    case eRating::Magic:
        return top ? blue : green;
    case eRating::Rare:
        return top ? yellow : blue;
    case eRating::Unique:
        return top ? purple : yellow;
    }
    return wg::Color::white();
}

double Util::GetSumNfromM(double n, double m) {
    auto fn = static_cast<float>(n), fm = static_cast<float>(m);
    // The sum of 1 to m less the sum of 1 to n - 1: for 3 to 5 that is 15 - 3 = 12.
    return (fm + 1) * fm * 0.5f - (fn - 1) * (fn * 0.5f);
}

std::int32_t Util::GetSumNfromM(std::int32_t n, std::int32_t m) {
    return wg::truncToInt(GetSumNfromM(static_cast<double>(n), static_cast<double>(m)));
}

std::string Util::GetFileName(std::string_view description) {
    // Without a blank, find gives npos and the whole text is returned.
    return std::string(description.substr(0, description.find(' ')));
}
