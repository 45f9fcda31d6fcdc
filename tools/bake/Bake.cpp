/*
 * Runs one whole bake. Both bakers work through one context that refers to the manifest and the
 * problem list held here, so the records they change are what gets saved at the end. A missing
 * content folder, or an output folder that cannot be made, ends the run before anything is baked.
 */
#include <filesystem>
#include <system_error>

#include "Bakers.h"

namespace wg::bake {

BakeSummary runBake(const std::string& contentDir, const std::string& outDir, const std::string& toolStamp,
                    bool force) {
    namespace fs = std::filesystem;
    Problems problems;
    if (!fs::is_directory(contentDir)) {
        problems.add(contentDir, "is not a folder");
        return {0, problems.count()};
    }
    std::error_code ec;
    // The form with an error code does not throw, and a folder that already exists is not an
    // error.
    fs::create_directories(outDir, ec);
    if (ec) {
        problems.add(outDir, "cannot be made: " + ec.message());
        return {0, problems.count()};
    }
    std::string manifestPath = (fs::path(outDir) / "manifest.json").string();
    Manifest manifest = Manifest::load(manifestPath);
    BakeContext context{contentDir, outDir, toolStamp, force, manifest, problems};
    bakeAtlases(context);
    bakeSounds(context);
    // What was baked is recorded even when something else failed, so the next run redoes only the failures.
    if (!manifest.save(manifestPath)) problems.add(manifestPath, "cannot be written");
    return {context.baked, problems.count()};
}

} // namespace wg::bake
