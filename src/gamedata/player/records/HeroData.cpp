/*
 * Builds a new hero record, taking its first price from the hero cost row at level 1.
 */
#include "gamedata/player/records/HeroData.h"

#include "gamedata/player/records/LevelUpCost.h"

HeroData::HeroData(ePrefabs kind)
    : _myKind(kind), _myLv(1), _skillLv{1, 1, 0}, _levelUpCost(levelUpCost(kHeroCostRow, 1)), _enhanceNeedNum(1) {}
