#pragma once
// One hero kind as the player has it: owned or not, its level and skill levels, deck place, price of the next
// level and enhancement. Kept in the player state by kind and stored whole; the screens' copy adds the faces.
#include "foundation/Prefabs.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace wg {
struct SpriteFrame;
}

struct HeroData {
    static constexpr std::size_t kSkillCount = 3;

    ePrefabs _myKind = ePrefabs::None;
    bool _bOwned = false;
    std::int32_t _myLv = 0;
    std::array<std::int32_t, kSkillCount> _skillLv{};
    std::int32_t _myDeckNum = 0;
    std::int32_t _levelUpCost = 0;
    std::int32_t _enhanceLv = 0;
    std::int32_t _enhanceNeedNum = 0;

    HeroData() = default;
    // A level-1 record of the kind, not owned, with its first two skills learnt, priced by the hero cost curve.
    explicit HeroData(ePrefabs kind);

    static constexpr std::string_view storedName = "HeroData";
    template <class M> static void members(M& m) {
        m("_myKind", &HeroData::_myKind);
        m("_bOwned", &HeroData::_bOwned);
        m("_myLv", &HeroData::_myLv);
        m("_skillLv", &HeroData::_skillLv);
        m("_myDeckNum", &HeroData::_myDeckNum);
        m("_levelUpCost", &HeroData::_levelUpCost);
        m("_enhanceLv", &HeroData::_enhanceLv);
        m("_enhanceNeedNum", &HeroData::_enhanceNeedNum);
    }
    bool operator==(const HeroData&) const = default;
};

// A hero record with the sprites of its faces, for the screens; never stored.
struct HeroUIData : HeroData {
    std::vector<const wg::SpriteFrame*> _faceSpr;
};
