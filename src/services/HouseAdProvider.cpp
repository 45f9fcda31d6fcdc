/*
 * Plays an advertising network on timers that move only when step() is called. A load puts its
 * format's slot into Loading, and later steps count it down and tell the listener. Showing an
 * interstitial or rewarded advertisement empties the slot and sets up the one current showing,
 * which a following step opens as a card and counts down until finish() reports the end. A banner
 * has no card and keeps its slot loaded, so it can be hidden and shown again without a new load.
 */
#include "services/HouseAdProvider.h"

#include "engine/platform/Settings.h"
#include "engine/scene/Object.h"
#include "engine/text/TextLookup.h"

#include <algorithm>

namespace {
// Loads that come due in the same step are announced in this order.
constexpr std::array<AdFormat, 4> kFormats = {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded,
                                              AdFormat::Native};
// A negative setting counts as 0, which makes a load ready at the next step.
float seconds(const wg::Settings& settings, const std::string& key, float fallback) {
    return std::max(0.0f, static_cast<float>(settings.getNumber(key, fallback)));
}
} // namespace

HouseAdProvider::Options HouseAdProvider::Options::fromSettings(const wg::Settings& s) {
    Options o;
    o.rewardedReadySeconds = seconds(s, "ads.rewardedReadySeconds", o.rewardedReadySeconds);
    o.interstitialReadySeconds = seconds(s, "ads.interstitialReadySeconds", o.interstitialReadySeconds);
    o.bannerReadySeconds = seconds(s, "ads.bannerReadySeconds", o.bannerReadySeconds);
    o.nativeReadySeconds = seconds(s, "ads.nativeReadySeconds", o.nativeReadySeconds);
    o.rewardedCardSeconds = seconds(s, "ads.rewardedCardSeconds", o.rewardedCardSeconds);
    o.interstitialCardSeconds = seconds(s, "ads.interstitialCardSeconds", o.interstitialCardSeconds);
    o.failLoads = s.getBool("ads.failLoads", o.failLoads);
    return o;
}

HouseAdProvider::HouseAdProvider(Options options, CardMaker cardMaker)
    : _options(options), _cardMaker(std::move(cardMaker)) {}

HouseAdProvider::~HouseAdProvider() {
    // The card holds callbacks that point to this provider, so it must not outlive it. The
    // listener hears nothing of this ending.
    if (_showing && _showing->card) _showing->card->destroy();
}

void HouseAdProvider::initialize(std::function<void()> done) { _initDone = std::move(done); }

void HouseAdProvider::load(AdFormat format, const std::string& unitId) {
    // Replaces whatever the slot held: loading a format again discards a loaded advertisement and
    // restarts its wait.
    slot(format) = Slot{SlotState::Loading, readySeconds(format), unitId};
}

bool HouseAdProvider::isLoaded(AdFormat format) const { return slot(format).state == SlotState::Loaded; }

bool HouseAdProvider::show(AdFormat format) {
    if (!isLoaded(format)) return false;
    if (format == AdFormat::Banner) {
        _bannerShown = true;
        return true;
    }
    // Checked before the slot is emptied, so an advertisement refused because another is showing
    // stays loaded for later.
    if (format == AdFormat::Native || _showing) return false;
    slot(format).state = SlotState::Empty;
    float length = format == AdFormat::Rewarded ? _options.rewardedCardSeconds : _options.interstitialCardSeconds;
    _showing = Showing{format, length};
    return true;
}

void HouseAdProvider::hide(AdFormat format) {
    if (format == AdFormat::Banner) _bannerShown = false;
}

std::optional<NativeAd> HouseAdProvider::native() const {
    if (!isLoaded(AdFormat::Native)) return std::nullopt;
    return NativeAd{wg::TextLookup::find("Ad_Native_Headline"), wg::TextLookup::find("Ad_Native_Action"),
                    wg::TextLookup::find("Ad_Native_Advertiser"), "ui/icon-castle", "ui/icon-plus"};
}

void HouseAdProvider::step(float realSeconds) {
    // The callback is taken out before it runs, so it runs once and may itself call initialize()
    // again.
    if (_initDone) std::exchange(_initDone, {})(); // a network answers its start-up a moment later, never at once
    // Loads go first: an advertisement shown from the listener's loaded callback gets its card
    // within the same step.
    stepLoads(realSeconds);
    stepShowing(realSeconds);
}

void HouseAdProvider::closeNow() {
    // A showing whose card has not opened yet cannot be closed, so the listener never gets closed
    // without the opening step before it.
    if (_showing && _showing->opened) finish(false);
}

float HouseAdProvider::readySeconds(AdFormat format) const {
    switch (format) {
    case AdFormat::Banner:
        return _options.bannerReadySeconds;
    case AdFormat::Interstitial:
        return _options.interstitialReadySeconds;
    case AdFormat::Rewarded:
        return _options.rewardedReadySeconds;
    case AdFormat::Native:
        return _options.nativeReadySeconds;
    }
    return 0;
}

void HouseAdProvider::stepLoads(float realSeconds) {
    for (AdFormat format : kFormats) {
        Slot& s = slot(format);
        // The wait shrinks only while loading. With 0.5 seconds and steps of 0.2 it goes 0.3, 0.1,
        // -0.1, so the load is ready at the third step.
        if (s.state != SlotState::Loading || (s.remaining -= realSeconds) > 0) continue;
        s.state = _options.failLoads ? SlotState::Empty : SlotState::Loaded;
        // The listener may load again at once; it sees the slot as it stands.
        if (_options.failLoads) {
            if (_listener.failed) _listener.failed(format, "no house advertisement to load");
        } else if (_listener.loaded) {
            _listener.loaded(format);
        }
    }
}

void HouseAdProvider::stepShowing(float realSeconds) {
    if (!_showing) return;
    // The opening step takes no time off the card, so a long frame just before it does not shorten
    // the showing.
    if (!_showing->opened) {
        _showing->opened = true;
        CardInfo info{_showing->format, _showings++, [this] { return showingRemaining(); }, [this] { closeNow(); }};
        if (_cardMaker) _showing->card = _cardMaker(info);
        if (_listener.opened) _listener.opened(_showing->format);
        return;
    }
    if ((_showing->remaining -= realSeconds) <= 0) finish(true);
}

void HouseAdProvider::finish(bool watched) {
    // The showing is moved out and cleared before the listener is called, so a callback may show
    // the next advertisement at once, and a repeated closeNow() finds nothing to end.
    Showing ended = std::move(*_showing);
    _showing.reset();
    if (ended.card) ended.card->destroy();
    // For a rewarded card that ran out, earned comes before closed; one closed early gives closed
    // alone.
    if (watched && ended.format == AdFormat::Rewarded && _listener.earned) _listener.earned(ended.format);
    if (_listener.closed) _listener.closed(ended.format);
}
