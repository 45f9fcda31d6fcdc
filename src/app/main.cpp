// The game's entry point: `wardgate [--save-dir DIR] [--settings FILE] [--scene NAME]` opens the window and plays.
#include "app/Game.h"
#include "app/Version.h"
#include "engine/core/Check.h"
#include "engine/platform/App.h"

#include <CLI/CLI.hpp>
#include <cstdio>

int main(int argc, char** argv) {
    CLI::App cli{"Wardgate: a side-view castle defence game."};
    wg::AppOptions options;
    std::string saveDir, settings, scene;
    cli.add_option("--save-dir", saveDir, "Folder of the save (default: the player's data folder)");
    cli.add_option("--settings", settings, "Settings file (default: the content's settings.json)");
    cli.add_option("--scene", scene, "Scene to start in (default: the game's first)");
    cli.set_version_flag("--version", std::string("wardgate ") + wg::app::versionText());
    // The macro returns from main for --help, --version and bad arguments, so none of these
    // registers components or makes an App.
    CLI11_PARSE(cli, argc, argv);
    options.saveDir = saveDir;
    options.settingsFile = settings;
    // An option that was not given leaves its string empty; without --scene the game starts in
    // "Start".
    options.firstScene = scene.empty() ? std::string(game::kFirstScene) : scene;
    try {
        // Inside the try, like the App itself, so that a failure in either is printed and gives
        // exit code 1.
        game::registerGameComponents();
        wg::App app(std::move(options));
        return app.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "wardgate: %s\n", e.what());
        return 1;
    }
}
