/*
 * Stores the manifest as versioned JSON and reads it back, where text of another version or shape
 * yields an empty manifest, so that nothing counts as baked.
 */
#include "Manifest.h"

#include <nlohmann/json.hpp>

#include "ContentHash.h"
#include "Wav.h"

namespace wg::bake {

using nlohmann::json;

Manifest Manifest::load(const std::string& path) {
    Manifest m;
    auto text = readFile(path);
    if (!text) return m;
    try {
        json j = json::parse(*text);
        // A file without a version counts as version 0, which does not match. Raising the constant
        // thus discards all older records at once.
        if (j.value("version", 0) != kBakeFormatVersion) return m;
        for (const auto& [name, a] : j.at("atlases").items())
            m.atlases[name] = {a.at("key").get<std::string>(), a.at("files").get<std::vector<std::string>>()};
        for (const auto& [name, s] : j.at("sounds").items())
            m.sounds[name] = {s.at("key").get<std::string>(), s.at("file").get<std::string>(),
                              s.at("seconds").get<float>(), s.at("channels").get<int>(), s.at("loop").get<bool>()};
    } catch (const json::exception&) {
        // A fresh manifest, since m may already hold the records read before the bad one.
        return Manifest{};
    }
    return m;
}

bool Manifest::save(const std::string& path) const {
    json j;
    j["version"] = kBakeFormatVersion;
    // Written even when empty: load asks for both with at(), which throws on an absent key, and
    // the other map's records would then be dropped too.
    j["atlases"] = json::object();
    j["sounds"] = json::object();
    for (const auto& [name, a] : atlases) j["atlases"][name] = {{"key", a.key}, {"files", a.files}};
    for (const auto& [name, s] : sounds)
        j["sounds"][name] = {
            {"key", s.key}, {"file", s.file}, {"seconds", s.seconds}, {"channels", s.channels}, {"loop", s.loop}};
    std::string text = j.dump(1) + "\n";
    return writeFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

} // namespace wg::bake
