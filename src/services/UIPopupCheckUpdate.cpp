/*
 * Holds the version check's screen and the two store lookups. A lookup ends in versionReady, which
 * only keeps the version and raises bStoreavailable; the next fixedUpdate sees the flag and
 * compares. The addresses come from awake and the bundle id from start, so a lookup needs both to
 * have run.
 */
#include "services/UIPopupCheckUpdate.h"

#include "engine/core/Log.h"
#include "engine/platform/Links.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "foundation/BundleVersion.h"
#include "services/ServiceEnv.h"
#include "services/StoreLookup.h"
#include "services/StoreVersion.h"

namespace {
// What the store version reads as while none could be found.
constexpr const char* kNoVersion = "1.0.0";

} // namespace

void UIPopupCheckUpdate::describe(wg::Describe& d) {
    d.ref("checkUpdatePanelObj", checkUpdatePanelObj);
    d.ref("newUpdatePanelObj", newUpdatePanelObj);
    d.ref("intotheGamePanelObj", intotheGamePanelObj);
    d.action("goToGameScene", [this] { goToGameScene(); });
    d.action("goToStore", [this] { goToStore(); });
    d.action("btnGoMainScene", [this] { btnGoMainScene(); });
}

std::string UIPopupCheckUpdate::storePageBase() {
    return ServiceEnv::url(ServiceEnv::settings().getString(kStoreHostKey), "https", kStorePagePath);
}

std::string UIPopupCheckUpdate::gameStorePage() {
    std::string page = storePageBase();
    // An empty base stays empty instead of becoming a bare bundle id, so a caller can tell that
    // there is no page.
    return page.empty() ? page : page + std::string(BundleVersion::bundleid);
}

// A handheld would set its resolution to the width by 16:9 here, full screen, without multi-touch; the desktop
// keeps its resizable window.
void UIPopupCheckUpdate::awake() {
    const wg::Settings& s = ServiceEnv::settings();
    Androidurl = storePageBase();
    iOSurl = ServiceEnv::url(s.getString("services.storeLookupHost"), "https", kStoreLookupPath);
}

void UIPopupCheckUpdate::start() {
    // Both values are static and are filled only here in this file; before the first start they
    // are empty, and a store address built then would lack the id.
    appBundleId = std::string(BundleVersion::bundleid);
    currentVersion = std::string(BundleVersion::bundleversion);
}

void UIPopupCheckUpdate::fixedUpdate() {
    bReqProtocol = true;
    showPanel(false);
    world().loadScene(kMainScene);
    // Raised by versionReady; without it the step has nothing to compare and ends here.
    if (!bStoreavailable) return;
    if (someProblemGoAhead) world().loadScene(kMainScene);
    compareWithStore();
}

// A store version that does not read as numbers is as good as none: the game goes on.
void UIPopupCheckUpdate::compareWithStore() {
    // Negative when the installed version is the older one: 1.2.0 against a store version of 1.3.0
    // offers the update, while an equal or newer one goes on to the main scene.
    std::optional<int> order = StoreVersion::compare(currentVersion, storeVersion);
    // Lowered whatever the outcome, so one answer is compared once; another versionReady raises it
    // again.
    bStoreavailable = false;
    if (!order) {
        someProblemGoAhead = true;
        wg::log().warn("version check: the store's version is unreadable");
    }
    if (order && *order < 0) {
        if (checkUpdatePanelObj) checkUpdatePanelObj->setActive(false);
        if (newUpdatePanelObj) newUpdatePanelObj->setActive(true);
        return;
    }
    world().loadScene(kMainScene);
}

void UIPopupCheckUpdate::showPanel(bool update) {
    // The checking panel goes in either case, and of the other two one is shown and the other
    // hidden.
    if (checkUpdatePanelObj) checkUpdatePanelObj->setActive(false);
    if (newUpdatePanelObj) newUpdatePanelObj->setActive(update);
    if (intotheGamePanelObj) intotheGamePanelObj->setActive(!update);
}

void UIPopupCheckUpdate::goToGameScene() { world().loadScene(kMainScene); }

// Uses the store app's own address scheme, so unlike gameStorePage it does not depend on a host in
// the settings.
void UIPopupCheckUpdate::goToStore() { wg::links::open(storeUrlAndroid + appBundleId); }

void UIPopupCheckUpdate::btnGoMainScene() { showPanel(false); }

void UIPopupCheckUpdate::getStoreVersion() {
    // Without this test an unset host would leave the bundle id alone to pass for an address.
    std::string url = Androidurl.empty() ? "" : Androidurl + appBundleId;
    startRoutine(storeLookup(url, std::string(StoreVersion::kPageBefore), std::string(StoreVersion::kPageAfter)));
}

void UIPopupCheckUpdate::getStoreVersioniOS() {
    std::string url = iOSurl.empty() ? "" : iOSurl + appBundleId;
    startRoutine(storeLookup(url, std::string(StoreVersion::kLookupBefore), std::string(StoreVersion::kLookupAfter)));
}

void UIPopupCheckUpdate::versionReady(const std::string& version) {
    bStoreavailable = true;
    storeVersion = version;
}

// A page that did not come, or has no version in it, leaves the version at "1.0.0" and marks the problem.
wg::Routine UIPopupCheckUpdate::storeLookup(std::string url, std::string before, std::string after) {
    return storeVersionLookup(*this, std::move(url), std::move(before), std::move(after),
                              [this](const std::optional<std::string>& found) {
                                  // The problem is marked first, then "1.0.0" takes the same way
                                  // as a version that was found: an installed 1.2.0 compares as
                                  // newer, and no update is offered.
                                  if (!found) someProblemGoAhead = true;
                                  versionReady(found.value_or(kNoVersion));
                              });
}
