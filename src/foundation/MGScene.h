#pragma once
// The persistent screen manager. It owns the root canvas, on which every screen, bar and shared popup is placed;
// it swaps the current screen; it leads every change of screen that needs a scene load through the scene
// "LoadingScene" and the title or loading screen; it builds the lobby side once the main scene has loaded; and it
// slides the camera between the lobby and the town.
#include "foundation/GameEnums.h"
#include "foundation/PersistentManager.h"
#include "foundation/Prefabs.h"

#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"

#include <functional>
#include <memory>
#include <string>

namespace wg {
struct SceneLoad;
}

class MGScene final : public PersistentManager<MGScene> {
public:
    static constexpr const char* kScreenTemplate = "UIRoot{0}"; // the screen's template and kind
    static constexpr const char* kSceneOfScreen = "{0}Scene";   // the scene of the loading screen
    static constexpr float kTownSlideSeconds = 0.7f;
    static constexpr float kLobbyCameraX = 0;
    static constexpr float kTownCameraX = -30.04f;
    static constexpr const char* kSaveMovedTextId = "UI_Save_MovedAside";

    static MGScene& Instance() { return instance(); }

    void changeSceneWithLoading(eSceneName screen);
    // Shows the screen asked for last and, for the lobby, builds the lobby side; the loading screen calls it once
    // the main scene stands.
    void changeSceneToMain();
    void changeUiGo(eSceneName screen);
    // Slides between the lobby and the town; true when the town is now shown.
    bool changeTownGO();
    void MakeUI();
    void DrawUILevelUpBtn();
    void initScene();
    wg::Canvas* getRootCanvas() const { return _uiRootCanvas.get(); }
    wg::Object* getRootTransform() const { return _uiRootTransform.get(); }

    // The top bar, when the screen manager has one.
    static wg::Object* topBar();
    // The kind of a screen's template: "UIRoot" followed by the screen's name.
    static ePrefabs screenKind(eSceneName screen);

    wg::Weak<wg::Canvas> _uiRootCanvas;
    wg::Weak<wg::Object> _uiRootTransform;
    wg::Weak<wg::Object> _addUiTs;   // the current screen
    wg::Weak<wg::Object> _subUiTs;   // the top bar
    wg::Weak<wg::Object> _townUiTs;  // the town view, made once
    wg::Weak<wg::Object> _townSubTs; // the town bar, made once
    eSceneName _curScene = eSceneName::None;
    eSceneName _beforeScene = eSceneName::None;
    bool _townCheck = false;
    bool _tutirial = false;
    wg::Sequence _seq;
    // Told when a slide between the lobby and the town starts (arrived false) and when it ends (arrived true), so
    // that the town's screens above this layer follow it.
    std::function<void(bool toTown, bool arrived)> _townSlideListener;
    std::shared_ptr<wg::SceneLoad> _loadingSceneLoad; // the last request of the loading scene
    bool _movedSaveTold = false;

protected:
    void awake() override;

private:
    wg::Object& placeUnderRoot(wg::Object& made);
    wg::Object* instanceUnderRoot(ePrefabs kind);
    void buildLobbySide();
    void placeTownView();
    void placeTopBar();
    void placeTownBar();
    void tellOfMovedSave();
    void standUnderTopBar(wg::Object& townBar);
    void slideCamera(wg::Object& camera, bool toTown);
};
