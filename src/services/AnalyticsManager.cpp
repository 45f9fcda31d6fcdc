/*
 * Turns named events into one-line JSON records and appends them to a size-bounded file, with the
 * newest also kept in memory. Logging works through static functions that share one file object
 * and one queue, so it needs no component. The component itself only marks the start of a session
 * and keeps a single instance across scenes. Event names, parameter names and values lose their
 * blanks before they are stored.
 */
#include "services/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/Object.h"
#include "services/BoundedRecordFile.h"
#include "services/ServiceEnv.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

namespace {

constexpr const char* kRecordFile = "analytics.jsonl";

std::deque<AnalyticsManager::Event>& recentEvents() {
    static std::deque<AnalyticsManager::Event> events;
    return events;
}

// The record file of the current record folder; made again when the folder changes (a test's own folder).
BoundedRecordFile& recordFile() {
    static std::unique_ptr<BoundedRecordFile> file;
    std::filesystem::path folder = ServiceEnv::recordFolder();
    // With no record folder the path stays empty and the file drops each line, while events still
    // reach the in-memory queue.
    std::filesystem::path wanted = folder.empty() ? std::filesystem::path{} : folder / kRecordFile;
    if (!file || file->file() != wanted) {
        // The bound is read only when the file object is made. A negative setting becomes 0 before
        // the cast, since it would otherwise wrap to a huge size.
        auto bound = ServiceEnv::settings().getInt("analytics.maxBytes", BoundedRecordFile::kDefaultMaxBytes);
        file = std::make_unique<BoundedRecordFile>(wanted, static_cast<size_t>(std::max<int64_t>(bound, 0)));
    }
    return *file;
}

// The kind becomes the key that holds the name. Parameters are written as pairs in an array, so
// their order and repeated names survive: "Shop Open" with "ads Type" = "a b" gives
// "event":"ShopOpen" and "params":[["adsType","ab"]].
std::string recordLine(const std::string& kind, const AnalyticsManager::Event& event) {
    nlohmann::json line = {{"time", wg::WallClock::format(ServiceEnv::clock().now())}, {kind, event.name}};
    if (!event.params.empty()) {
        nlohmann::json params = nlohmann::json::array();
        for (auto& [name, value] : event.params) params.push_back({name, value});
        line["params"] = std::move(params);
    }
    // Names come from the game, values may not: nothing unprintable may break the record.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

std::string AnalyticsManager::removeBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

void AnalyticsManager::awake() {
    // A second instance records its own session start, then destroys its whole object; the first
    // one stays.
    if (_instance && _instance.get() != this) {
        Init();
        object().destroy();
        return;
    }
    _instance = this;
    ServiceEnv::keepAcrossScenes(object());
    Init();
}

void AnalyticsManager::Init() {
    LogEvent(START);
    wg::log().info("Call reporter initialize");
}

void AnalyticsManager::LogEvent(const std::string& eventName) { LogEvent(eventName, {}); }

void AnalyticsManager::LogEvent(const std::string& eventName, const AnalyticsParams& eventParameters) {
    wg::log().info("LogEvent: {}", eventName);
    Event event{removeBlanks(eventName), {}};
    for (auto& [name, value] : eventParameters) {
        wg::log().info("{}:{},", name, value);
        event.params.emplace_back(removeBlanks(name), removeBlanks(value));
    }
    record(std::move(event));
}

void AnalyticsManager::SetUserProperty(const std::string& name, const std::string& value) {
    // Goes to the file only, not to the recent events, and the name keeps its blanks.
    recordFile().append(recordLine("property", Event{name, {{"value", value}}}));
}

void AnalyticsManager::record(Event event) {
    // The file line is built first, because the event is moved into the queue afterwards.
    recordFile().append(recordLine("event", event));
    auto& events = recentEvents();
    events.push_back(std::move(event));
    if (events.size() > kRecentEvents) events.pop_front();
}

const std::deque<AnalyticsManager::Event>& AnalyticsManager::recent() { return recentEvents(); }

void AnalyticsManager::clearRecent() { recentEvents().clear(); }
