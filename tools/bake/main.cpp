// bake: turns content/art drawings into atlases and content/sound recipes into WAV clips, baking again
// only what changed since the last run.

#include <CLI/CLI.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "Bakers.h"

namespace {

// Outputs depend on bake's own code too: a bake whose program changed rebakes everything. The program's bytes
// tell, not its time, so that relinking the same program bakes nothing again.
std::string toolStamp() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    std::string stamp = std::to_string(wg::bake::kBakeFormatVersion);
    if (ec) return stamp;
    std::optional<std::string> program = wg::bake::readFile(self.string());
    if (program) stamp += ":" + wg::bake::Hasher().add(*program).hex();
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
