#pragma once
// The rules of the player's four currencies. Gold and enhance stones are unbounded doubles; wood and jewels are
// whole numbers bounded by the storage capacity: while the stock is at or above it a positive amount is refused
// whole, below it the whole amount goes in, even past the capacity. Every change is saved under its key in the
// frame that makes it, and sums saturate instead of wrapping. The currency bar (`UIShowCurrency`) is the face of
// these rules and the one way the game changes a currency; the rules stand apart so that tests need no screen.
#include <cstdint>

class Wallet {
public:
    Wallet() = delete;

    // The number of the storage building in the player's building dictionary.
    static constexpr std::int32_t kStorageBldgNo = 5;
    // The building row whose upgrade value each storage level adds.
    static constexpr const char* kStorageBldgName = "bldg_storage";

    // The capacity of wood and jewels: the base, plus each level of the storage building times its upgrade value
    // cut to a whole number. A level of 0 or less adds nothing. The one home of this rule: the battle's
    // full-storage check (`Util::GetStorageMaxCheck`) reads it too.
    static std::int32_t storageCapacity(std::int32_t baseCount, std::int32_t storageLevel, float upgradeVal);
    // The same from the tuning table, the player's storage building and its row.
    static std::int32_t storageCapacity();
    // Whether an amount may go into a bounded stock: spending and nothing always may; a positive amount only
    // while the stock is below the capacity, unless the caller skips the check.
    static bool admits(std::int32_t stock, std::int32_t amount, std::int32_t capacity, bool skipCheck);

    // Sums that stay in range: whole numbers clamp to 32 bits, doubles stay finite.
    static std::int32_t addStock(std::int32_t stock, std::int32_t amount);
    static double addAmount(double owned, double amount);

    // Changes of the player state, saved at once. The bounded ones answer whether the amount was taken.
    static void addGold(double amount);
    static void addEnhanceStone(double amount);
    static bool addWood(std::int32_t amount, bool skipCheck);
    static bool addJewel(std::int32_t amount, bool skipCheck);

    // The saved keys.
    static constexpr const char* kGoldKey = "_myRealGold";
    static constexpr const char* kStoneKey = "_myRealEnhanceStone";
    static constexpr const char* kWoodKey = "_myWood";
    static constexpr const char* kJewelKey = "_myJewel";
};
