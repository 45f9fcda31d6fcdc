/*
 * Keeps pending notifications in one process-wide list and writes a JSON line for each schedule
 * and each cancel. Entries leave the list by cancelAll, by overflow, or when pending finds them
 * due; no timer removes them. The record file is only written here, so the list starts empty in a
 * new run.
 */
#include "services/LocalNotifications.h"

#include "engine/platform/Settings.h"
#include "engine/platform/WallClock.h"
#include "services/BoundedRecordFile.h"
#include "services/ServiceEnv.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>

namespace {

constexpr const char* kNotificationRecordFile = "notifications.jsonl";
constexpr double kLongestDelaySeconds = 10.0 * 365 * 24 * 60 * 60; // further ahead is a mistake of the caller

std::vector<LocalNotifications::Notification>& scheduled() {
    static std::vector<LocalNotifications::Notification> list;
    return list;
}

void record(nlohmann::json line) {
    static std::unique_ptr<BoundedRecordFile> file;
    std::filesystem::path folder = ServiceEnv::recordFolder();
    std::filesystem::path wanted = folder.empty() ? std::filesystem::path{} : folder / kNotificationRecordFile;
    // The file is reopened when the record folder changes, so later lines follow the new folder.
    if (!file || file->file() != wanted) {
        auto bound =
            ServiceEnv::settings().getInt("services.notificationsMaxBytes", BoundedRecordFile::kDefaultMaxBytes);
        // A negative setting becomes 0 before the cast, which would otherwise turn it into a huge
        // size.
        file = std::make_unique<BoundedRecordFile>(wanted, static_cast<size_t>(std::max<int64_t>(bound, 0)));
    }
    line["time"] = wg::WallClock::format(ServiceEnv::clock().now());
    // Bytes that are not valid UTF-8 are replaced; the default handler would throw.
    file->append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace

void LocalNotifications::schedule(double delaySeconds, const std::string& title, const std::string& message,
                                  wg::Color accent) {
    // NaN and infinities become 0, since clamp cannot tame NaN and the cast below needs a finite
    // value; -5 also gives 0.
    double delay = std::isfinite(delaySeconds) ? std::clamp(delaySeconds, 0.0, kLongestDelaySeconds) : 0.0;
    Notification n{ServiceEnv::clock().now() + static_cast<int64_t>(delay), title, message, accent};
    auto& list = scheduled();
    list.push_back(n);
    if (list.size() > kMaxPending) list.erase(list.begin());
    record({{"scheduled", wg::WallClock::format(n.due)},
            {"title", title},
            {"message", message},
            {"accent", {accent.r, accent.g, accent.b}}});
}

void LocalNotifications::cancelAll() {
    scheduled().clear();
    record({{"cancelled", "all"}});
}

std::vector<LocalNotifications::Notification> LocalNotifications::pending() {
    int64_t now = ServiceEnv::clock().now();
    auto& list = scheduled();
    // An entry due exactly now already counts as past.
    std::erase_if(list, [now](const Notification& n) { return n.due <= now; });
    return list;
}
