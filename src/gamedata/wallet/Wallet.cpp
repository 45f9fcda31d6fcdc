/*
 * Works out each new balance, puts it in `UserData` and writes it to the saved preferences in the
 * same call. Wood and jewels share one helper that may refuse; gold and stones have no such check.
 * The sums and the capacity formula depend on their arguments alone.
 */
#include "gamedata/wallet/Wallet.h"

#include "engine/core/Check.h"
#include "engine/core/Numbers.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/tables/DBLoader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool addBounded(std::int32_t& stock, std::int32_t amount, bool skipCheck, const char* key) {
    // A refusal leaves before the stock or the saved value is touched.
    if (!skipCheck && !Wallet::admits(stock, amount, Wallet::storageCapacity(), false)) return false;
    stock = Wallet::addStock(stock, amount);
    PlayerPrefEx::setInt(key, stock);
    return true;
}

} // namespace

std::int32_t Wallet::storageCapacity(std::int32_t baseCount, std::int32_t storageLevel, float upgradeVal) {
    if (storageLevel <= 0) return baseCount;
    // The upgrade value is cut before the multiplication: base 100, level 3 and 50.9 give 100 + 3
    // * 50 = 250, not 252.
    return wg::saturatingAdd(baseCount, wg::saturatingMul(storageLevel, wg::truncToInt(upgradeVal)));
}

std::int32_t Wallet::storageCapacity() {
    std::int32_t base = DBLoader::extraValue().StorageCnt;
    const Bldg* storage = UserData::_myBldgData.find(kStorageBldgNo);
    // Without a storage level no row is needed, so a missing row fails only once the level is
    // above 0.
    if (!storage || storage->_upgradeCnt <= 0) return base;
    RowRef<BldgDt> row = DBLoader::GetBldgData(kStorageBldgName);
    if (!row) wg::fail(std::string("BldgDt: no row \"") + kStorageBldgName + "\" for the storage capacity");
    return storageCapacity(base, storage->_upgradeCnt, row->UpgradeVal);
}

bool Wallet::admits(std::int32_t stock, std::int32_t amount, std::int32_t capacity, bool skipCheck) {
    return amount <= 0 || skipCheck || stock < capacity;
}

std::int32_t Wallet::addStock(std::int32_t stock, std::int32_t amount) { return wg::saturatingAdd(stock, amount); }

double Wallet::addAmount(double owned, double amount) {
    constexpr double kMost = std::numeric_limits<double>::max();
    double sum = owned + amount;
    // Tested before the clamp, which would let NaN through because its comparisons are false.
    if (std::isnan(sum)) return owned; // an amount that is no number changes nothing
    return std::clamp(sum, -kMost, kMost);
}

void Wallet::addGold(double amount) {
    UserData::_myRealGold = addAmount(UserData::_myRealGold, amount);
    PlayerPrefEx::setDouble(kGoldKey, UserData::_myRealGold);
}

void Wallet::addEnhanceStone(double amount) {
    UserData::_myRealEnhanceStone = addAmount(UserData::_myRealEnhanceStone, amount);
    // Only the whole stones are kept on disk; the fraction lives until the game ends.
    PlayerPrefEx::setDouble(kStoneKey, std::trunc(UserData::_myRealEnhanceStone));
}

bool Wallet::addWood(std::int32_t amount, bool skipCheck) {
    return addBounded(UserData::_myWood, amount, skipCheck, kWoodKey);
}

bool Wallet::addJewel(std::int32_t amount, bool skipCheck) {
    return addBounded(UserData::_myJewel, amount, skipCheck, kJewelKey);
}
