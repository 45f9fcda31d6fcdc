#pragma once
// The small services around the device: the reachability watcher that the game-server client asks before every
// send, the holder of the platform's sign-in and device id, the social-network component that has nothing to do
// on a desktop, and the test page of the web view.
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>

// The statuses that the reachability check reports; the game asks only for VerifiedOnline.
enum class eNetStatus : std::int32_t {
    Offline = 0,
    PendingVerification = 1,
    Error = 2,
    Mismatch = 3,
    VerifiedOnline = 4
};

class IRVManager final : public wg::Component {
public:
    // Whether the watcher of the running scene reports the device online (false without a watcher).
    static bool online();

    // A status change of the reachability check: logged, kept, and acted on.
    void report(eNetStatus status);
    // Online on a handheld other than iOS: the device's id and system go to the server's device facts.
    void CheckCurrentNetStatus();

    eNetStatus CurrentNetStatus = eNetStatus::Error;

protected:
    void awake() override;
    void start() override;
};

class VMRPlatformService final : public wg::Component {
public:
    static std::string GetUniqueDeviceId();
    static inline VMRPlatformService* instance = nullptr;
    bool isAutoLogin = true;

protected:
    void awake() override { instance = this; }
    void onDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

class FacebookManager final : public wg::Component {};

// A test component that no screen of the game carries: at its first frame it opens a web view on a start page
// with margins all round (a handheld's back key closes it). The desktop's web view only records what it was asked.
class WebviewScript final : public wg::Component {
public:
    static constexpr int kMargin = 50;
    static constexpr const char* kStartPageKey = "services.webViewStartPage";

    void StartWebView();
    // What the page sends back to the game.
    void onPageMessage(const std::string& message);
    // The page it was asked to load and whether it stands, for the log and the tests.
    struct WebView {
        std::string url;
        int margins[4] = {0, 0, 0, 0};
        bool visible = false;
    };
    std::unique_ptr<WebView> webViewObject;

protected:
    void start() override { StartWebView(); }
};
