#pragma once
// How often full-screen advertisements were due: the counters that the interstitial rules compare.
#include <cstdint>
#include <string>
#include <string_view>

struct InterstitialData {
    std::string _authTime; // when the server's timed rule started counting
    bool _bOnOff = false;
    std::int32_t _welcomeLobbyCnt = 0;
    std::int32_t _waveStreamClearCnt = 0;
    std::int32_t _waveMultipleClearCnt = 0;
    std::int32_t _returnCnt = 0;
    std::int32_t _adsTimeCnt = 0;

    static constexpr std::string_view storedName = "InterstitialData";
    template <class M> static void members(M& m) {
        m("_authTime", &InterstitialData::_authTime);
        m("_bOnOff", &InterstitialData::_bOnOff);
        m("_welcomeLobbyCnt", &InterstitialData::_welcomeLobbyCnt);
        m("_waveStreamClearCnt", &InterstitialData::_waveStreamClearCnt);
        m("_waveMultipleClearCnt", &InterstitialData::_waveMultipleClearCnt);
        m("_returnCnt", &InterstitialData::_returnCnt);
        m("_adsTimeCnt", &InterstitialData::_adsTimeCnt);
    }
    bool operator==(const InterstitialData&) const = default;
};
