/*
 * Parses JSON into a tree and answers typed questions about it. load() reads the file and leaves
 * parsing to fromText(); the getters all walk the tree with lookup() and give the fallback both
 * for a missing key and for a value of another type. current() hands out whatever setCurrent() was
 * last given.
 */
#include "engine/platform/Settings.h"

#include "engine/core/Check.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace wg {

// Defined here so that the JSON library stays out of the header; the destructor and moves are
// therefore defined below, where this type is complete. The root starts as an object, so a default
// Settings has no keys but can be queried.
struct Settings::Data {
    nlohmann::json root = nlohmann::json::object();
};

namespace {
// Borrowed, not owned: the object must stay in place while it is current, or be replaced with
// setCurrent(nullptr) first.
Settings* gCurrentSettings = nullptr;

// For "ads.rewardedReadySeconds" it finds "ads" in the root, moves start to 4 and finds the rest
// within that object. The result points into the tree and lives no longer than it. A member whose
// own name holds a dot cannot be reached.
const nlohmann::json* lookup(const nlohmann::json& root, const std::string& key) {
    const nlohmann::json* at = &root;
    size_t start = 0;
    // Equality matters for a key ending in a dot: "ads." still looks for a member with an empty
    // name instead of returning the whole "ads" object.
    while (start <= key.size()) {
        size_t dot = key.find('.', start);
        std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!at->is_object()) return nullptr;
        auto it = at->find(part);
        if (it == at->end()) return nullptr;
        at = &*it;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return at;
}
} // namespace

Settings::Settings() : _data(std::make_unique<Data>()) {}
Settings::~Settings() = default;
// A moved-from Settings has no data, so it may only be destroyed or assigned to, not queried.
Settings::Settings(Settings&&) noexcept = default;
Settings& Settings::operator=(Settings&&) noexcept = default;

Settings Settings::fromText(const std::string& jsonText, const std::string& label) {
    Settings settings;
    settings._source = label;
    try {
        settings._data->root = nlohmann::json::parse(jsonText, nullptr, true, /*ignore_comments=*/true);
    } catch (const std::exception& e) {
        fail(label + ": not valid JSON: " + e.what());
    }
    if (!settings._data->root.is_object()) fail(label + ": the settings must be a JSON object");
    return settings;
}

Settings Settings::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) fail(file.string() + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return fromText(text.str(), file.string());
}

bool Settings::has(const std::string& key) const { return lookup(_data->root, key) != nullptr; }

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    const auto* value = lookup(_data->root, key);
    return value && value->is_string() ? value->get<std::string>() : fallback;
}

int64_t Settings::getInt(const std::string& key, int64_t fallback) const {
    const auto* value = lookup(_data->root, key);
    // A number written as 5.0 is not an integer to the parser and gives the fallback; getNumber()
    // takes both 5 and 5.0.
    return value && value->is_number_integer() ? value->get<int64_t>() : fallback;
}

double Settings::getNumber(const std::string& key, double fallback) const {
    const auto* value = lookup(_data->root, key);
    return value && value->is_number() ? value->get<double>() : fallback;
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    const auto* value = lookup(_data->root, key);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

std::vector<std::string> Settings::getStrings(const std::string& key) const {
    std::vector<std::string> out;
    const auto* value = lookup(_data->root, key);
    if (!value || !value->is_array()) return out;
    for (const auto& item : *value)
        if (item.is_string()) out.push_back(item.get<std::string>());
    return out;
}

Settings& Settings::current() {
    // Stands in until setCurrent() is called, so early readers get their fallbacks.
    static Settings empty;
    return gCurrentSettings ? *gCurrentSettings : empty;
}

void Settings::setCurrent(Settings* settings) { gCurrentSettings = settings; }

} // namespace wg
