/*
 * Fills new tower records and reads grades out of kind names.
 */
#include "gamedata/player/records/TowerData.h"

#include "gamedata/player/records/LevelUpCost.h"

TowerData::TowerData(ePrefabs kind)
    : _myKind(kind), _myLv(1), _starGrade(starGradeOf(kind)), _upgradeCost(levelUpCost(kTowerCostRow, 1)),
      _enhanceNeedNum(1) {}

std::int32_t starGradeOf(ePrefabs kind) {
    std::string_view name = enumName(kind);
    // The empty test must come first, as back() needs a character.
    if (name.empty() || name.back() < '0' || name.back() > '9') return 0;
    return name.back() - '0';
}
