#pragma once
// What the game may tell about the machine it runs on: for its texts (the language), its server (a stable id)
// and its layout (the screen). A handheld port fills the same struct from its own sources.

#include <filesystem>
#include <string>
#include <string_view>

namespace wg {

struct DeviceInfo {
    std::string os;       // "Linux"
    std::string language; // two or three letters, "ko", "en"
    std::string id;       // 32 hex digits, the same on every start with the same save folder
    std::string model = "Desktop";
    int screenWidth = 0; // of the main display; 0 when no display is open
    int screenHeight = 0;
};

namespace device {

// Reads the facts now; the id lives in `saveFolder` and is made there on the first call.
DeviceInfo read(const std::filesystem::path& saveFolder);

// The language of a locale name such as "ko_KR.UTF-8"; "en" for "C", "POSIX" or nothing.
std::string languageOf(std::string_view locale);
// From LC_ALL, LC_MESSAGES, then LANG: the first that is set wins, as for every other program.
std::string languageFromEnvironment();

// The id kept in `saveFolder`; made, and written there, if missing or unreadable.
std::string idIn(const std::filesystem::path& saveFolder);

} // namespace device
} // namespace wg
