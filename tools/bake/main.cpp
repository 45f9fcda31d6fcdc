// bake: turns content/art drawings into atlases and content/sound recipes into WAV clips, baking again
// only what changed since the last run.

#include <CLI/CLI.hpp>

#include <filesystem>
#include <system_error>

#include "Bakers.h"

namespace {

// Outputs depend on bake's own code too: a rebuilt bake rebakes everything.
std::string toolStamp() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    std::string stamp = std::to_string(wg::bake::kBakeFormatVersion);
    if (ec) return stamp;
    auto size = fs::file_size(self, ec);
    auto time = fs::last_write_time(self, ec);
    if (!ec) stamp += ":" + std::to_string(size) + ":" + std::to_string(time.time_since_epoch().count());
    return stamp;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Bakes drawings into atlases and recipes into sound clips."};
    std::string content, out;
    bool force = false;
    app.add_option("--content", content, "the content folder")->required();
    app.add_option("--out", out, "the folder for baked files")->required();
    app.add_flag("--force", force, "bake everything, changed or not");
    CLI11_PARSE(app, argc, argv);
    return wg::bake::runBake(content, out, toolStamp(), force).problems > 0 ? 1 : 0;
}
