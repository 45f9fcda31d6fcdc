#pragma once
// A small world for the services' tests: its own save, HTTP client, pinned wall clock and settings, a scene
// builder that only records which scene was asked for, and a way to run frames.
#include "engine/core/Time.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/World.h"
#include "engine/storage/PrefStore.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "services/AnalyticsManager.h"
#include "services/ServiceEnv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TempFolder.h"

namespace services_test {

constexpr float kFrame = 1.0f / 60;
constexpr int64_t kStartClock = 1767614400; // 2026-01-05 12:00:00

struct ServicesTest : ::testing::Test {
    wg::test::TempFolder folder;
    wg::PrefStore store{folder.path()};
    wg::HttpClient http;
    wg::WallClock clock = wg::WallClock::fixed(kStartClock);
    wg::Settings settings;
    ServiceEnv::Overrides overrides{&http, &clock, folder.path()};
    wg::World world;
    std::vector<std::string> scenesAsked;

    explicit ServicesTest(const std::string& settingsText = "{}") {
        wg::Time::reset();
        settings = wg::Settings::fromText(settingsText, "test settings");
        wg::Settings::setCurrent(&settings);
        PlayerPrefEx::setStore(&store);
        ServiceEnv::setOverrides(&overrides);
        AnalyticsManager::clearRecent();
        world.addSystem(wg::Phase::Input, [this] { http.poll(); });
        world.addSystem(wg::Phase::Commit, [this] { store.commitFrame(); });
        world.setSceneBuilder([this](wg::World&, const std::string& name) { scenesAsked.push_back(name); });
    }
    ~ServicesTest() override {
        world.clear(); // while the connections are still the test's
        ServiceEnv::setOverrides(nullptr);
        PlayerPrefEx::setStore(nullptr);
        wg::Settings::setCurrent(nullptr);
        wg::Time::setTimeScale(1);
    }

    void frames(int count, float seconds = kFrame) {
        for (int i = 0; i < count; ++i) world.frame(seconds);
    }
    // Runs frames until `done` holds or `limit` seconds have passed; the seconds it took.
    template <class Fn> float runUntil(Fn done, float limit) {
        float elapsed = 0;
        while (!done() && elapsed < limit) {
            world.frame(kFrame);
            elapsed += kFrame;
        }
        return elapsed;
    }
    bool recorded(const std::string& name, const std::string& adsType = {}) const {
        for (auto& event : AnalyticsManager::recent())
            if (event.name == name && (adsType.empty() || (!event.params.empty() && event.params[0].second == adsType)))
                return true;
        return false;
    }
    int count(const std::string& name, const std::string& adsType) const {
        int n = 0;
        for (auto& event : AnalyticsManager::recent())
            n += event.name == name && !event.params.empty() && event.params[0].second == adsType;
        return n;
    }
};

} // namespace services_test
