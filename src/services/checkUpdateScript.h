#pragma once
// An older version check that no screen of the game carries any more: on a scene that has it, it looks the store
// page up at most once every `hoursBetweenChecks` (remembered under "lastUpdateCheckDateTime"), compares the
// versions and goes on to `sceneToLoad`.
#include "engine/scene/Component.h"

#include <string>

class checkUpdateScript final : public wg::Component {
public:
    static constexpr const char* kLastCheckKey = "lastUpdateCheckDateTime";
    static constexpr const char* kNeverChecked = "2016-10-10";

    void describe(wg::Describe& d) override;
    void goToGameScene();
    void goToStore();

    float hoursBetweenChecks = 0;
    std::string sceneToLoad;
    bool needNextButtonBool = false;
    bool editorGoToGame = false;
    std::string iOSAppId;
    std::string Androidurl;
    std::string storeUrlAndroid = "market://details?id=";
    bool bStoreavailable = false;
    bool someProblemGoAhead = false;
    std::string storeVersion;
    // What the last comparison found: below 0 when the store's version is newer; read by nothing.
    int lastComparison = 0;

protected:
    void start() override;
    void fixedUpdate() override;

private:
    wg::Routine storeLookup(std::string url);
    void goOn();
};
