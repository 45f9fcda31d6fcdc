#pragma once
// The meta game's clock and the texts every screen writes the same way: durations, large numbers, health, the
// language code, the colour of an item rating. The other small shared operations sit in headers of their own:
// delayed calls and the camera shake (UtilCalls.h), weighted picks (UtilRandom.h), the storage and item-slot
// rules (gamedata/player/UtilStorage.h) and the support mail (services/SupportMail.h).
#include "foundation/ItemEnums.h"

#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Util {

constexpr float B_NUM = 1'000'000'000;
constexpr float M_NUM = 1'000'000;
constexpr float K_NUM = 1'000;

// Seconds since 1970 of the device's local wall time, counted as if it were UTC. All timers of the meta game hold
// times of this clock.
std::int32_t GetUnixTime();
int GetTimeHour(); // 0 to 23, local

// "1h2m5s" (or with the Korean unit words); "0s" for 0 and the empty text below 0.
std::string GetReplaceTime(std::int32_t seconds);
std::string GetReplaceTime(std::int32_t seconds, bool korean);
// "1:2:5": days and hours only when there are any; "0:0" for 0 or less.
std::string GetReplaceTime2(std::int32_t seconds);
// "01:02:05", each number at least two digits; "MAX" for 0 or less.
std::string GetReplaceTime3(std::int32_t seconds);
// A time left as a player reads it at a glance: its two largest units in the current language's words ("3d 14h",
// "5h 7m", "2m 30s"), from the text table; "0m 0s" for 0 or less. Wide enough for a date decades ahead.
std::string GetTimeLeftText(std::int64_t seconds);

// "1.5M", "2.0B" above a million or a billion (one decimal, halves to even); else the whole number.
std::string GetNumberByKMBT(double value);
// "0" for 0, else as GetNumberByKMBT (no group separators).
std::string GetThousandCommaText(double value);
// A health as every screen writes it: its whole part, never below 0, in the short form of GetNumberByKMBT, so that
// a gate of 317.6 reads 317 in the lobby and in the battle alike.
std::string GetHpText(double hp);

// "KOR" or "ENG": the language of the texts.
std::string GetSystemLanguage();

wg::Color GetRatingTextColor(eRating rating, bool whiteNormal, int tier);
// n + (n+1) + ... + m, in single precision as the balance data was tuned; the whole-number form truncates.
double GetSumNfromM(double n, double m);
std::int32_t GetSumNfromM(std::int32_t n, std::int32_t m);
// The name part of an asset's description "name (type)": the text up to its first blank.
std::string GetFileName(std::string_view description);

} // namespace Util
