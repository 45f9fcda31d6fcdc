#pragma once
// One tower kind as the player has it: owned or not, its level and price, the copies held, its deck place,
// enhancement and the two reinforcement tracks. Kept in the player state by kind and stored whole.
#include "foundation/Prefabs.h"

#include <cstdint>
#include <string_view>

struct TowerData {
    bool _bOwned = false;
    ePrefabs _myKind = ePrefabs::None;
    std::int32_t _myLv = 0;
    std::int32_t _starGrade = 0; // the last digit of the kind's name
    std::int32_t _upgradeCost = 0;
    std::int32_t _obtainNum = 0; // copies held
    std::int32_t _myDeckNum = 0;
    std::int32_t _enhanceLv = 0;
    std::int32_t _reinforce1Lv = 0;
    std::int32_t _reinforce2Lv = 0;
    std::int32_t _enhanceNeedNum = 0;
    std::int32_t _accumulatedStone = 0; // stones put in, paid back when the tower is removed

    TowerData() = default;
    // A level-1 record of the kind, not owned, priced by the tower cost curve.
    explicit TowerData(ePrefabs kind);

    static constexpr std::string_view storedName = "TowerData";
    template <class M> static void members(M& m) {
        m("_bOwned", &TowerData::_bOwned);
        m("_myKind", &TowerData::_myKind);
        m("_myLv", &TowerData::_myLv);
        m("_starGrade", &TowerData::_starGrade);
        m("_upgradeCost", &TowerData::_upgradeCost);
        m("_obtainNum", &TowerData::_obtainNum);
        m("_myDeckNum", &TowerData::_myDeckNum);
        m("_enhanceLv", &TowerData::_enhanceLv);
        m("_reinforce1Lv", &TowerData::_reinforce1Lv);
        m("_reinforce2Lv", &TowerData::_reinforce2Lv);
        m("_enhanceNeedNum", &TowerData::_enhanceNeedNum);
        m("_accumulatedStone", &TowerData::_accumulatedStone);
    }
    bool operator==(const TowerData&) const = default;
};

// "RedCannon1" has grade 1, "PurpleGuard3" grade 3; a name that does not end in a digit has grade 0.
std::int32_t starGradeOf(ePrefabs kind);
