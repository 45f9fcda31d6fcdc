#pragma once
// The desktop's advertising network: the game's own advertisements, with the whole life cycle of a real network.
// A load is ready after a moment (or fails, when the settings say so); an interstitial or rewarded advertisement
// is a short card with a game tip, shown over everything while the game is in the background; a rewarded card
// that runs to its end counts as watched. Nothing of it touches the network.
#include "engine/core/Handle.h"
#include "services/AdProvider.h"

#include <array>

namespace wg {
class Object;
class Settings;
} // namespace wg

class HouseAdProvider final : public AdProvider {
public:
    struct Options {
        float rewardedReadySeconds = 0.5f;
        float interstitialReadySeconds = 0.5f;
        float bannerReadySeconds = 0.5f;
        float nativeReadySeconds = 0.5f;
        float rewardedCardSeconds = 5.0f;
        float interstitialCardSeconds = 3.0f;
        bool failLoads = false; // every load fails: to see the game without advertisements
        // The "ads.*" settings over these defaults.
        static Options fromSettings(const wg::Settings& settings);
    };

    // What the card of a showing gets from the provider.
    struct CardInfo {
        AdFormat format = AdFormat::Interstitial;
        int showing = 0; // counts the showings of this run, so that the cards take turns with their tips
        std::function<float()> remaining;
        std::function<void()> close;
    };
    // Makes the card's view for a showing; the provider destroys it when the showing closes. May give none.
    using CardMaker = std::function<wg::Weak<wg::Object>(const CardInfo&)>;

    explicit HouseAdProvider(Options options, CardMaker cardMaker = {});
    ~HouseAdProvider() override;

    void setListener(Listener listener) override { _listener = std::move(listener); }
    void setTestDevices(const std::vector<std::string>& deviceIds) override { _testDevices = deviceIds; }
    void initialize(std::function<void()> done) override;
    void load(AdFormat format, const std::string& unitId) override;
    bool isLoaded(AdFormat format) const override;
    bool show(AdFormat format) override;
    void hide(AdFormat format) override;
    std::optional<NativeAd> native() const override;
    void step(float realSeconds) override;

    // Ends the showing now, as the card's close button does; a rewarded card closed early is not watched.
    void closeNow();
    bool showing() const { return _showing.has_value(); }
    float showingRemaining() const { return _showing ? _showing->remaining : 0.0f; }
    bool bannerShown() const { return _bannerShown; }
    const std::vector<std::string>& testDevices() const { return _testDevices; }
    const Options& options() const { return _options; }

private:
    enum class SlotState { Empty, Loading, Loaded };
    struct Slot {
        SlotState state = SlotState::Empty;
        float remaining = 0;
        std::string unit;
    };
    struct Showing {
        AdFormat format;
        float remaining;
        bool opened = false;
        wg::Weak<wg::Object> card;
    };

    Slot& slot(AdFormat format) { return _slots[static_cast<size_t>(format)]; }
    const Slot& slot(AdFormat format) const { return _slots[static_cast<size_t>(format)]; }
    float readySeconds(AdFormat format) const;
    void stepLoads(float realSeconds);
    void stepShowing(float realSeconds);
    void finish(bool watched);

    Options _options;
    CardMaker _cardMaker;
    Listener _listener;
    std::vector<std::string> _testDevices;
    std::function<void()> _initDone;
    std::array<Slot, 4> _slots;
    std::optional<Showing> _showing;
    int _showings = 0;
    bool _bannerShown = false;
};
