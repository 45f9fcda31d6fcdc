#pragma once
// What each shop good hands over, as plain rules that the shop's screens and the tests call alike: the grant of
// a paid good by its row's name (packages grant the rows they list), the pay-out of a good watched for with an
// advertisement and its daily cap, and the day check that sets those caps back. Each grant saves what it changed
// in the frame of the payment; the screens that show a granted good are named in the answer, for the caller to
// redraw.
#include "gamedata/tables/EconomyRecords.h"

#include <cstdint>
#include <string_view>

namespace shop {

// The screens a grant changed, as bits: the caller redraws those that exist.
enum GrantRefresh : std::uint32_t {
    kRefreshNone = 0,
    kRefreshBattleCells = 1u << 0, // owned marks of the battle goods
    kRefreshPackages = 1u << 1,
    kRefreshTownBuild = 1u << 2, // the town bar's instant-construction icon
    kRefreshTownWorkers = 1u << 3,
    kRefreshKeys = 1u << 4,
    kRefreshBoxes = 1u << 5,
};

// Hands over the good of the row with this exact name; a name the table does not list grants nothing.
std::uint32_t grantProduct(std::string_view name);

// How many advertisements one good may be watched for in a day.
constexpr std::int32_t kDailyAdCap = 10;
std::int32_t adViewsToday(const ShopDt& row);
bool adViewAllowed(const ShopDt& row);
// Pays an advertisement-paid good and counts the view (also when the storage refused wood or jewels).
void payAdReward(const ShopDt& row);

// The day check of the advertisement caps: when the day of the month differs from that of the last reset, every
// daily count falls back to 0. Answers whether it reset.
bool dailyAdCheck(std::int32_t dayOfMonth);
// The same for a time in seconds since 1970, on the game's clock (no time-zone shift).
bool dailyAdCheckAt(std::int64_t unixSeconds);
// The day check with the timed free reward's current time.
void AdTimeCheck();
// Makes the timed free reward run the day check at start-up.
void installDailyAdCheck();

} // namespace shop
