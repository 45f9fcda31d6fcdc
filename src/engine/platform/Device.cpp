/*
 * Gathers the facts in DeviceInfo from uname, the locale variables, a small file in the save
 * folder and SDL. The id is the only one kept on disk: idIn reads it, checks its form and replaces
 * it when it does not fit. The others are looked up anew on each read, and a failed lookup leaves
 * a fallback instead of an error.
 */
#include "engine/platform/Device.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sys/utsname.h>

#include <SDL.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace wg::device {

namespace fs = std::filesystem;

namespace {

constexpr const char* kIdFileName = "device-id";
constexpr size_t kIdLength = 32;
constexpr const char* kFallbackLanguage = "en";

std::string osName() {
    utsname names{};
    if (uname(&names) != 0) return "Unknown";
    return names.sysname;
}

// Accepts just the form newId writes, 32 lowercase hex digits, so an empty, cut or edited file
// leads to a new id.
bool isId(const std::string& text) {
    if (text.size() != kIdLength) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string newId() {
    std::random_device entropy;
    // Each draw gives eight digits, padded with zeros, so four draws make exactly 32.
    std::string id;
    while (id.size() < kIdLength) id += fmt::format("{:08x}", entropy());
    return id;
}

std::string readIdFile(const fs::path& file) {
    // A missing file is no error here: the text stays empty and isId turns it down.
    std::ifstream in(file);
    std::string text;
    std::getline(in, text);
    return text;
}

// Written beside and renamed over, so that a crash leaves either the old file or the whole new one.
bool writeIdFile(const fs::path& file, const std::string& id) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    fs::path temporary = file;
    temporary += ".new";
    {
        // The block closes the file before the rename. If the folder could not be made, the open
        // fails and the flush below reports it.
        std::ofstream out(temporary, std::ios::trunc);
        out << id << '\n';
        if (!out.flush()) return false;
    }
    fs::rename(temporary, file, error);
    return !error;
}

void readScreen(DeviceInfo& info) {
    SDL_DisplayMode mode{};
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetCurrentDisplayMode(0, &mode) != 0) return;
    info.screenWidth = mode.w;
    info.screenHeight = mode.h;
}

} // namespace

std::string languageOf(std::string_view locale) {
    std::string language;
    for (char c : locale) {
        // Stops at the first non-letter, so "ko_KR.UTF-8" gives "ko"; "C" and "POSIX" fall outside
        // the length limits below.
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        language += char(std::tolower(static_cast<unsigned char>(c)));
    }
    constexpr size_t kShortest = 2, kLongest = 3;
    if (language.size() < kShortest || language.size() > kLongest) return kFallbackLanguage;
    return language;
}

std::string languageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return languageOf(value);
    }
    return kFallbackLanguage;
}

std::string idIn(const fs::path& saveFolder) {
    fs::path file = saveFolder / kIdFileName;
    std::string id = readIdFile(file);
    if (isId(id)) return id;
    id = newId();
    // A failed write is only logged; the new id still serves for this run.
    if (!writeIdFile(file, id))
        spdlog::warn("cannot keep the device id in {}; it will change on the next start", file.string());
    return id;
}

DeviceInfo read(const fs::path& saveFolder) {
    DeviceInfo info;
    info.os = osName();
    info.language = languageFromEnvironment();
    info.id = idIn(saveFolder);
    readScreen(info);
    return info;
}

} // namespace wg::device
