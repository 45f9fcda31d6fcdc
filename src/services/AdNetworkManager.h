#pragma once
// The older advertising facade that the start-up and the battle still call: its requests and load checks are
// empty, and its one working operation shows an interstitial of the advertising service once enough seconds
// have passed since the player's interstitial record started counting.
#include "foundation/PersistentManager.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The advertisement placements and the states of a rewarded advertisement; kept for the records, taken by no
// operation.
enum class eIntstAdsEventType {
    WorkReport = 1,
    Ascend = 2,
    GoldReward = 3,
    TalentsReset = 4,
    BoxStorage = 5,
    ItemStorage = 6,
    JewelStorage = 7,
    KeyAdd = 8,
    EnergyAdd = 9,
    Supply = 10,
    CastleSkin = 11,
    BowmanSkin = 12,
    FootmanSkin = 13,
    BomberSkin = 14,
    CatapultSkin = 15,
    BattleA = 16,
    BattleB = 17
};
enum class AdNetworkState { Started = 0, Rewarded = 1, Closed = 2, Failed = 3 };

class AdNetworkManager final : public PersistentManager<AdNetworkManager> {
public:
    struct AdRequest {};

    void Init() {}
    void RequestRewardBasedVideo() {}
    void RequestInterstitial() {}
    bool IsRwdAdLoaded() const { return false; }
    bool IsInterstitialAdLoaded() const { return false; }
    // Keeps the type and value; shows nothing.
    void ShowRewardAd(int type, int value, std::function<void()> callback);
    void ShowInterstitialAd();
    AdRequest CreateAdRequest() const { return {}; }
    // Shows an interstitial when at least `timingValue` seconds (a whole number as text) have passed since the
    // player's interstitial record's `_authTime` and one is ready.
    void ShowInterstitialAdByFixedTime(const std::string& timingValue);

    // The rule of it: `authTime` a date-time text, `timingValue` whole seconds as text. A text that reads as
    // neither never allows an interstitial.
    static bool fixedTimePassed(std::string_view authTime, std::string_view timingValue, int64_t now);

    std::function<void()> rewardCallBack;
    int rwdType = 0;
    int rwdValue = 0;
};
