/*
 * Looks up the game's version on its store page and compares it with the running one. The lookup
 * is a routine whose callback merely leaves its result in fields; fixedUpdate picks that up once
 * bStoreavailable is set, stores the time of the check and clears the flag, so each result is
 * handled once. A failed lookup goes on to the next scene by itself, while after a successful one
 * the template's actions lead to the game or the store.
 */
#include "services/checkUpdateScript.h"

#include "engine/platform/Links.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/World.h"
#include "engine/storage/PrefStore.h"
#include "foundation/BundleVersion.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "services/ServiceEnv.h"
#include "services/StoreLookup.h"
#include "services/StoreVersion.h"
#include "services/UIPopupCheckUpdate.h"

#include <cmath>

namespace {
constexpr double kSecondsPerHour = 3600.0;
constexpr const char* kUpdateNoVersion = "1.0.0";
} // namespace

void checkUpdateScript::describe(wg::Describe& d) {
    d.field("hoursBetweenChecks", hoursBetweenChecks);
    d.field("sceneToLoad", sceneToLoad);
    d.field("needNextButtonBool", needNextButtonBool);
    d.field("editorGoToGame", editorGoToGame);
    d.field("iOSAppId", iOSAppId);
    d.action("goToGameScene", [this] { goToGameScene(); });
    d.action("goToStore", [this] { goToStore(); });
}

// A stored time that does not read counts as long ago: the check is due.
void checkUpdateScript::start() {
    Androidurl = UIPopupCheckUpdate::storePageBase();
    std::string last = PlayerPrefEx::store().getString(kLastCheckKey, kNeverChecked);
    std::optional<int64_t> lastTime = wg::WallClock::parse(last);
    // An infinite or NaN interval counts as 0 hours, which keeps the comparison below meaningful.
    double hours = std::isfinite(hoursBetweenChecks) ? hoursBetweenChecks : 0.0;
    // With 24 hours between checks and the last one 10 hours ago, the sum lies 14 hours ahead of
    // now, so the scene is loaded.
    if (lastTime &&
        static_cast<double>(*lastTime) + hours * kSecondsPerHour > static_cast<double>(ServiceEnv::clock().now()))
        goOn();
    bStoreavailable = someProblemGoAhead = false;
    std::string url = Androidurl.empty() ? "" : Androidurl + std::string(BundleVersion::bundleid);
    startRoutine(storeLookup(url));
}

void checkUpdateScript::fixedUpdate() {
    if (!bStoreavailable) return;
    // Failed lookups are stamped too, so they also start the waiting time anew.
    PlayerPrefEx::store().setString(kLastCheckKey, wg::WallClock::format(ServiceEnv::clock().now()));
    if (someProblemGoAhead) goOn();
    // Versions that cannot be compared count as equal.
    lastComparison = StoreVersion::compare(BundleVersion::bundleversion, storeVersion).value_or(0);
    bStoreavailable = false;
}

void checkUpdateScript::goToGameScene() { goOn(); }

// A scene left unnamed on the template is no scene to go to.
void checkUpdateScript::goOn() {
    if (!sceneToLoad.empty()) world().loadScene(sceneToLoad);
}

void checkUpdateScript::goToStore() { wg::links::open(storeUrlAndroid + std::string(BundleVersion::bundleid)); }

wg::Routine checkUpdateScript::storeLookup(std::string url) {
    return storeVersionLookup(*this, std::move(url), std::string(StoreVersion::kPageBefore),
                              std::string(StoreVersion::kPageAfter), [this](const std::optional<std::string>& found) {
                                  if (!found) someProblemGoAhead = true;
                                  storeVersion = found.value_or(kUpdateNoVersion);
                                  // Set last, when the version and the failure mark are ready for
                                  // fixedUpdate.
                                  bStoreavailable = true;
                              });
}
