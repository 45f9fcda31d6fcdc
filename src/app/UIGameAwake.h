#pragma once
// The boot: where the game's own code starts, on every load of the main scene. Some steps run on every load (the
// angle tables, the character rows by kind); the rest once per process: the asset dictionaries, the storage format
// check, the persistent managers (the screen manager among them, which at once builds the root canvas and asks for
// the title), the player state, two tuning values and the daily reminder. The main scene creates the network
// manager, then the text loader, then this, so that the tables and texts stand when it runs.
#include "engine/scene/Component.h"

#include <array>
#include <cstdint>
#include <string>

// What the daily reminder does at a start.
struct ReminderPlan {
    bool cancelAll = false; // cancel every scheduled notification first
    bool schedule = false;
    bool storePushCheck = false; // "_LocalPushCheck" becomes 1
    bool storeTime = false;      // "_LocalPushOldTime" becomes now
    bool operator==(const ReminderPlan&) const = default;
};

class UIGameAwake final : public wg::Component {
public:
    static inline bool bInitGame = false;

    static constexpr std::array<const char*, 3> kSpriteFolders = {"ui{0}heroes{0}", "ui{0}etc{0}", "ui{0}icontown{0}"};
    static constexpr const char* kUnitSkeletonFolder = "";
    static constexpr const char* kTownSkeletonFolder = "town{0}";
    static constexpr const char* kLiveBuild = "LIVE";
    static constexpr const char* kAlarmTitle = "Alarm_Title";
    static constexpr const char* kAlarmScript = "Alarm_Script";

    // The reminder's steps for a build, the stored check flag and time (seconds since 1970, UTC; none when the
    // stored text was empty or unreadable), at `now`.
    static ReminderPlan planReminder(bool liveBuild, std::int32_t pushCheck, bool hasOldTime, std::int64_t oldTime,
                                     std::int64_t now);
    // The stored form of a time: 100-nanosecond ticks since 0001-01-01 (UTC) with the top bit marking a local
    // time, in decimal; and back (none for a text that is not such a number).
    static std::string toStoredTime(std::int64_t utcSeconds);
    static bool fromStoredTime(const std::string& text, std::int64_t& utcSeconds);

    std::string _sb;
    std::string _folderSlash;

protected:
    void awake() override { initBasicData(); }

private:
    void initBasicData();
    void generateCharDtsDic();
    void setGameOptionsOnce();
    void initValuesOnce();
    void loadUIPrefDic();
    void loadSprDic();
    void loadSSdDic();
    void createManagers();
    void readPlayerState();
    void callFirstProtocol();
};
