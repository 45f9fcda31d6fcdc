#pragma once
// One stage of the stage map as the player has played it: cleared, and whether its reward was taken.
#include <cstdint>
#include <string_view>

struct StageData {
    std::int32_t _idx = 0; // 1 to 150
    bool _clear = false;
    bool _rewarded = false;

    void InitData(std::int32_t idx, bool clear, bool rewarded) {
        _idx = idx;
        _clear = clear;
        _rewarded = rewarded;
    }

    static constexpr std::string_view storedName = "StageData";
    template <class M> static void members(M& m) {
        m("_idx", &StageData::_idx);
        m("_clear", &StageData::_clear);
        m("_rewarded", &StageData::_rewarded);
    }
    bool operator==(const StageData&) const = default;
};
