#pragma once
// The whole game started headless from a fresh save, for the tests that drive it frame by frame as a player
// would: each game gets its own save folder, and the process-wide switches the boot sets are put back after it.
#include "app/Game.h"
#include "app/UIGameAwake.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "lobby/UIRootLobby.h"

#include "engine/TempFolder.h"
#include "engine/platform/App.h"
#include "engine/scene/Object.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>

class HeadlessGame {
public:
    // A fixed day, so that the day's counters and offers read the same in every run.
    static constexpr std::int64_t kTestClock = 1'767'614'400;
    static constexpr double kFramesPerSecond = 60;

    wg::test::TempFolder save;
    std::unique_ptr<wg::App> app;

    void startApp(std::uint64_t seed) {
        setenv("WG_BAKED", WG_TEST_BAKED_DIR, 1);
        setenv("WG_CONTENT", WG_TEST_CONTENT_DIR, 1);
        UIGameAwake::bInitGame = false;
        Global::_prefabDic.clear();
        game::registerGameComponents();
        wg::AppOptions options;
        options.headless = true;
        options.sound = false;
        options.seed = seed;
        options.saveDir = save.path();
        options.clock = kTestClock;
        options.language = "en";
        options.firstScene = game::kFirstScene;
        app = std::make_unique<wg::App>(std::move(options));
    }
    ~HeadlessGame() {
        app.reset();
        PlayerPrefEx::setStore(nullptr);
        UIGameAwake::bInitGame = false;
    }
    HeadlessGame() = default;
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Frames until the condition holds; false after `seconds` of game time.
    bool until(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < seconds * kFramesPerSecond; ++i) {
            if (done()) return true;
            app->frame(wg::App::kStepSeconds);
        }
        return done();
    }
    void frames(double seconds) {
        for (double t = 0; t < seconds; t += wg::App::kStepSeconds) app->frame(wg::App::kStepSeconds);
    }
};

struct GameAppTest : ::testing::Test, HeadlessGame {
    // The game started and arrived at the lobby with its match manager, the new player's gift put aside (it
    // covers the lobby).
    void startInLobby(std::uint64_t seed) {
        startApp(seed);
        EXPECT_TRUE(until([] { return GameSceneClass::_gLobbyUiRoot && GameSceneClass::_gMGGame; }, 30));
        if (UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get())
            if (wg::Object* gift = lobby->firstRewardPopupObj.get()) gift->setActive(false);
        frames(0.5);
    }
};
