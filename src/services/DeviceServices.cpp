#include "services/DeviceServices.h"

#include "foundation/GameSceneClass.h"
#include "services/NetworkEntityData.h"
#include "services/ServiceEnv.h"

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "engine/platform/Device.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"

namespace {
constexpr const char* kDesktopSystem = "Android"; // the server knows handheld systems only
} // namespace

bool IRVManager::online() {
    IRVManager* watcher = GameSceneClass::_gIRVManager.get();
    return watcher && watcher->CurrentNetStatus == eNetStatus::VerifiedOnline;
}

void IRVManager::awake() { GameSceneClass::_gIRVManager = this; }

// A desktop has no reachability service to subscribe to: its check reports the device online at once, and a
// request that fails then speaks for itself through its result code.
void IRVManager::start() { report(eNetStatus::VerifiedOnline); }

void IRVManager::report(eNetStatus status) {
    wg::log().info("reachability: status {}", static_cast<int>(status));
    CurrentNetStatus = status;
    CheckCurrentNetStatus();
}

void IRVManager::CheckCurrentNetStatus() {
    if (CurrentNetStatus != eNetStatus::VerifiedOnline) return;
    NetworkEntityData::UserDeviceID = VMRPlatformService::GetUniqueDeviceId();
    NetworkEntityData::UserDeviceOS = kDesktopSystem;
}

std::string VMRPlatformService::GetUniqueDeviceId() {
    try {
        wg::App& app = wg::App::current();
        return wg::device::read(wg::paths::saveFolder(app.options().saveDir)).id;
    } catch (const wg::EngineError&) {
        return {}; // no application (a test world): no device to name
    }
}

void WebviewScript::StartWebView() {
    webViewObject = std::make_unique<WebView>();
    webViewObject->url = ServiceEnv::settings().getString(kStartPageKey);
    for (int& margin : webViewObject->margins) margin = kMargin;
    webViewObject->visible = true;
    wg::log().info("web view: {}", webViewObject->url.empty() ? "no start page is set" : webViewObject->url);
}

void WebviewScript::onPageMessage(const std::string& message) { wg::log().info("CallFromJS[{}]", message); }
