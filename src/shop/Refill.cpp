#include "shop/Refill.h"

#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/tables/DBLoader.h"

#include <algorithm>

namespace refill {

namespace {

constexpr std::int32_t kNone = -1;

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
    if (c.endTime == kNone && c.count < c.max) c.endTime = now + c.period;
    if (c.endTime != kNone && c.count < c.max) addPoints(c, now);
}

bool tick(Counter& c, std::int32_t now) {
    if (c.endTime == kNone) return false;
    if (c.count < c.max) {
        if (now < c.endTime) return false;
        ++c.count;
        c.endTime = c.count >= c.max ? kNone : now + c.period;
        return true;
    }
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

} // namespace refill
