#pragma once
// The game's settings file (`settings.json`): hosts, service identifiers and periods that a deployment may change.
// Values are read by dotted key ("ads.rewardedReadySeconds"); a missing key gives the caller's default.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace wg {

class Settings {
public:
    Settings();
    ~Settings();
    // Throws EngineError naming the file and what is wrong.
    static Settings load(const std::filesystem::path& file);
    static Settings fromText(const std::string& jsonText, const std::string& label);
    Settings(Settings&&) noexcept;
    Settings& operator=(Settings&&) noexcept;

    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    int64_t getInt(const std::string& key, int64_t fallback = 0) const;
    double getNumber(const std::string& key, double fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    // A list of texts; entries that are not texts are left out, and a missing key gives an empty list.
    std::vector<std::string> getStrings(const std::string& key) const;
    bool has(const std::string& key) const;
    const std::string& source() const { return _source; }

    static Settings& current(); // the app's
    static void setCurrent(Settings* settings);

private:
    struct Data;
    std::unique_ptr<Data> _data;
    std::string _source;
};

} // namespace wg
