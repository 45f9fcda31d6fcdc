#pragma once
// The counters from which the automatic balancing sets the monsters' level: matches played, won and lost.
#include <cstdint>
#include <string_view>

struct AutoBalanceData {
    std::int32_t playCount = 0;
    std::int32_t winCount = 0;
    std::int32_t lossCount = 0;
    float monAvgLevel = 0;
    std::int32_t adsCount = 0;

    static constexpr std::string_view storedName = "AutoBalanceData";
    template <class M> static void members(M& m) {
        m("playCount", &AutoBalanceData::playCount);
        m("winCount", &AutoBalanceData::winCount);
        m("lossCount", &AutoBalanceData::lossCount);
        m("monAvgLevel", &AutoBalanceData::monAvgLevel);
        m("adsCount", &AutoBalanceData::adsCount);
    }
    bool operator==(const AutoBalanceData&) const = default;
};
