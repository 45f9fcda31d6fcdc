/*
 * Works out what a return pays and carries the return out on the UserData records, writing them
 * back through PlayerPrefEx. The pay is computed apart from the reset: `currentStones` depends on
 * the present wave record, so a caller must take the figure before `applyReturn` replaces that
 * record. The advertisement counter runs on its own and neither pays nor resets anything.
 */
#include "lobby/ReturnRules.h"

#include "foundation/Global.h"
#include "gamedata/player/InfinityProgress.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserTownData.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/tables/EconomyRecords.h"
#include "gamedata/tables/WaveRecords.h"
#include "gamedata/wallet/CurrencyChange.h"

#include "engine/core/Numbers.h"

#include <cmath>
#include <limits>

namespace returns {

namespace {

constexpr float kLabStep = 0.1f;
// Both ends of these ranges are included; a new kind outside them would keep its level through a
// return.
constexpr std::int32_t kFirstHeroKind = 1500, kLastHeroKind = 1507;
constexpr std::int32_t kFirstTowerKind = 1302, kLastTowerKind = 1331;
constexpr std::int32_t kStartLevel = 1;
constexpr const char* kAdsCountKey = "_AdsReturnCnt";

void payStones(double stones) { currency::addEnhanceStone(stones); }

void restartWaves() {
    WaveData fresh;
    fresh.idx = kStartLevel;
    fresh.groupMaxCount = DBLoader::extraValue().MonGroupStart;
    fresh.groupPtrnType = kStartLevel;
    fresh.monSpwanType = kStartLevel;
    fresh.monLevel = kStartLevel;
    // Copied before the assignment below replaces the whole record; fields not set here fall back
    // to the defaults of WaveData.
    fresh._myBestWaveIdx = UserData::_myWaveData._myBestWaveIdx;
    ++UserData::_intstiData._returnCnt;
    UserData::_myWaveData = fresh;
    PlayerPrefEx::setClass("_myWaveData", UserData::_myWaveData);

    AutoBalanceData balance;
    balance.monAvgLevel = kStartLevel;
    UserData::_myAutoBalData = balance;
    PlayerPrefEx::setClass("_myAutoBalData", UserData::_myAutoBalData);
}

// Writes the level alone, so the rest of each record survives; kinds the player has no record of
// are skipped, not created.
template <class Dic> void levelsToStart(Dic& records, std::int32_t firstKind, std::int32_t lastKind) {
    for (std::int32_t kind = firstKind; kind <= lastKind; ++kind)
        if (auto* record = records.find(static_cast<ePrefabs>(kind))) record->_myLv = kStartLevel;
}

void unitsToStart() {
    UserData::_GateLevel = kStartLevel;
    PlayerPrefEx::setInt("_GateLevel", UserData::_GateLevel);
    levelsToStart(UserData::_myHeroData, kFirstHeroKind, kLastHeroKind);
    PlayerPrefEx::setDic("_myHeroData", UserData::_myHeroData);
    levelsToStart(UserData::_myTowerData, kFirstTowerKind, kLastTowerKind);
    PlayerPrefEx::setDic("_myTowerData", UserData::_myTowerData);
    // From the first return on this is above 0, which is what makes the castle board take its
    // stone locks away.
    ++UserData::_FirstReturn;
    PlayerPrefEx::setInt("_FirstReturn", UserData::_FirstReturn);
    for (MinionData* troop :
         {&UserData::_BowManData, &UserData::_FootManData, &UserData::_BombManData, &UserData::_CatapultData})
        troop->lv = kStartLevel;
    PlayerPrefEx::setClass("_BowManData", UserData::_BowManData);
    PlayerPrefEx::setClass("_FootManData", UserData::_FootManData);
    PlayerPrefEx::setClass("_BombManData", UserData::_BombManData);
    PlayerPrefEx::setClass("_CatapultData", UserData::_CatapultData);
}

} // namespace

float labFactor(std::int32_t labUpgrades) { return 1 + static_cast<float>(labUpgrades) * kLabStep; }

// With 5 upgrades the factor is 1 + 5 * 0.1 = 1.5, so a base pay of 200 gives 300 stones.
double stonesFor(double basePay, std::int32_t labUpgrades) { return basePay * labFactor(labUpgrades); }

double currentStones() { return stonesFor(Global::GetReturnStoneNum(), UserTownData::GetRetunStonePlusUpgradeCnt()); }

std::int64_t shownStones(double stones) {
    // Halves go to the even neighbour: 2.5 shows as 2 and 3.5 as 4.
    double rounded = wg::roundHalfEven(stones);
    // As a double the largest int64 rounds up to 2^63, which no longer fits, so the comparison
    // below must stay strict. Infinite, NaN and oversized values show as 0 instead of reaching an
    // undefined cast.
    constexpr auto kMost = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    return std::isfinite(rounded) && std::abs(rounded) < kMost ? static_cast<std::int64_t>(rounded) : 0;
}

// With `ReturnAdsCnt` at 3, the presses go 3 to 2 and 2 to 1 with an interstitial each, then the
// press at 1 offers the video and sets 3 again. `left` is a reference, so the player's counter
// itself changes.
eAdsStep pressAdsButton() {
    std::int32_t& left = UserData::_AdsReturnCnt;
    if (left <= 0) return eAdsStep::Nothing;
    eAdsStep step = eAdsStep::Interstitial;
    if (left >= 2) {
        --left;
    } else {
        step = eAdsStep::RewardedVideo;
        left = DBLoader::reward().ReturnAdsCnt;
    }
    PlayerPrefEx::setInt(kAdsCountKey, left);
    return step;
}

// `stones` is the final amount: a doubled return has to be multiplied by the caller, as nothing
// here applies `ADS_DOUBLE_VAL`.
void applyReturn(double stones) {
    payStones(stones);
    restartWaves();
    unitsToStart();
    // An infinity start after the return begins from the new wave record, not from the old progress.
    infinity::followWaveRecord();
}

} // namespace returns
