#pragma once
// The screen of the scene "CheckUpdate", between the consent step and the main scene: a checking panel, an
// update-available panel with a button to the store, and an into-the-game panel. At start-up it hands over to
// the main scene at its first fixed-rate step; only when a store version arrived before that does it compare it
// with the installed one and offer the store page for a newer one. No store lookup is started at start-up.
#include "engine/scene/Component.h"

#include <string>

class UIPopupCheckUpdate final : public wg::Component {
public:
    static constexpr const char* kMainScene = "MainScene";
    static constexpr const char* kStorePagePath = "/store/apps/details?id=";
    static constexpr const char* kStoreLookupPath = "/lookup?bundleId=";

    static constexpr const char* kStoreHostKey = "services.storePageHost";

    // The store's page address up to the game's id, from the settings; empty while no store host is set.
    static std::string storePageBase();
    // The game's own page in the store, which the rating and the options open; empty while no store host is set.
    static std::string gameStorePage();

    void describe(wg::Describe& d) override;

    void goToGameScene();
    void goToStore();
    void btnGoMainScene();
    void getStoreVersion();
    void getStoreVersioniOS();
    void versionReady(const std::string& version);

    wg::Ref<wg::Object> checkUpdatePanelObj, newUpdatePanelObj, intotheGamePanelObj;
    bool bReqProtocol = false;
    bool bStoreavailable = false;
    bool someProblemGoAhead = false;
    std::string storeVersion;
    static inline std::string currentVersion;
    static inline std::string appBundleId;
    std::string Androidurl, iOSurl; // empty while no store host is set: then a lookup fails at once
    std::string storeUrlAndroid = "market://details?id=";
    std::string storeUrliOS, iOSAppId;

protected:
    void awake() override;
    void start() override;
    void fixedUpdate() override;

private:
    wg::Routine storeLookup(std::string url, std::string before, std::string after);
    void compareWithStore();
    void showPanel(bool update);
};
