#pragma once
// The game server's two endpoints and the few device facts that the server client and the support mail use.
// The endpoints come from the settings ("services.devServerHost", "services.liveServerHost"); with no host set an
// endpoint is empty, and a request to it fails at once without any traffic.
#include <string>

class NetworkEntityData {
public:
    NetworkEntityData() = delete;

    static constexpr const char* kApiPath = "/vellmark/api.php";

    static inline std::string DevServerURL;  // plain HTTP: test builds
    static inline std::string LiveServerURL; // HTTPS
    static inline std::string UserDeviceID;
    static inline std::string UserDeviceOS;
    static inline std::string AdvertisingID;

    // Fills the endpoints from the settings, once; later calls change nothing.
    static void Init();
    // The endpoint of a host and scheme; empty without a host.
    static std::string endpoint(const std::string& scheme, const std::string& host);

private:
    static inline bool _initialized = false;
};
