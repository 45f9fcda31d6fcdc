/*
 * Prices and changes the tower records kept in UserData. A purchase finds the record, pays, and
 * only after a successful payment raises the level, saves the records and refits the tower on its
 * castle slot; a failed lookup or payment returns false with the record unchanged. The refund and
 * reset helpers work on the record passed in and save nothing, so storing the result is up to the
 * caller.
 */
#include "collection/towers/TowerRules.h"

#include "battle/MGGame.h"
#include "battle/MGStage.h"
#include "collection/Purchases.h"
#include "collection/UpgradeCosts.h"
#include "foundation/GameSceneClass.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/tables/DBLoader.h"
#include "units/core/CONCharacter.h"

#include "engine/core/Numbers.h"

#include <cmath>
#include <string>

namespace {

std::int32_t costFirstAt(int row) {
    const auto& rows = DBLoader::upgradeDts();
    return row >= 0 && static_cast<std::size_t>(row) < rows.size() ? rows[static_cast<std::size_t>(row)].CostFirst : 0;
}

constexpr std::int32_t kWoodDivisorByGrade[] = {10, 5, 2};

} // namespace

TowerData* towerRecord(ePrefabs kind) { return UserData::_myTowerData.find(kind); }

void saveTowerRecords() { PlayerPrefEx::setDic(kTowerDataKey, UserData::_myTowerData); }

void refitSlotTower(const TowerData& record) {
    MGStage* stage = MGGame::castleSide();
    // Deck numbers start at 1, so number 3 is slot index 2; 0 or a number beyond the slots leaves
    // nothing to refit.
    if (!stage || record._myDeckNum < 1 || record._myDeckNum > static_cast<std::int32_t>(stage->_equipTowerEn.size()))
        return;
    auto* unit =
        dynamic_cast<CONCharacter*>(stage->_equipTowerEn[static_cast<std::size_t>(record._myDeckNum - 1)].get());
    if (unit) unit->initTower(record._myLv, record._enhanceLv, record._reinforce1Lv, record._reinforce2Lv);
}

bool buyTowerLevels(ePrefabs kind, std::int32_t levels, std::int32_t price) {
    TowerData* record = towerRecord(kind);
    // The record is looked up first, so a kind without one costs no gold.
    if (!record || !payGold(price)) return false;
    record->_myLv = wg::saturatingAdd(record->_myLv, levels);
    record->_upgradeCost = levelUpCost(kTowerCostRow, record->_myLv);
    saveTowerRecords();
    refitSlotTower(*record);
    return true;
}

double towerEnhanceCost(ePrefabs kind) {
    const TowerData* record = towerRecord(kind);
    return record ? std::trunc(enhanceCost(towerEnhanceIndex(record->_starGrade), record->_enhanceLv)) : 0;
}

bool buyTowerEnhance(ePrefabs kind) {
    TowerData* record = towerRecord(kind);
    if (!record || !payEnhanceStones(towerEnhanceCost(kind))) return false;
    record->_enhanceLv = wg::saturatingAdd(record->_enhanceLv, 1);
    // Saved with the stones, and the standing tower fights with it at once.
    saveTowerRecords();
    refitSlotTower(*record);
    return true;
}

double reinforceCost(std::int32_t grade, std::int32_t level, float lab) {
    RowRef<UpgradeDt> row = DBLoader::GetUpgradeData(kReinforceCostPrefix + std::to_string(grade));
    // Multiplied in 64 bits, so a large price cannot overflow. A first price of 5 at level 2 gives
    // 15, and a lab factor of 0.5 makes 7.5, rounded up to 8. A grade without a row has base 0 and
    // costs nothing.
    std::int64_t base = row ? std::int64_t{row->CostFirst} * (std::int64_t{level} + 1) : 0;
    return static_cast<double>(std::ceil(lab * static_cast<float>(base)));
}

double reinforceCost(std::int32_t grade, std::int32_t level) { return reinforceCost(grade, level, labFactor()); }

std::int32_t reinforceCopies(std::int32_t level) { return wg::saturatingAdd(costFirstAt(kTowerCopiesRow), level); }

bool buyReinforce(ePrefabs kind, int track) {
    TowerData* record = towerRecord(kind);
    if (!record) return false;
    // Any track other than 1 means the second. This refers into the record, so copies and stones
    // are worked out before the level rises: with a first cost of 3, level 0 takes 3 copies, not
    // 4.
    std::int32_t& level = track == 1 ? record->_reinforce1Lv : record->_reinforce2Lv;
    if (level >= kReinforceMaxLv) return false;
    std::int32_t copies = reinforceCopies(level);
    if (!payEnhanceStones(reinforceCost(record->_starGrade, level))) return false;
    level += 1;
    record->_obtainNum -= copies;
    saveTowerRecords();
    refitSlotTower(*record);
    return true;
}

std::int32_t towerBuildPrice(const char* kindName, bool gems) {
    RowRef<UpgradeDt> row = DBLoader::GetUpgradeData(kindName);
    if (!row) return 0;
    // One row holds both prices: CostFirst for wood and jewels, CostIncrease for the gem count.
    return gems ? row->CostIncrease : row->CostFirst;
}

TowerBuildPrice towerBuildPrice(ePrefabs kind) {
    std::string name(enumName(kind));
    std::int32_t first = towerBuildPrice(name.c_str(), false);
    return {.wood = first, .jewels = first, .gems = towerBuildPrice(name.c_str(), true)};
}

RefundDivisors refundDivisors(std::int32_t grade, RefundDivisors last) {
    if (grade < 1 || grade > 3) return last;
    last.wood = last.ore = kWoodDivisorByGrade[grade - 1];
    return last;
}

// On 32-bit integers, each division truncating: the reinforcement part is refunded in wood and in jewels alike.
TowerRefund towerRefund(const TowerData& record, std::int32_t buildCost, RefundDivisors d) {
    // Multiplied before halving, so a fraction is dropped only once: a cost of 25 with three
    // levels in all gives 75 / 2 = 37. With a wood divisor of 10, the wood is then 2 + 37 = 39.
    std::int32_t r = buildCost * (record._reinforce1Lv + record._reinforce2Lv) / 2;
    return {.gold = record._upgradeCost / d.gold,
            .wood = buildCost / d.wood + r,
            .jewels = r + buildCost / d.ore,
            .stones = record._accumulatedStone / d.stone};
}

// The refund has to be worked out before this call, as it reads the levels and stones cleared
// here. The price is set after the level because it is derived from it.
void resetRemovedTower(TowerData& record) {
    record._bOwned = false;
    record._myLv = 1;
    record._reinforce1Lv = 0;
    record._reinforce2Lv = 0;
    record._enhanceLv = 0;
    record._enhanceNeedNum = 1;
    record._accumulatedStone = 0;
    record._obtainNum = 0;
    record._myDeckNum = 0;
    record._upgradeCost = levelUpCost(kTowerCostRow, record._myLv);
}
