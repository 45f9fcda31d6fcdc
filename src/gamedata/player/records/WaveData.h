/*
 * Holds one wave record and lists its stored members for a visitor passed to members.
 */
#pragma once
// The player's progress through the numbered waves: the current wave with its monster make-up, and the best.
#include <cstdint>
#include <string_view>

struct WaveData {
    std::int32_t idx = 0;
    std::int32_t groupMaxCount = 0;
    float groupAccumNum = 0;
    std::int32_t groupPtrnType = 0;
    std::int32_t monSpwanType = 0;
    std::int32_t monLevel = 0;
    std::int32_t oldReturnStone = 0;
    std::int32_t _myBestWaveIdx = 1;
    bool _bWaveSkip = false;

    static constexpr std::string_view storedName = "WaveData";
    // The quoted keys are separate from the field names, so renaming a field leaves its key alone;
    // a new field needs its own entry here to be visited, while the defaulted comparison picks it
    // up unaided.
    template <class M> static void members(M& m) {
        m("idx", &WaveData::idx);
        m("groupMaxCount", &WaveData::groupMaxCount);
        m("groupAccumNum", &WaveData::groupAccumNum);
        m("groupPtrnType", &WaveData::groupPtrnType);
        m("monSpwanType", &WaveData::monSpwanType);
        m("monLevel", &WaveData::monLevel);
        m("oldReturnStone", &WaveData::oldReturnStone);
        m("_myBestWaveIdx", &WaveData::_myBestWaveIdx);
        m("_bWaveSkip", &WaveData::_bWaveSkip);
    }
    bool operator==(const WaveData&) const = default;
};
