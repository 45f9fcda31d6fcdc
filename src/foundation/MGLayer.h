#pragma once
// The popup stack: the open popups in opening order, the last on top, and what the back key does. The stack only
// refers to its popups; closing one never destroys it, and a popup that is gone drops out of the stack.
#include "foundation/GameEnums.h"
#include "foundation/PersistentManager.h"

#include <cstddef>
#include <vector>

class UIPopup;

// What the back key meets, read from the screens as they stand.
struct BackKeyScene {
    eGameStatus status = eGameStatus::None;
    bool popupOpen = false;
    bool topPopupTakesBackKey = false;
    bool topBar = false;
    bool notifyShown = false, notifyCloseShown = false; // the lobby's notice popup and its close button
    bool firstRewardShown = false;
    bool towerShadeShown = false;
    bool subPopupShown = false;
    eNowGameMode mode = eNowGameMode::None;
    bool lobby = false;
    bool mainFrameHidden = false;
    bool townBuildListOpen = false;
    bool shipRewardShown = false; // the supply ship's popup, which stands over the lobby's other popups
};

enum class eBackKeyAct {
    Nothing,
    ToggleQuit,
    CloseTopPopup,
    CloseNotify,
    CloseFirstReward,
    BackToMainTab,
    HideSubPopup,
    PauseToggle,
    CloseBuildList,
    HideMainFrame,
    TakeShipSupply
};

struct BackKeyChoice {
    eBackKeyAct act = eBackKeyAct::Nothing;
    bool closeTopBarMenu = false; // the top bar's extra-button menu closes first
    bool operator==(const BackKeyChoice&) const = default;
};

// The back key's steps that belong to the screens built on top of the foundation (the lobby, its top bar, the
// town): they report what they show and run the step chosen for them. Those screens register one instance that
// lives for the process; until then the key knows only the popup stack and the quit popup.
class BackKeySteps {
public:
    virtual ~BackKeySteps() = default;
    // Fills in the parts of the scene that those screens show now.
    virtual void read(BackKeyScene& scene) = 0;
    virtual void closeTopBarMenu() = 0;
    // One of their steps; the steps of the foundation (the quit popup, the top popup) never come here.
    virtual void run(eBackKeyAct act) = 0;
};

class MGLayer final : public PersistentManager<MGLayer> {
public:
    static MGLayer& Instance() { return instance(); }

    void PushLayer(UIPopup* popup);
    // Removes the first occurrence, when there is one.
    void PopLayer(UIPopup* popup);
    void ClearLayerList() { _layerList.clear(); }
    // The back key.
    void TopLayerClose();

    UIPopup* topLayer();
    std::size_t layerCount();

    // The back key's rule: the first that applies acts.
    static BackKeyChoice chooseBackKey(const BackKeyScene& scene);
    BackKeyScene readScene();
    // The screens' steps; null leaves the key with the foundation's own.
    static void setScreenSteps(BackKeySteps* steps) { _screenSteps = steps; }
    static BackKeySteps* screenSteps() { return _screenSteps; }

    std::vector<wg::Weak<UIPopup>> _layerList;

private:
    static inline BackKeySteps* _screenSteps = nullptr;
    void prune();
    void act(eBackKeyAct act);
};
