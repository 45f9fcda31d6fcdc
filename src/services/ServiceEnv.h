#pragma once
// Where the services find the machine's connections: the HTTP client, the wall clock, the settings and the folder
// of their local records. In the game these are the application's; a test hands in its own, so that the services
// run without a window, a network or a save of the player's. Without either, the clock is the machine's and the
// records stay in memory, so that code which merely records an event runs anywhere.
#include <filesystem>
#include <string>

namespace wg {
class HttpClient;
class Object;
class Settings;
class WallClock;
} // namespace wg

class ServiceEnv {
public:
    ServiceEnv() = delete;

    struct Overrides {
        wg::HttpClient* http = nullptr;
        wg::WallClock* clock = nullptr;
        // Records go here; empty keeps them in memory only.
        std::filesystem::path recordFolder;
    };

    // Stops with a message when there is neither an application nor an override.
    static wg::HttpClient& http();
    static wg::WallClock& clock();
    static wg::Settings& settings();
    // Beside the save: the folder of the application's preference store.
    static std::filesystem::path recordFolder();

    // Replaces the application's connections until called again with null.
    static void setOverrides(const Overrides* overrides);

    // The address of a service at `host` (a settings value): empty for an empty host, so that the request fails
    // at once with no traffic. A host written with its scheme ("http://127.0.0.1:8080", a local test server)
    // keeps it; a bare name gets `scheme`.
    static std::string url(const std::string& host, const std::string& scheme, const std::string& rest);

    // Makes a service's object outlive scene loads (a root of its own, as only roots are kept).
    static void keepAcrossScenes(wg::Object& object);
};
