/*
 * Picks, at each call, between the connections handed in by `setOverrides` and those of the
 * running application. The client and the clock fall back one by one when an override leaves them
 * null, while the record folder is taken from an override even when empty.
 */
#include "services/ServiceEnv.h"

#include "engine/core/Check.h"
#include "engine/platform/App.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Object.h"
#include "engine/storage/PrefStore.h"

namespace {

// Borrowed, not owned: the object must outlive its use here, until `setOverrides` is called with
// another pointer or null.
const ServiceEnv::Overrides* gOverrides = nullptr;

wg::App* runningApp() {
    try {
        return &wg::App::current();
    } catch (const wg::EngineError&) {
        return nullptr;
    }
}

} // namespace

wg::HttpClient& ServiceEnv::http() {
    if (gOverrides && gOverrides->http) return *gOverrides->http;
    return wg::App::current().http();
}

wg::WallClock& ServiceEnv::clock() {
    static wg::WallClock machine = wg::WallClock::system();
    if (gOverrides && gOverrides->clock) return *gOverrides->clock;
    wg::App* app = runningApp();
    return app ? app->clock() : machine;
}

wg::Settings& ServiceEnv::settings() { return wg::Settings::current(); }

std::filesystem::path ServiceEnv::recordFolder() {
    if (gOverrides) return gOverrides->recordFolder;
    wg::App* app = runningApp();
    return app ? app->prefs().file().parent_path() : std::filesystem::path{};
}

void ServiceEnv::setOverrides(const Overrides* overrides) { gOverrides = overrides; }

std::string ServiceEnv::url(const std::string& host, const std::string& scheme, const std::string& rest) {
    if (host.empty()) return {};
    return (host.find("://") == std::string::npos ? scheme + "://" + host : host) + rest;
}

void ServiceEnv::keepAcrossScenes(wg::Object& object) {
    // Detached first, because only a root is kept across scene loads.
    if (object.parent()) object.setParent(nullptr, true);
    object.setPersistent(true);
}
