#pragma once
// One spawn group of a wave: so many monsters of one kind, normal or the wave's boss.
#include "foundation/BattleEnums.h"
#include "foundation/Prefabs.h"

#include <cstdint>
#include <string>

struct sGWD {
    ePrefabs _kind = ePrefabs::None;
    std::string _race; // "Golem", "Bat", ... from the auto-wave row
    eMonType _monType = eMonType::Normal;
    std::int32_t _groupNum = 0;
    std::int32_t _level = 0; // the wave record's monster level, kept for the record; spawning does not read it
    std::int32_t _Count = 0;

    bool operator==(const sGWD&) const = default;
};
