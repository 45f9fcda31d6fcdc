#pragma once
// Every kind of balance row, for code that needs several of them.
#include "gamedata/tables/EconomyRecords.h"
#include "gamedata/tables/ItemRecords.h"
#include "gamedata/tables/UnitRecords.h"
#include "gamedata/tables/WaveRecords.h"
