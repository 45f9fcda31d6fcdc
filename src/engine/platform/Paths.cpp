/*
 * Derives each folder from an override if there is one, and otherwise from the program's location
 * or the user's home. contentFolder() insists on finding settings.json and throws PathError
 * without it, while bakedFolder() and saveFolder() return a path without testing or creating it.
 */
#include "engine/platform/Paths.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

#include <fmt/format.h>

namespace wg::paths {

namespace fs = std::filesystem;

namespace {

constexpr const char* kGameFolderName = "wardgate";

// An environment variable that is set and not empty.
std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

// With the error code, a folder that cannot be examined counts as one without content instead of
// throwing, so the walk upwards goes on.
bool holdsContent(const fs::path& folder) {
    std::error_code error;
    return fs::is_regular_file(folder / "settings.json", error);
}

fs::path homeFolder() {
    if (auto home = environment("HOME")) return *home;
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
    throw PathError("cannot find the home folder for the save: set HOME or pass --save-dir");
}

} // namespace

fs::path executableFolder() {
    std::error_code error;
    // The link names the running executable whatever the working directory is.
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error) throw PathError(fmt::format("cannot find the program's own folder: {}", error.message()));
    return exe.parent_path();
}

std::optional<fs::path> findContentAbove(const fs::path& start) {
    // From /a/bin this tries /a/bin/content, /a/content and /content. The path must be absolute,
    // since the parents of a relative one run out before the real root.
    for (fs::path folder = fs::absolute(start);; folder = folder.parent_path()) {
        if (holdsContent(folder / "content")) return folder / "content";
        // The root is its own parent, so the walk ends here once the root has been tried.
        if (folder == folder.parent_path()) return std::nullopt;
    }
}

fs::path contentFolder() {
    if (auto chosen = environment("WG_CONTENT")) {
        // A wrong WG_CONTENT is an error rather than a reason to search, so the game never runs
        // quietly on other content than was asked for.
        if (!holdsContent(*chosen))
            throw PathError(fmt::format("WG_CONTENT is {}, which has no settings.json", *chosen));
        return *chosen;
    }
    fs::path start = executableFolder();
    if (auto found = findContentAbove(start)) return *found;
    throw PathError(
        fmt::format("no content/settings.json in {} or any folder above it; set WG_CONTENT", start.string()));
}

fs::path bakedFolder() {
    if (auto chosen = environment("WG_BAKED")) return *chosen;
    return executableFolder() / "baked";
}

fs::path saveFolder(const fs::path& override) {
    if (!override.empty()) return override;
    // The base directory standard asks to ignore a relative value.
    if (auto data = environment("XDG_DATA_HOME"); data && fs::path(*data).is_absolute())
        return fs::path(*data) / kGameFolderName;
    return homeFolder() / ".local" / "share" / kGameFolderName;
}

} // namespace wg::paths
