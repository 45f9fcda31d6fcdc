#pragma once
// Where the game finds its content, its baked art and the player's save, whatever folder it was started from.

#include <filesystem>
#include <optional>
#include <stdexcept>

namespace wg {

// A folder the game cannot do without is missing; the message says which and where it was looked for.
class PathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace paths {

// The folder of the running program.
std::filesystem::path executableFolder();

// `WG_CONTENT` if set, else the first folder upwards from the program's that holds `content/settings.json`.
std::filesystem::path contentFolder();
// The walk itself, from `start` upwards; nothing when no folder on the way has the content.
std::optional<std::filesystem::path> findContentAbove(const std::filesystem::path& start);

// `WG_BAKED` if set, else `baked` beside the program.
std::filesystem::path bakedFolder();

// The save folder: `override` when given (the game's `--save-dir`), else `$XDG_DATA_HOME/wardgate`,
// else `~/.local/share/wardgate`.
std::filesystem::path saveFolder(const std::filesystem::path& override = {});

} // namespace paths
} // namespace wg
