/*
 * Repeats names in a list by their weight, shuffles it and turns the entry at an index into a
 * kind.
 */
#include "battle/MGTowerGacha.h"

#include "foundation/EnumNames.h"
#include "foundation/UtilRandom.h"
#include "gamedata/tables/DBLoader.h"

MGTowerGacha::MGTowerGacha() { InitRandomTowerTable(); }

void MGTowerGacha::InitRandomTowerTable() {
    randomTowerShuffleList.clear();
    // Chances 3 and 1 give four entries, three of them the first name; 0 adds none.
    for (const TowerGatchaDt& row : DBLoader::towerGachaDts())
        for (int i = 0; i < row.Chance; ++i) randomTowerShuffleList.push_back(row.Name);
    ShuffleRandomTower();
}

void MGTowerGacha::ShuffleRandomTower() {
    Util::ShuffleList(randomTowerShuffleList);
    Util::ShuffleList(randomTowerShuffleList);
    shuffleCount = 0;
}

// A negative index also reads entry 0; an empty list or a name that does not parse gives None.
ePrefabs MGTowerGacha::GetRandomTowerShuffleList(int idx) {
    if (randomTowerShuffleList.empty()) return eTowerKind = ePrefabs::None;
    if (idx < 0 || static_cast<std::size_t>(idx) >= randomTowerShuffleList.size()) {
        shuffleCount = 0;
        idx = 0;
    }
    eTowerKind = parseEnum<ePrefabs>(randomTowerShuffleList[static_cast<std::size_t>(idx)]).value_or(ePrefabs::None);
    return eTowerKind;
}
