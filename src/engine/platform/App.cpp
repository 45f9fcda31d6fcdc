/*
 * Starts the engine's services in dependency order, runs frames through the world's phases and
 * takes everything down again. The constructor does the whole start; after that either run or an
 * outside caller drives frame, which lets the world run the systems added in registerSystems. A
 * quit request only sets a flag, and the shutdown follows once the world has finished its frame.
 * The shutdown flag lets several paths end in shutDown while its work happens once.
 */
#include "engine/platform/App.h"

#include "engine/animation/AnimationSystems.h"
#include "engine/audio/Audio.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Signals.h"
#include "engine/render/Atlas.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/storage/PrefStore.h"
#include "engine/text/FontCache.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/SdlInput.h"
#include "engine/ui/UIRenderer.h"

#include <SDL.h>
#include <chrono>

namespace wg {

namespace {
// Not owned; set for as long as an App exists, including during its start.
App* gCurrent = nullptr;
}

App& App::current() {
    WG_CHECK(gCurrent, "no application is running");
    return *gCurrent;
}

App* App::running() { return gCurrent; }

App::App(AppOptions options) : _options(std::move(options)) {
    WG_CHECK(!gCurrent, "only one application runs at a time");
    // Set before the services start, so that code they run can already reach App::current().
    gCurrent = this;
    try {
        startServices();
    } catch (...) {
        // The destructor does not run when a constructor throws, so the services already started
        // are ended here.
        shutDown();
        gCurrent = nullptr;
        throw;
    }
}

App::~App() {
    shutDown();
    gCurrent = nullptr;
}

void App::startServices() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // our own handlers quit properly, with the save flushed
    signals::installQuitHandlers();
    std::filesystem::path content = paths::contentFolder();
    _settings = std::make_unique<Settings>(
        Settings::load(_options.settingsFile.empty() ? content / "settings.json" : _options.settingsFile));
    Settings::setCurrent(_settings.get());
    _prefs = std::make_unique<PrefStore>(paths::saveFolder(_options.saveDir));
    _language = _options.language.empty() ? device::languageFromEnvironment() : _options.language;
    if (_options.clock) _clock = WallClock::fixed(*_options.clock);
    Random::seed(_options.seed ? *_options.seed
                               : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // Game time is static and would otherwise carry over from an earlier App in the same process.
    Time::reset();

    _world = std::make_unique<World>();
    Renderer::Options renderOptions;
    renderOptions.mode = _options.headless ? Renderer::Mode::Headless : Renderer::Mode::Window;
    renderOptions.width = _options.width;
    renderOptions.height = _options.height;
    _renderer = std::make_unique<Renderer>(renderOptions);
    Atlases::load(paths::bakedFolder(), *_renderer);
    FontCache::shared().setRenderer(_renderer.get());
    Audio::Options audioOptions;
    audioOptions.device = _options.sound;
    _audio = std::make_unique<Audio>(paths::bakedFolder(), audioOptions);
    _events = std::make_unique<EventSystem>(*_world);
    _renderSystem = std::make_unique<RenderSystem>(*_world, *_renderer);
    UIRenderer::install(*_renderSystem, *_world);
    _http = std::make_unique<HttpClient>();
    registerEngineComponents();
    registerSystems();
    Templates::loadFolder(content / "templates");
    // Must be in place before the first scene is loaded below, as it is what builds a scene from
    // its name.
    _world->setSceneBuilder([](World& world, const std::string& name) { Templates::buildScene(world, name); });
    if (!_options.firstScene.empty()) _world->loadScene(_options.firstScene);
}

void App::registerSystems() {
    World& world = *_world;
    world.addSystem(Phase::Input, [this] {
        if (!_options.headless) pollWindow();
        if (signals::quitRequested()) _quit = true;
        _http->poll();
    });
    registerAnimationSystems(world); // skeletons with their events, animators, then tweens
    registerAudioSystem(world);
    world.addSystem(Phase::Commit, [this] { _prefs->commitFrame(); });
    world.addSystem(Phase::Draw, [this] { _renderSystem->draw(); });
}

// Once this returns false the world and the renderer are destroyed, and their accessors must not
// be used.
bool App::frame(float seconds) {
    _world->frame(seconds);
    if (_options.clock) { // a pinned clock follows game time, so that a run repeats exactly
        _clockCarry += Time::unscaledDelta();
        // The clock moves in whole seconds and the fraction is kept: frames of 0.4 s add up to
        // 0.4, 0.8, then 1.2, which advances it by 1 and leaves 0.2.
        auto whole = static_cast<int64_t>(_clockCarry);
        _clock.advance(whole);
        _clockCarry -= static_cast<double>(whole);
    }
    // Waits until the world's frame has returned, since shutDown destroys the world whose systems
    // may have set the flag.
    if (_quit) shutDown();
    return !_quit;
}

void App::pollWindow() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) _quit = true;
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
                _world->sendPause(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                _world->sendPause(false);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                _world->sendFocus(false);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                _world->sendFocus(true);
                break;
            default:
                break;
            }
        }
        // Window events are passed on too, not just input.
        SdlInput::handle(event, *_events, *_renderer);
    }
    SdlInput::syncTextInput(*_events);
}

int App::run() {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    while (!_quit) {
        auto now = clock::now();
        float seconds = std::chrono::duration<float>(now - last).count();
        last = now;
        // Leaves at once on false, because the next line needs the renderer that shutDown has
        // destroyed.
        if (!frame(std::min(seconds, kLongestFrame))) break;
        if (SDL_GetWindowFlags(_renderer->window()) & SDL_WINDOW_MINIMIZED) SDL_Delay(50); // rest while away
    }
    shutDown();
    return 0;
}

// Sends the events in the order of a real absence, with the clock moved while paused, so that
// resuming code sees the later time. A fraction of a second is dropped.
void App::away(double seconds) {
    _world->sendFocus(false);
    _world->sendPause(true);
    _clock.advance(static_cast<int64_t>(seconds));
    _world->sendPause(false);
    _world->sendFocus(true);
}

// Also runs after a start that failed halfway, hence the null tests. The world hears of the quit
// before it is cleared, and the preferences are committed after both, so that values written while
// quitting still reach the disk. Then the users go before what they refer to: the render system
// and events before the world, and the font cache lets go of the renderer before it is destroyed.
void App::shutDown() {
    if (_shutDown) return;
    _shutDown = true;
    if (_world) {
        _world->sendQuit();
        _world->clear();
    }
    if (_prefs) {
        _prefs->commitFrame();
        _prefs->flush();
    }
    _http.reset();
    _renderSystem.reset();
    _events.reset();
    _world.reset();
    _audio.reset();
    FontCache::shared().setRenderer(nullptr);
    _renderer.reset();
    Settings::setCurrent(nullptr);
}

} // namespace wg
