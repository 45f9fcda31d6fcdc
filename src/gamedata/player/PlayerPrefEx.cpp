#include "gamedata/player/PlayerPrefEx.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/platform/App.h"
#include "engine/platform/WallClock.h"
#include "engine/storage/PrefStore.h"

#include <charconv>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace {

// A fallback that tells a key holding no text from one holding the empty text.
const std::string kNotText = "-";

wg::PrefStore* gStore = nullptr;
bool gCopiedAside = false;
std::string gAsideFile;

// "20260105-120000" of the player's wall clock: sortable, and free of characters that file systems dislike.
std::string stamp() {
    std::time_t seconds = static_cast<std::time_t>(wg::WallClock::localNow());
    std::tm parts{};
    gmtime_r(&seconds, &parts); // localNow() is local time already, read as if it were UTC
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// The database and its write-ahead log, so that the copy opens as the save stood at the last commit.
bool copySave(const std::filesystem::path& file, const std::filesystem::path& copy) {
    std::error_code error;
    std::filesystem::copy_file(file, copy, error);
    if (error) {
        wg::log().error("could not copy the save aside to {}: {}", copy.string(), error.message());
        return false;
    }
    std::filesystem::path wal = file.string() + "-wal";
    if (std::filesystem::exists(wal, error)) {
        std::filesystem::copy_file(wal, copy.string() + "-wal", error);
        if (error) wg::log().error("could not copy the save's log aside: {}", error.message());
    }
    return true;
}

std::filesystem::path asideName(const std::filesystem::path& file) {
    std::string base = file.string() + ".undecodable-" + stamp();
    std::filesystem::path name = base;
    for (int n = 2; std::filesystem::exists(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

} // namespace

void PlayerPrefEx::setStore(wg::PrefStore* store) {
    gStore = store;
    gCopiedAside = false;
    gAsideFile.clear();
}

wg::PrefStore& PlayerPrefEx::store() { return gStore != nullptr ? *gStore : wg::App::current().prefs(); }

void PlayerPrefEx::init() {
    if (getString(kVersionKey) == _playerPrefEx) return;
    store().deleteAll();
    setString(kVersionKey, _playerPrefEx);
}

// The store reads a key that holds a value of another kind as missing; for the player's values that is a value
// that does not decode, and it is set aside like one rather than silently replaced by the default.
std::int32_t PlayerPrefEx::getInt(const std::string& key) {
    const wg::PrefStore& s = store();
    std::int64_t value = s.getInt(key, 0);
    if (value == 0 && s.getInt(key, 1) == 1 && s.hasKey(key)) undecodable(key, "not a whole number");
    return wg::saturate<std::int32_t>(value);
}

void PlayerPrefEx::setInt(const std::string& key, std::int32_t value) { store().setInt(key, value); }

std::string PlayerPrefEx::getString(const std::string& key) {
    const wg::PrefStore& s = store();
    std::string text = s.getString(key);
    if (text.empty() && s.hasKey(key) && !s.getString(key, kNotText).empty()) undecodable(key, "not a text");
    return text;
}

void PlayerPrefEx::setString(const std::string& key, const std::string& value) { store().setString(key, value); }

std::optional<double> PlayerPrefEx::getDouble(const std::string& key) {
    std::string text = getString(key);
    if (text.empty()) return std::nullopt;
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        undecodable(key, "not a number");
        return std::nullopt;
    }
    return value;
}

void PlayerPrefEx::setDouble(const std::string& key, double value) { setString(key, wg::formatNumber(value)); }

bool PlayerPrefEx::hasKey(const std::string& key) { return store().hasKey(key); }

void PlayerPrefEx::deleteKey(const std::string& key) { store().deleteKey(key); }

void PlayerPrefEx::flush() { store().flush(); }

const std::string& PlayerPrefEx::savedAsideTo() { return gAsideFile; }

void PlayerPrefEx::undecodable(const std::string& key, const std::string& reason) {
    wg::log().warn("the stored value of \"{}\" does not decode ({}); its default is used", key, reason);
    if (gCopiedAside) return;
    gCopiedAside = true;
    const std::filesystem::path& file = store().file();
    std::filesystem::path copy = asideName(file);
    if (copySave(file, copy)) {
        gAsideFile = copy.string();
        wg::log().warn("the save as it stood is kept at {}", gAsideFile);
    }
}
