/*
 * Decides when constructions end and how much the workers earn, mostly as arithmetic on values
 * passed in. completeIfDue ties the construction rules together: it finds the stored record, asks
 * constructionDue, raises a copy through completeConstruction, then saves it and adds to the
 * completion count. The one-argument awayReward feeds the tables and the player's state to the
 * full version.
 */
#include "town/TownRules.h"

#include "gamedata/player/UserData.h"
#include "gamedata/player/UserTownData.h"
#include "gamedata/tables/DBLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

#include <cmath>

namespace town {

namespace {

constexpr std::string_view kFirstHut = "bldg_workerhut";
constexpr float kBoostFactor = 0.5f;

bool firstHut(const Bldg& b) { return b._upgradeCnt == 0 && b._bldgIndexName == kFirstHut; }

} // namespace

bool underConstruction(const Bldg& b) { return b._endTime != kStanding && b._endTime != kNeverPlaced; }

void startConstruction(Bldg& b, std::int32_t now) {
    b._startTime = now;
    b._endTime = wg::saturatingAdd(now, b.GetNeedTime());
}

bool constructionDue(const Bldg& b, std::int32_t now, bool buildInstantly) {
    if (!underConstruction(b)) return false;
    if (buildInstantly && !firstHut(b)) return true;
    return b._endTime - now < 0;
}

bool completeConstruction(Bldg& b, std::int32_t maxLevel) {
    if (!underConstruction(b)) return false;
    b._upgradeCnt = wg::saturatingAdd(b._upgradeCnt, 1);
    if (maxLevel != -1 && b._upgradeCnt > maxLevel) b._upgradeCnt = maxLevel;
    b._endTime = kStanding;
    return true;
}

float constructionShare(std::int32_t remaining, std::int32_t needed) {
    if (needed <= 0) return 1;
    // 50 of 200 seconds left gives 0.75; the clamp below catches an overdue record, whose negative
    // remainder would push the share past 1.
    float share = 1 - static_cast<float>(remaining) / static_cast<float>(needed);
    return std::clamp(share, 0.0f, 1.0f);
}

bool completeIfDue(std::int32_t bldgNo, std::int32_t now) {
    const Bldg* stored = UserData::_myBldgData.find(bldgNo);
    if (!stored || !constructionDue(*stored, now, UserData::_buildInstantly == 1)) return false;
    // Works on a copy and stores it through SetBldg. The end time is then -1, so a second call at
    // the same moment answers false and the completion is counted once.
    Bldg record = *stored;
    RowRef<BldgDt> row = record.GetBldgData();
    completeConstruction(record, row ? row->UpgradeCnt : -1);
    record._startTime = now;
    UserData::SetBldg(record);
    UserData::SetBldgCompleteCnt(wg::saturatingAdd(UserData::_BldgCnt, 1));
    wg::log().info("town: {} reached level {}", record._bldgIndexName, record._upgradeCnt);
    return true;
}

std::vector<std::int32_t> completeDueConstructions(std::int32_t now) {
    std::vector<std::int32_t> numbers, done;
    // The numbers are gathered first because completeIfDue saves records, and saving inside this
    // loop could disturb the dictionary being walked.
    for (const auto& [number, b] : UserData::_myBldgData) numbers.push_back(number);
    for (std::int32_t number : numbers)
        if (completeIfDue(number, now)) done.push_back(number);
    return done;
}

double workerGain(eWorkerType kind, float amountBonus, std::int32_t stageMoney) {
    float amount = amountBonus + 1;
    switch (kind) {
    case eWorkerType::JewelWorker:
    case eWorkerType::WoodWorker:
        // A bonus of 0.5 gives 1.5 and rounds to 2; a bonus of 1.5 gives 2.5 and also rounds to 2.
        return wg::roundHalfEven(amount);
    case eWorkerType::GoldWorker:
        // The cut comes before the bonus: stage money of 150 gives 7, and a bonus of 0.5 then
        // makes 10.5, which stays uncut.
        return std::trunc(static_cast<double>(kWorkerGoldRate) * stageMoney) * static_cast<double>(amount);
    default:
        return 0;
    }
}

std::int32_t workerCycleSeconds(std::int32_t workerTime, float speedBonus, bool boosted) {
    float base = boosted ? static_cast<float>(workerTime) * kBoostFactor : static_cast<float>(workerTime);
    // A worker time of 60 with the boost and a speed bonus of 0.5 gives 30 / 1.5 = 20 seconds.
    return wg::truncToInt(base / (speedBonus + 1));
}

std::int32_t firstCycleSeconds(std::int32_t workerTime, bool boosted) {
    return boosted ? wg::truncToInt(static_cast<float>(workerTime) * kBoostFactor) : workerTime;
}

AwayReward awayReward(std::int32_t secondsAway, std::int32_t workerTime, std::int32_t periodCap, float goldRate,
                      std::int32_t waveIdx, std::int32_t winGold, WorkerCounts workers) {
    AwayReward reward;
    if (workerTime <= 0) return reward;
    std::int32_t capSeconds = wg::saturatingMul(workerTime, periodCap);
    std::int32_t paid = capSeconds < secondsAway ? capSeconds : secondsAway;
    // With a worker time of 60 and a cap of 10, 150 seconds away pay 2 periods and 700 pay 10.
    reward.periods = wg::truncToInt(static_cast<double>(paid) / workerTime);
    float perPeriod = goldRate * static_cast<float>(wg::saturatingMul(waveIdx, winGold));
    // Gold is cut per period, then multiplied: a rate of 0.5 on 3 * 7 gives 10, so 2 periods pay
    // 20, not 21.
    reward.goldPerWorker = reward.periods * std::trunc(static_cast<double>(perPeriod));
    reward.gold = reward.goldPerWorker * workers.gold;
    reward.wood = wg::saturatingMul(workers.wood, reward.periods);
    reward.jewels = wg::saturatingMul(workers.jewels, reward.periods);
    return reward;
}

WorkerCounts workerCounts() {
    return {UserTownData::GetWorkerUpgradeCnt(eWorkerType::GoldWorker),
            UserTownData::GetWorkerUpgradeCnt(eWorkerType::WoodWorker),
            UserTownData::GetWorkerUpgradeCnt(eWorkerType::JewelWorker)};
}

AwayReward awayReward(std::int32_t secondsAway) {
    const ExtraValueDt& tuning = DBLoader::extraValue();
    return awayReward(secondsAway, tuning.WorkerTime, tuning.WorkerGetCnt, tuning.WorkerGoldVal,
                      UserData::_myWaveData.idx, DBLoader::reward().WinGold, workerCounts());
}

bool awayRewardDue(std::int32_t outTime, std::int32_t now, std::int32_t workerTime, WorkerCounts workers) {
    // An out time of 0 never opens the popup; otherwise at least one full worker time must have
    // passed.
    return outTime != 0 && workers.total() != 0 && now - outTime >= workerTime;
}

} // namespace town
