// playtest: runs the real game from its first scene with no window, at 60 steps to a second of its own clock, as
// fast as it can, and plays a script against it (see Script.h). Exit 0 when every step holds, 1 when one fails,
// 2 when the script or the options are wrong.
#include "app/Game.h"
#include "engine/platform/App.h"
#include "engine/platform/WallClock.h"
#include "playtest/Runner.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <tuple>
#include <unistd.h>

namespace {

constexpr int kLargestSide = 8192; // pixels; beyond this an offscreen picture is a mistake, not a screen

std::string readScript(const std::string& path) {
    std::stringstream text;
    if (path == "-") {
        text << std::cin.rdbuf();
    } else {
        std::ifstream in(path);
        if (!in) throw std::runtime_error(path + ": cannot be read");
        text << in.rdbuf();
    }
    return text.str();
}

// A fresh save for a run that names none, removed afterwards.
struct TempSave {
    std::filesystem::path path;
    TempSave() {
        std::string pattern = (std::filesystem::temp_directory_path() / "wardgate-playtest-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary save folder");
        path = pattern;
    }
    ~TempSave() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// "1920x1080" as a width and a height, each at least a pixel.
std::optional<std::pair<int, int>> parseSize(const std::string& text) {
    int width = 0, height = 0;
    char by = 0, rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &by, &height, &rest) != 3 || by != 'x') return std::nullopt;
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) return std::nullopt;
    return std::pair{width, height};
}

std::string checkSize(const std::string& text) { return parseSize(text) ? "" : "--size wants WxH, e.g. 1920x1080"; }

} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Plays a script against the game with no window."};
    uint64_t seed = 1;
    std::string saveDir, settings, clock, lang, scene, script, size;
    cli.add_option("--seed", seed, "Seed of chance (default 1)");
    cli.add_option("--save-dir", saveDir, "Folder of the save (default: a fresh temporary one)");
    cli.add_option("--settings", settings, "Settings file");
    cli.add_option("--clock", clock, "Wall clock at start, e.g. 2026-01-05T12:00:00");
    cli.add_option("--lang", lang, "Language")->check(CLI::IsMember({"en", "ko"}));
    cli.add_option("--scene", scene, "Scene to start in (default: the game's first)");
    cli.add_option("--size", size, "Window size WxH, e.g. 1920x1080 (default 1280x720); the canvas scales to fit")
        ->check(CLI::Validator(checkSize, "WxH"));
    cli.add_option("SCRIPT", script, "Script file, or - for standard input")->required();
    CLI11_PARSE(cli, argc, argv);

    try {
        auto parsed = wg::playtest::parseScript(readScript(script));
        if (parsed.error) {
            std::cerr << script << ":" << parsed.error->line << ": " << parsed.error->message << "\n";
            return 2;
        }
        std::optional<TempSave> temp;
        if (saveDir.empty()) temp.emplace();
        wg::AppOptions options;
        options.headless = true;
        options.sound = false;
        options.seed = seed;
        options.saveDir = saveDir.empty() ? temp->path : std::filesystem::path(saveDir);
        options.settingsFile = settings;
        options.language = lang;
        if (!size.empty()) std::tie(options.width, options.height) = *parseSize(size);
        options.firstScene = scene.empty() ? std::string(game::kFirstScene) : scene;
        options.clock = clock.empty() ? wg::WallClock::localNow() : wg::WallClock::parse(clock).value_or(-1);
        if (*options.clock < 0) {
            std::cerr << "playtest: --clock wants a time like 2026-01-05T12:00:00\n";
            return 2;
        }
        game::registerGameComponents();
        wg::App app(std::move(options));
        wg::playtest::Runner runner(app, std::cout);
        return runner.run(parsed.steps) ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "playtest: " << e.what() << "\n";
        return 2;
    }
}
