#pragma once
// The castle and each troop kind share one shape of progress: a level, an enhancement level and the counter
// that enhancement works through. They are stored under their own class names.
#include <cstdint>
#include <string_view>

struct UnitProgress {
    std::int32_t lv = 0;
    std::int32_t enhanceLv = 0;
    std::int32_t enhanceNeedNum = 0;

    template <class Self, class M> static void progressMembers(M& m) {
        m("lv", &Self::lv);
        m("enhanceLv", &Self::enhanceLv);
        m("enhanceNeedNum", &Self::enhanceNeedNum);
    }
    bool operator==(const UnitProgress&) const = default;
};

// One troop kind: bowmen, footmen, bombers or catapults.
struct MinionData : UnitProgress {
    static constexpr std::string_view storedName = "MinionData";
    template <class M> static void members(M& m) { progressMembers<MinionData>(m); }
};

// The castle's enhancement; its level lives beside it, in the player state.
struct GateData : UnitProgress {
    static constexpr std::string_view storedName = "GateData";
    template <class M> static void members(M& m) { progressMembers<GateData>(m); }
};
