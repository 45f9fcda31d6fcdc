/*
 * Builds both endpoints on the first Init; later calls return at once, so a host setting changed
 * afterwards leaves the stored addresses as they are.
 */
#include "services/NetworkEntityData.h"

#include "engine/platform/Settings.h"
#include "services/ServiceEnv.h"

void NetworkEntityData::Init() {
    if (_initialized) return;
    _initialized = true;
    const wg::Settings& s = ServiceEnv::settings();
    DevServerURL = endpoint("http", s.getString("services.devServerHost"));
    LiveServerURL = endpoint("https", s.getString("services.liveServerHost"));
}

std::string NetworkEntityData::endpoint(const std::string& scheme, const std::string& host) {
    return ServiceEnv::url(host, scheme, kApiPath);
}
