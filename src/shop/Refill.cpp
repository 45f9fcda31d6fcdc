/*
 * Works the refill on a Counter copied out of the player's stores: energy or keys fill it,
 * catchUp, catchUpKeys or tick change it, and storeEnergy or storeKeys write its count and end
 * time back and save. Until then a change lives only in the copy. Advertisements and the key
 * extension change the player's data directly, so a Counter taken before them is out of date.
 */
#include "shop/Refill.h"

#include "collection/Purchases.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/tables/DBLoader.h"

#include <algorithm>

namespace refill {

namespace {

constexpr std::int32_t kNone = -1;

// Needs a period above 0, which both callers check. With period 100, end time 1000 and now 1250,
// away is 250: points fell due at 1000, 1100 and 1200, so n is 3, and the next is due at 1250 +
// 100 - 50 = 1300.
void addPoints(Counter& c, std::int32_t now) {
    std::int32_t n = 0;
    if (now >= c.endTime) {
        std::int32_t away = now - c.endTime;
        n = away / c.period + 1;
        c.endTime = now + c.period - away % c.period;
    }
    c.count = c.count + n > c.max ? c.max : c.count + n;
}

} // namespace

void catchUp(Counter& c, std::int32_t now) {
    if (c.count >= c.max || c.period <= 0) return;
    addPoints(c, now);
}

void catchUpKeys(Counter& c, std::int32_t now) {
    if (c.period <= 0) return;
    // The end time set here lies ahead of now, so the catch-up on the next line adds nothing yet.
    if (c.endTime == kNone && c.count < c.max) c.endTime = now + c.period;
    if (c.endTime != kNone && c.count < c.max) addPoints(c, now);
}

bool tick(Counter& c, std::int32_t now) {
    if (c.endTime == kNone) return false;
    if (c.count < c.max) {
        if (now < c.endTime) return false;
        ++c.count;
        // Gives one point a call and counts the next period from now, without carrying over
        // lateness as the catch-up does.
        c.endTime = c.count >= c.max ? kNone : now + c.period;
        return true;
    }
    // The counter is full but an end time still stands, as after a catch-up that filled it.
    // Clearing it counts as a change, so that it gets saved.
    c.endTime = kNone;
    return true;
}

Counter energy() {
    return {UserStageData::_staminaCnt, UserStageData::_staminaMax, UserStageData::_staminaEndTime,
            UserStageData::_staminaReloadTime};
}

void storeEnergy(const Counter& c) {
    UserStageData::_staminaCnt = c.count;
    UserStageData::_staminaEndTime = c.endTime;
    UserStageData::SaveData();
}

Counter keys() {
    return {UserItemData::_keyCnt, UserItemData::GetKeyMaxCnt(), UserItemData::_keyEndTime,
            DBLoader::etcValues().KeyCoolTime};
}

void storeKeys(const Counter& c) {
    UserItemData::_keyCnt = c.count;
    UserItemData::_keyEndTime = c.endTime;
    UserItemData::SaveData();
}

bool energyAdAllowed() { return UserData::_energyAdsCnt < kEnergyAdsADay; }

void grantEnergyAd() {
    UserStageData::AddStamina(DBLoader::etcStage().EnergyAddCnt);
    ++UserData::_energyAdsCnt;
    UserData::SaveAllData();
}

bool keyAdAllowed() { return UserData::_keyAdsCnt < DBLoader::etcValues().KeyAdsMaxCnt; }

void grantKeyAd() {
    UserStageData::AddKey(DBLoader::etcValues().KeyAdsPlusCnt);
    ++UserData::_keyAdsCnt;
    UserData::SaveAllData();
}

// The price grows with each extension bought: at 10 stones a step, the third costs 10 * (2 + 1) =
// 30.
std::int32_t keyExtensionCost() { return DBLoader::etcValues().KeyNeedStone * (UserItemData::_keyMaxUpgradeCnt + 1); }

bool keyExtensionOpen() { return UserItemData::_keyMaxUpgradeCnt < DBLoader::etcValues().KeyMaxCnt; }

bool buyKeyExtension() {
    // The limit is tested first, so a closed extension takes no stones.
    if (!keyExtensionOpen() || !payEnhanceStones(keyExtensionCost())) return false;
    ++UserItemData::_keyMaxUpgradeCnt;
    UserItemData::SaveData();
    return true;
}

} // namespace refill
