/*
 * Holds the few operations of the facade that have a body. The timed one checks the elapsed
 * seconds first and leaves the showing to AdsManager.
 */
#include "services/AdNetworkManager.h"

#include "engine/core/Log.h"
#include "engine/platform/WallClock.h"
#include "foundation/Util.h"
#include "gamedata/player/UserData.h"
#include "services/AdsManager.h"

#include <charconv>

void AdNetworkManager::ShowRewardAd(int type, int value, std::function<void()>) {
    rwdType = type;
    rwdValue = value;
}

void AdNetworkManager::ShowInterstitialAd() { wg::log().info("Interstitial is not ready yet"); }

bool AdNetworkManager::fixedTimePassed(std::string_view authTime, std::string_view timingValue, int64_t now) {
    std::optional<int64_t> since = wg::WallClock::parse(authTime);
    int64_t timing = 0;
    auto [end, error] = std::from_chars(timingValue.data(), timingValue.data() + timingValue.size(), timing);
    // The number must fill the whole text: "90" passes, "90s" does not.
    if (!since || error != std::errc{} || end != timingValue.data() + timingValue.size()) return false;
    // Counting from 1000 with a timing of 90, the first allowed moment is 1090.
    return now - *since >= timing;
}

void AdNetworkManager::ShowInterstitialAdByFixedTime(const std::string& timingValue) {
    AdsManager* ads = AdsManager::instance();
    if (!fixedTimePassed(UserData::_intstiData._authTime, timingValue, Util::GetUnixTime())) return;
    // AdsManager still applies its own ads-removed flag and minimum gap, so this call may show
    // nothing.
    if (ads && ads->isInterstalAdsReady()) ads->ShowInterstitialAds();
}
