#pragma once
// The advertising network as the game's advertising service sees it: it loads an advertisement of a format for a
// unit, tells when it is loaded or failed, shows it (the game goes to the background meanwhile), tells when the
// viewer earned the reward and when the advertisement closed. A phone port puts its network's library behind this;
// the desktop has the house provider, which shows a short card with a game tip.
#include <functional>
#include <optional>
#include <string>
#include <vector>

enum class AdFormat { Banner, Interstitial, Rewarded, Native };

// What a native advertisement brings for a panel of the game to show.
struct NativeAd {
    std::string headline;
    std::string callToAction;
    std::string advertiser;
    std::string iconSprite;
    std::string choicesSprite;
};

class AdProvider {
public:
    // Called on the main thread, from step() or from the call that caused them; never from inside show().
    struct Listener {
        std::function<void(AdFormat)> loaded;
        std::function<void(AdFormat, const std::string& why)> failed;
        std::function<void(AdFormat)> opened; // full screen: the game is in the background from now
        std::function<void(AdFormat)> earned; // a rewarded advertisement was watched to its end
        std::function<void(AdFormat)> closed; // the game is back
    };

    virtual ~AdProvider() = default;
    virtual void setListener(Listener listener) = 0;
    virtual void setTestDevices(const std::vector<std::string>& deviceIds) = 0;
    // Readies the network; `done` runs once it is.
    virtual void initialize(std::function<void()> done) = 0;
    // Starts loading; a load of a format already loading or loaded replaces it.
    virtual void load(AdFormat format, const std::string& unitId) = 0;
    virtual bool isLoaded(AdFormat format) const = 0;
    // Shows the loaded advertisement; false, and nothing happens, when none is loaded.
    virtual bool show(AdFormat format) = 0;
    // Takes a banner off the screen (the other formats close by themselves).
    virtual void hide(AdFormat format) = 0;
    // The content of the loaded native advertisement.
    virtual std::optional<NativeAd> native() const = 0;
    // Moves loads and showings along, once a frame, by real time.
    virtual void step(float realSeconds) = 0;
};
