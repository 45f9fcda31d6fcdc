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
    HideMainFrame
};

struct BackKeyChoice {
    eBackKeyAct act = eBackKeyAct::Nothing;
    bool closeTopBarMenu = false; // the top bar's extra-button menu closes first
    bool operator==(const BackKeyChoice&) const = default;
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

    std::vector<wg::Weak<UIPopup>> _layerList;

private:
    void prune();
    void act(eBackKeyAct act);
};
