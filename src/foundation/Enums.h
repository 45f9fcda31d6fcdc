#pragma once
// Every shared enumeration of the game in one include, with the conversions between values and names.
#include "foundation/BattleEnums.h"
#include "foundation/GameEnums.h"
#include "foundation/ItemEnums.h"
#include "foundation/Prefabs.h"
