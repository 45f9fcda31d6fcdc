#pragma once
// The current pick in the lobby, shared by the lobby, the hero and tower cards and grids, their detail popups and
// the tower removal popup: which card was tapped and which kind is being placed, shown or acted on. Never saved.
#include "foundation/Prefabs.h"

#include <cstdint>

class UICursorData {
public:
    UICursorData() = delete;

    static inline std::int32_t _pickTowerIdx = 0;
    static inline ePrefabs _pickTowerName = static_cast<ePrefabs>(0);
    static inline std::int32_t _pickHeroIdx = 0;
    static inline ePrefabs _pickHeroName = static_cast<ePrefabs>(0);
};
