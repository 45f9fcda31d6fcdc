#include "services/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "services/AnalyticsManager.h"
#include "services/HouseAdProvider.h"
#include "services/ServiceEnv.h"
#include "services/UIAdCard.h"

namespace {

constexpr const char* kCardTemplate = "services/AdCard";

std::unique_ptr<AdProvider>& providerForNextInstance() {
    static std::unique_ptr<AdProvider> provider;
    return provider;
}

const char* adsType(AdFormat format) {
    switch (format) {
    case AdFormat::Banner:
        return "Banner";
    case AdFormat::Interstitial:
        return "Interstitial";
    case AdFormat::Rewarded:
        return "Video";
    case AdFormat::Native:
        return "NativeAds";
    }
    return "";
}

void adEvent(const char* name, const std::string& type) { AnalyticsManager::LogEvent(name, {{"adsType", type}}); }

// The card of a house advertisement, over everything and kept through scene loads while it shows.
wg::Weak<wg::Object> makeCard(const HouseAdProvider::CardInfo& info) {
    if (!wg::Templates::has(kCardTemplate)) return {};
    wg::Object& card = wg::Templates::instantiate(kCardTemplate);
    card.setPersistent(true);
    if (auto* view = card.getComponent<UIAdCard>()) view->open(info);
    return &card;
}

} // namespace

void AdsManager::describe(wg::Describe& d) {
    d.action("ShowRewardVideo", [this] { ShowRewardVideo([] {}); });
    d.action("ShowInterstitialAds", [this] { ShowInterstitialAds(); });
}

void AdsManager::useProvider(std::unique_ptr<AdProvider> provider) { providerForNextInstance() = std::move(provider); }

void AdsManager::awake() {
    if (!_instance) _instance = this;
    ServiceEnv::keepAcrossScenes(object());
    _provider = std::move(providerForNextInstance());
    if (!_provider)
        _provider =
            std::make_unique<HouseAdProvider>(HouseAdProvider::Options::fromSettings(ServiceEnv::settings()), makeCard);
    const wg::Settings& settings = ServiceEnv::settings();
    bannerID = settings.getString("ads.bannerId");
    nativeAdsID = settings.getString("ads.nativeId");
    videoID = settings.getString("ads.rewardedId");
    interID = settings.getString("ads.interstitialId");
    listen();
}

// The start-up: the ads-removed flag, the test devices, then a connection check before the network starts.
// Whatever the check's outcome the network starts; with no host set the check fails at once, with no traffic.
void AdsManager::start() {
    removeAds = PlayerPrefEx::getInt("removeAds");
    _provider->setTestDevices(ServiceEnv::settings().getStrings("ads.testDevices"));
    wg::Weak<AdsManager> self(this);
    ServiceEnv::http().get(
        connectionCheckUrl(), [this](const wg::HttpResponse&) { connectionChecked(); },
        [self] { return !self.expired(); });
    lastTimeCloseInter = lastTimeRequestNativeAds = now() - kOneDay;
}

std::string AdsManager::connectionCheckUrl() {
    return ServiceEnv::url(ServiceEnv::settings().getString("ads.connectionCheckHost"), "https", "/");
}

void AdsManager::update() { _provider->step(wg::Time::unscaledDelta()); }

void AdsManager::onDestroy() {
    if (_away) wg::Time::setTimeScale(_timeScaleBeforeAd); // gone in the middle of a card: give the time back
}

void AdsManager::connectionChecked() {
    isInitialize = 1;
    _provider->initialize([self = wg::Weak<AdsManager>(this)] {
        if (self) self->networkReady();
    });
}

void AdsManager::networkReady() {
    wg::log().info("ads: the advertising network is ready");
    RequestInterstitial();
    RequestRewardVideo();
}

void AdsManager::listen() {
    AdProvider::Listener l;
    l.loaded = [this](AdFormat f) { loaded(f); };
    l.failed = [this](AdFormat f, const std::string& why) {
        wg::log().info("ads: {} failed to load: {}", adsType(f), why);
        failed(f);
    };
    l.opened = [this](AdFormat f) { opened(f); };
    l.earned = [this](AdFormat f) { earned(f); };
    l.closed = [this](AdFormat f) { closed(f); };
    _provider->setListener(std::move(l));
}

bool AdsManager::isRewardVideoAvaiable() const { return isInitialize == 1 && _provider->isLoaded(AdFormat::Rewarded); }

bool AdsManager::isInterstalAdsReady() const {
    return isInitialize == 1 && _provider->isLoaded(AdFormat::Interstitial);
}

void AdsManager::RequestAds() {
    RequestInterstitial();
    RequestRewardVideo();
}

void AdsManager::RequestInterstitial() {
    adEvent("LoadAds", adsType(AdFormat::Interstitial));
    _provider->load(AdFormat::Interstitial, interID);
}

void AdsManager::RequestRewardVideo() {
    adEvent("LoadAds", adsType(AdFormat::Rewarded));
    _provider->load(AdFormat::Rewarded, videoID);
}

void AdsManager::ShowRewardVideo(Callback rewardedCallback, Callback closeCallback, Callback) {
    if (removeAds == 1 || !_provider->isLoaded(AdFormat::Rewarded)) return;
    adEvent("ShowAds", adsType(AdFormat::Rewarded));
    rewardAdsRewardedCallback = std::move(rewardedCallback);
    rewardAdsCloseCallback = std::move(closeCallback);
    _provider->show(AdFormat::Rewarded);
    // The reward is paid on showing, also when the viewer leaves early.
    if (rewardAdsRewardedCallback) rewardAdsRewardedCallback();
    isReadyToShowOpenAppAds = false;
}

// A second condition beyond the 20 seconds: an interstitial must be loaded, so that "ShowAds" is never recorded
// for an advertisement that did not show.
void AdsManager::ShowInterstitialAds() {
    if (removeAds == 1) return;
    if (static_cast<double>(now() - lastTimeCloseInter) <= minTimeToShowInterAfterInter) return;
    if (!_provider->isLoaded(AdFormat::Interstitial)) return;
    adEvent("ShowAds", adsType(AdFormat::Interstitial));
    _provider->show(AdFormat::Interstitial);
    isReadyToShowOpenAppAds = false;
}

// App-open advertisements come from a phone's own side of the app; the desktop has none to show, so the request
// ends here, quietly, at every loading.
void AdsManager::ShowAppOpenAds() {}

void AdsManager::RequestBanner() {
    adEvent("LoadAds", "banner");
    _provider->load(AdFormat::Banner, bannerID);
}

void AdsManager::ShowBanner(int) {
    if (removeAds == 1) return;
    adEvent("ShowAds", adsType(AdFormat::Banner));
    _provider->show(AdFormat::Banner);
}

void AdsManager::HideBanner(int) {
    adEvent("HideAds", adsType(AdFormat::Banner));
    _provider->hide(AdFormat::Banner);
}

void AdsManager::SetTurnOffAds() {
    removeAds = 1; // for this run; the stored flag is the shop's to write
    HideBanner();
}

void AdsManager::RequestNativeADS() {
    if (static_cast<double>(now() - lastTimeRequestNativeAds) <= minTimeToRequestNativeAds || loadedNative) return;
    _provider->load(AdFormat::Native, nativeAdsID);
    adEvent("LoadAds", adsType(AdFormat::Native));
}

void AdsManager::loaded(AdFormat format) {
    if (format == AdFormat::Native) {
        loadedNative = true;
        nativeAds = _provider->native();
        lastTimeRequestNativeAds = now();
    }
    adEvent("LoadedAds", adsType(format));
}

void AdsManager::failed(AdFormat format) {
    adEvent("LoadFailAds", adsType(format));
    if (format == AdFormat::Native)
        loadedNative = false;
    else
        retryLater(format);
}

void AdsManager::retryLater(AdFormat format) {
    startRoutine([](AdsManager* self, AdFormat f) -> wg::Routine {
        co_await wg::realSeconds(kRetrySeconds);
        if (f == AdFormat::Interstitial)
            self->RequestInterstitial();
        else if (f == AdFormat::Rewarded)
            self->RequestRewardVideo();
        else if (f == AdFormat::Banner)
            self->RequestBanner();
    }(this, format));
}

void AdsManager::opened(AdFormat) { toBackground(true); }

void AdsManager::earned(AdFormat format) {
    adEvent("CallbackAds", adsType(format));
    RequestRewardVideo();
}

void AdsManager::closed(AdFormat format) {
    toBackground(false);
    if (format == AdFormat::Interstitial) {
        adEvent("AdsClose", adsType(format));
        lastTimeCloseInter = now();
        RequestInterstitial();
    } else if (format == AdFormat::Rewarded) {
        adEvent("CloseAds", adsType(format));
        RequestRewardVideo();
    }
}

// While a card shows the game is away, as a phone's game is while an advertisement covers it: every component
// hears the pause, and game time stands still until the card closes.
void AdsManager::toBackground(bool away) {
    if (away == _away) return;
    _away = away;
    if (away) {
        world().sendFocus(false);
        world().sendPause(true);
        _timeScaleBeforeAd = wg::Time::timeScale();
        wg::Time::setTimeScale(0);
    } else {
        wg::Time::setTimeScale(_timeScaleBeforeAd);
        world().sendPause(false);
        world().sendFocus(true);
    }
}

void AdsManager::onApplicationPause(bool paused) {
    if (paused) return;
    if (!isReadyToShowOpenAppAds) {
        isReadyToShowOpenAppAds = true;
        return;
    }
    // Taken when used: the return from the app-open advertisement itself must not show another.
    isReadyToShowOpenAppAds = false;
    ShowAppOpenAds();
}

int64_t AdsManager::now() const { return ServiceEnv::clock().now(); }
