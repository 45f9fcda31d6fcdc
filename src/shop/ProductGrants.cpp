/*
 * Turns the name of a shop row into changes of the player's data. A paid good enters at
 * grantProduct and goes to grantNamed, which looks the row up, reads its first value as the amount
 * and picks the change by exact name; a set goes on to grantSet, which sends each listed row back
 * through grantNamed and joins the refresh bits on the way up. Advertisement goods take their own
 * path through payAdReward, which matches parts of the name and counts the view under the row's
 * index. It does not test the daily cap itself, so a caller has to ask adViewAllowed first.
 */
#include "shop/ProductGrants.h"

#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/wallet/CurrencyChange.h"
#include "services/TimedRewards.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

#include <array>
#include <chrono>
#include <fmt/format.h>
#include <string>

namespace shop {
namespace {

constexpr const char* kLastResetDayKey = "_beforeAdCheck";
// Sets nest at most this deep; deeper means a set that contains itself, which grants nothing more.
constexpr int kDeepestSet = 4;

// A row without values reads as 0, so front() is never called on an empty list.
float firstValue(const ShopDt& row) { return row.BasicVal.empty() ? 0.0f : row.BasicVal.front(); }
std::int32_t wholeValue(const ShopDt& row) { return wg::saturate<std::int32_t>(firstValue(row)); }

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names)
        if (n == name) return true;
    return false;
}

void setFlag(std::int32_t& flag, const char* key) {
    flag = 1;
    PlayerPrefEx::setInt(key, flag);
}

void grantBox(std::int32_t itemNo) {
    Item box;
    box._iNo = itemNo;
    box._newIcon = true;
    // Taken before the push, so it equals the position the new box gets: with three boxes held it
    // is 3.
    box._idx = static_cast<std::int32_t>(UserItemData::_myItemBoxList.size());
    UserItemData::_myItemBoxList.push_back(box);
    // Saved with the payment, not with the next save of the item store.
    UserItemData::SaveData();
}

std::uint32_t grantNamed(std::string_view name, int depth);

// Its answer holds kRefreshPackages even when the set stops at the depth limit or lists no row
// that exists. grantProduct starts at depth 0, so sets at depths 0 to 3 are opened and one at
// depth 4 is refused.
std::uint32_t grantSet(const ShopDt& set, int depth) {
    std::uint32_t refresh = kRefreshPackages;
    if (depth >= kDeepestSet) {
        wg::log().warn("shop: the set {} nests too deep; its contents are not granted", set.Name);
        return refresh;
    }
    // For a set the values are row indices, not amounts. An index without a row is skipped and the
    // rest of the set is still granted.
    for (float index : set.BasicVal)
        if (RowRef<ShopDt> part = DBLoader::GetShopData(wg::saturate<std::int32_t>(index)))
            refresh |= grantNamed(part->Name, depth + 1);
    // The bought flags go by the set's own name and are written after its contents; set_4 passes
    // through here without one.
    if (set.Name == "set_1") setFlag(UserData::_set1BuyCheck, "_set1BuyCheck");
    if (set.Name == "set_2") setFlag(UserData::_set2BuyCheck, "_set2BuyCheck");
    if (set.Name == "set_3") setFlag(UserData::_set3BuyCheck, "_set3BuyCheck");
    return refresh;
}

// The row must exist before the name is looked at, also for goods that use no amount, such as
// mana_4. Branches that change what a screen shows return their bits at once; the others fall
// through to the end.
std::uint32_t grantNamed(std::string_view name, int depth) {
    RowRef<ShopDt> row = DBLoader::GetShopData(name);
    if (!row) return kRefreshNone;
    const std::int32_t v = wholeValue(*row);
    if (isOneOf(name, {"gold_2", "gold_3", "gold_4"})) {
        currency::addGold(v);
    } else if (isOneOf(name, {"res_2", "res_3", "res_4"})) {
        currency::addWoodAndJewel(v, true); // paid goods go in whole, even into a full storage
    } else if (isOneOf(name, {"mana_2", "mana_3"})) {
        UserData::UpdateMana(v);
    } else if (name == "mana_4") {
        UserData::BuyAutoMana();
        return kRefreshBattleCells | kRefreshPackages;
    } else if (isOneOf(name, {"speed_2", "speed_3"})) {
        UserData::UpdateSpeed3(v);
    } else if (name == "speed_4") {
        UserData::BuySpeed();
        return kRefreshBattleCells | kRefreshPackages;
    } else if (name == "bldg_1") {
        setFlag(UserData::_buildInstantly, "_buildInstantly");
        return kRefreshBattleCells | kRefreshTownBuild | kRefreshPackages;
    } else if (isOneOf(name, {"work_1", "work_2"})) {
        // Purchases add up: 10 held and a value of 5 leave 15. The saturating sum stays at the
        // type's limit instead of wrapping round to a negative speed.
        UserData::_workerSpeed = wg::saturatingAdd(UserData::_workerSpeed, v);
        PlayerPrefEx::setInt("_workerSpeed", UserData::_workerSpeed);
        return kRefreshTownWorkers;
    } else if (isOneOf(name, {"energy_1", "energy_2", "energy_3"})) {
        UserStageData::AddStamina(v);
    } else if (isOneOf(name, {"key_1", "key_2", "key_3"})) {
        UserStageData::AddKey(v);
        return kRefreshKeys;
    } else if (isOneOf(name, {"box_1", "box_2", "box_4", "box_5"})) {
        // Here the row's value is the item number of the box, not an amount; one box is granted
        // for each call.
        grantBox(v);
        return kRefreshBoxes;
    } else if (isOneOf(name, {"set_1", "set_2", "set_3", "set_4"})) {
        // The depth is passed on unchanged, since grantSet adds the one level for the rows it
        // lists.
        return grantSet(*row, depth);
    }
    // Reached by gold, wood and jewels, mana, speed and energy amounts, and also by a listed row
    // whose name has no branch above.
    return kRefreshNone;
}

bool contains(const ShopDt& row, std::string_view part) { return row.Name.find(part) != std::string::npos; }

} // namespace

std::uint32_t grantProduct(std::string_view name) { return grantNamed(name, 0); }

std::int32_t adViewsToday(const ShopDt& row) { return PlayerPrefEx::getInt(UserData::adCountKey(row.Index)); }

// With a cap of 10 the counts 0 to 9 allow a view, so the tenth is still allowed at count 9 and an
// eleventh is refused at 10.
bool adViewAllowed(const ShopDt& row) { return adViewsToday(row) < kDailyAdCap; }

// The tests are independent and look for the part anywhere in the name, so a name holding two of
// the parts is paid for both. The speed goes to UpdateSpeed2 here, while the paid speed goods use
// UpdateSpeed3.
void payAdReward(const ShopDt& row) {
    const std::int32_t v = wholeValue(row);
    if (contains(row, "res_")) currency::addWoodAndJewel(v, false);
    if (contains(row, "speed_")) UserData::UpdateSpeed2(v);
    if (contains(row, "mana_")) UserData::UpdateMana(v);
    if (contains(row, "gold_")) currency::addGold(v);
    PlayerPrefEx::setInt(UserData::adCountKey(row.Index), wg::saturatingAdd(adViewsToday(row), 1));
}

bool dailyAdCheck(std::int32_t dayOfMonth) {
    const std::int32_t lastDay = PlayerPrefEx::getInt(kLastResetDayKey);
    // Tests for a difference, not for a later day, because the number drops at the end of a month:
    // after a reset on day 31, day 1 must reset too.
    const bool reset = dayOfMonth != lastDay;
    if (reset) {
        UserData::ResetAdCnt();
        // Storing the day makes further checks on the same day leave the counts alone.
        PlayerPrefEx::setInt(kLastResetDayKey, dayOfMonth);
    }
    wg::log().info("shop: day check on day {} (last reset on day {}){}", dayOfMonth, lastDay,
                   reset ? ": the daily counts start over" : "");
    return reset;
}

bool dailyAdCheckAt(std::int64_t unixSeconds) {
    using namespace std::chrono;
    // floor goes to the earlier midnight, which keeps the time of day below from turning negative.
    // 90000 seconds give 2 January 1970 and a rest of 3600, logged as 01:00:00.
    const sys_days day = floor<days>(sys_seconds{seconds{unixSeconds}});
    const year_month_day date{day};
    const hh_mm_ss time{seconds{unixSeconds} - day.time_since_epoch()};
    wg::log().info("shop: the game's time is {:04}/{:02}/{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                   static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                   time.minutes().count(), time.seconds().count());
    return dailyAdCheck(static_cast<std::int32_t>(static_cast<unsigned>(date.day())));
}

void AdTimeCheck() {
    // Without a timed reward object there is no clock to ask, and the check is left out.
    if (TimedRewards::exists()) dailyAdCheckAt(TimedRewards::instance().now());
}

void installDailyAdCheck() { TimedRewards::dailyCheck = AdTimeCheck; }

} // namespace shop
