// Prints what a save holds of the gold and the troops' levels, one "name value" a line, read through the game's
// own store, record reader and prices, and last the save's worth: its gold plus the gold that its troop levels
// cost from level 1. Spending moves gold into levels and leaves the worth as it was, so a script that sees the
// worth change knows that a payment stands without its level, or a level without its payment.
#include "collection/UpgradeCosts.h"
#include "engine/storage/PrefStore.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/records/MinionData.h"
#include "gamedata/tables/DBLoader.h"

#include <cstdio>
#include <exception>

namespace {

struct Troop {
    const char* name;
    const char* key;
    ePrefabs kind;
};
constexpr Troop kTroops[] = {{"bowman", "_BowManData", UserData::kBowman},
                             {"footman", "_FootManData", UserData::kFootman},
                             {"bomber", "_BombManData", UserData::kBomber},
                             {"catapult", "_CatapultData", UserData::kCatapult}};

double paidFor(ePrefabs kind, std::int32_t level) {
    double paid = 0;
    for (std::int32_t bought = 1; bought < level; ++bought) paid += levelUpCost(*costRowOf(kind), bought);
    return paid;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: save-ledger SAVE_FOLDER DATA_FOLDER\n", stderr);
        return 2;
    }
    try {
        DBLoader::Init();
        DBLoader::Load("main", argv[2]);
        DBLoader::Load("relic", argv[2]);
        wg::PrefStore store(argv[1]);
        PlayerPrefEx::setStore(&store);
        double gold = PlayerPrefEx::getDouble("_myRealGold").value_or(0);
        double worth = gold;
        std::printf("gold %.0f\n", gold);
        for (const Troop& troop : kTroops) {
            MinionData data = PlayerPrefEx::getClass<MinionData>(troop.key).value_or(MinionData{{1, 0, 1}});
            std::printf("%s %d\n", troop.name, data.lv);
            worth += paidFor(troop.kind, data.lv);
        }
        std::printf("worth %.0f\n", worth);
        PlayerPrefEx::setStore(nullptr);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "save-ledger: %s\n", e.what());
        return 1;
    }
}
