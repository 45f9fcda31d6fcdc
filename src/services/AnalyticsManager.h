#pragma once
// The game's analytics: named events, some with text parameters, recorded at the start of a run, around every
// match, at shop grants and at every step of the advertising. On the desktop nothing is sent anywhere: the events
// are kept as a bounded local record beside the save ("analytics.jsonl"), and the last few in memory.
#include "engine/scene/Component.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

class AnalyticsManager final : public wg::Component {
public:
    struct Event {
        std::string name;
        AnalyticsParams params; // in the order given
    };

    static inline const std::string START = "SessionStart";
    static inline std::string uniqueUserId; // kept for the record format; nothing sets it

    // The kept instance, or null before one was made.
    static AnalyticsManager* instance() { return _instance.get(); }

    // Records the event under its name with every blank removed.
    static void LogEvent(const std::string& eventName);
    // The same, with one parameter per entry, blanks removed from every name and value.
    static void LogEvent(const std::string& eventName, const AnalyticsParams& eventParameters);
    static void SetUserProperty(const std::string& name, const std::string& value);
    // The start of a run.
    void Init();

    // The events recorded in this run, newest last; at most kRecentEvents.
    static const std::deque<Event>& recent();
    static void clearRecent();
    static constexpr size_t kRecentEvents = 64;

    // The name rule: every blank (" ") removed; other characters stay.
    static std::string removeBlanks(std::string text);

protected:
    void awake() override;

private:
    static void record(Event event);
    static inline wg::Weak<AnalyticsManager> _instance;
};
