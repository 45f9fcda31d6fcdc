#pragma once
// The application shell: the world and every engine service around it (window or headless drawing, input, sound,
// the preference store, HTTP, the wall clock, settings), and the frame loop that runs them in the design's order.
// The game hands in its first scene; the same shell runs the window, the playtest tool and the tests.
#include "engine/platform/WallClock.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace wg {

class Audio;
class EventSystem;
class HttpClient;
class PrefStore;
class Renderer;
class RenderSystem;
class Settings;
class World;

struct AppOptions {
    bool headless = false;              // no window: frames are drawn only for screenshots
    std::filesystem::path saveDir;      // empty: the player's data folder
    std::filesystem::path settingsFile; // empty: the content's settings.json
    std::optional<uint64_t> seed;       // empty: a seed from the machine
    std::optional<int64_t> clock;       // the wall clock starts here and follows game time (repeatable runs)
    std::string language;               // "en" or "ko"; empty: the device's
    std::string firstScene;
    bool sound = true;
    int width = 1280, height = 720; // of the window at start, or of the picture a headless run draws
};

class App {
public:
    // Throws EngineError (or the store's error) with a message for the player when something cannot start.
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    static App& current();
    // The running application, or none (a scene built on its own in a test).
    static App* running();

    World& world() { return *_world; }
    Renderer& renderer() { return *_renderer; }
    RenderSystem& renderSystem() { return *_renderSystem; }
    EventSystem& events() { return *_events; }
    PrefStore& prefs() { return *_prefs; }
    HttpClient& http() { return *_http; }
    WallClock& clock() { return _clock; }
    Settings& settings() { return *_settings; }
    const AppOptions& options() const { return _options; }
    const std::string& language() const { return _language; }

    static constexpr float kStepSeconds = 1.0f / 60.0f; // a frame of the headless game
    static constexpr float kLongestFrame = 0.1f;        // a stall is not replayed as one huge step

    // One frame of `seconds`; false once the game should end.
    bool frame(float seconds);
    // The window's loop until the game ends; the exit code.
    int run();
    // To the background for this long, then back (pause and focus events, the clock moves on).
    void away(double seconds);
    void requestQuit() { _quit = true; }
    bool quitting() const { return _quit; }

private:
    void startServices();
    void registerSystems();
    void pollWindow();
    void shutDown();

    AppOptions _options;
    std::string _language;
    WallClock _clock = WallClock::system();
    double _clockCarry = 0; // game seconds not yet moved onto a fixed clock
    std::unique_ptr<Settings> _settings;
    std::unique_ptr<PrefStore> _prefs;
    std::unique_ptr<World> _world;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<RenderSystem> _renderSystem;
    std::unique_ptr<EventSystem> _events;
    std::unique_ptr<Audio> _audio;
    std::unique_ptr<HttpClient> _http;
    bool _quit = false;
    bool _shutDown = false;
};

} // namespace wg
