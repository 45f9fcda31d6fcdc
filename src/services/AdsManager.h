#pragma once
// The game's advertising service: one instance for the whole run. Screens ask whether a rewarded advertisement
// is ready and show it with a reward callback, which runs as soon as it is shown (the reward does not wait for
// the end); interstitials keep 20 seconds apart; the ads-removed flag "removeAds" stops all showing. Every step
// is recorded as an analytics event with its "adsType". The advertisements come from an `AdProvider`: on the
// desktop the house provider, whose cards carry game tips and need no network.
#include "engine/scene/Component.h"
#include "services/AdProvider.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class AdsManager final : public wg::Component {
public:
    using Callback = std::function<void()>;

    static constexpr double minTimeToShowInterAfterInter = 20.0;
    static constexpr double minTimeToRequestNativeAds = 15.0;
    static constexpr float kRetrySeconds = 6.0f; // after a failed load
    static constexpr int64_t kOneDay = 24 * 60 * 60;

    // The first instance made; null before.
    static AdsManager* instance() { return _instance.get(); }

    // The provider to use instead of the house provider; set before the component is made (tests).
    static void useProvider(std::unique_ptr<AdProvider> provider);

    // Actions for a developer panel or a playtest: a rewarded showing that pays nothing, and an interstitial.
    void describe(wg::Describe& d) override;

    bool isRewardVideoAvaiable() const;
    // Shows the loaded rewarded advertisement and runs `rewardedCallback` at once; nothing, and no callback, when
    // advertisements are removed or none is loaded. The other two callbacks are kept for the caller's sake only.
    void ShowRewardVideo(Callback rewardedCallback, Callback closeCallback = {}, Callback loadFailCallback = {});
    bool isInterstalAdsReady() const;
    void ShowInterstitialAds();
    void ShowAppOpenAds();

    void RequestAds();
    void RequestInterstitial();
    void RequestRewardVideo();
    void RequestBanner();
    void ShowBanner(int type = 0);
    void HideBanner(int type = 0);
    void SetTurnOffAds();
    void RequestNativeADS();

    AdProvider& provider() { return *_provider; }
    // The start-up's connection check; empty while no host is set.
    static std::string connectionCheckUrl();

    int isInitialize = 0;
    std::string bannerID, videoID, interID, nativeAdsID;
    int removeAds = 0;
    bool isReadyToShowOpenAppAds = false;
    int64_t lastTimeCloseInter = 0;       // wall-clock seconds
    int64_t lastTimeRequestNativeAds = 0; // wall-clock seconds
    bool loadedNative = false;
    std::optional<NativeAd> nativeAds;
    Callback rewardAdsRewardedCallback, rewardAdsCloseCallback;

    void onApplicationPause(bool paused) override;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void listen();
    void connectionChecked();
    void networkReady();
    void loaded(AdFormat format);
    void failed(AdFormat format);
    void opened(AdFormat format);
    void earned(AdFormat format);
    void closed(AdFormat format);
    void retryLater(AdFormat format);
    void toBackground(bool away);
    int64_t now() const;

    static inline wg::Weak<AdsManager> _instance;
    std::unique_ptr<AdProvider> _provider;
    float _timeScaleBeforeAd = 1.0f;
    bool _away = false;
};
