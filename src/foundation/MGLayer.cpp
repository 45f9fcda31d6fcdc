/*
 * Keeps the stack of open popups and turns a press of the back key into one step. TopLayerClose
 * takes a snapshot through readScene, chooseBackKey decides from that snapshot alone, and act
 * carries the choice out or passes it to the registered screen steps.
 */
#include "foundation/MGLayer.h"

#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGScene.h"
#include "foundation/UIPopup.h"
#include "foundation/UIRoot.h"

#include <algorithm>

void MGLayer::PushLayer(UIPopup* popup) { _layerList.emplace_back(popup); }

void MGLayer::PopLayer(UIPopup* popup) {
    // The search starts at the bottom: popping A from A, B, A leaves B, A.
    auto found = std::find_if(_layerList.begin(), _layerList.end(), [&](const auto& p) { return p.get() == popup; });
    if (found != _layerList.end()) _layerList.erase(found);
}

void MGLayer::prune() {
    std::erase_if(_layerList, [](const wg::Weak<UIPopup>& p) { return !p; });
}

UIPopup* MGLayer::topLayer() {
    // Popups that are gone must leave first, or an empty handle at the back would hide a live
    // popup below it.
    prune();
    return _layerList.empty() ? nullptr : _layerList.back().get();
}

std::size_t MGLayer::layerCount() {
    prune();
    return _layerList.size();
}

BackKeyChoice MGLayer::chooseBackKey(const BackKeyScene& s) {
    using A = eBackKeyAct;
    // The order is the rule. Loading and the tutorial come before the popup test, so an open popup
    // does not get the key during either.
    if (s.status == eGameStatus::Lodding) return {A::Nothing};
    if (s.status == eGameStatus::Tutorial) return {A::ToggleQuit};
    // A popup that does not take the key still uses it up, so nothing beneath it reacts.
    if (s.popupOpen) return {s.topPopupTakesBackKey ? A::CloseTopPopup : A::Nothing};
    // From here on the top bar's menu closes along with the chosen act. A notice without its close
    // button does not match, so the later tests still count: with a sub-popup also shown, the act
    // is HideSubPopup.
    BackKeyChoice c{A::Nothing, s.topBar};
    if (s.shipRewardShown)
        c.act = A::TakeShipSupply; // the ship's popup has no close: the key takes the plain supply, as Take does
    else if (s.notifyShown && s.notifyCloseShown)
        c.act = A::CloseNotify;
    else if (s.firstRewardShown)
        c.act = A::CloseFirstReward;
    else if (s.towerShadeShown)
        c.act = A::BackToMainTab;
    else if (s.subPopupShown)
        c.act = A::HideSubPopup;
    else if (s.mode == eNowGameMode::BattleGround)
        c.act = A::PauseToggle;
    else if (!s.lobby || s.mainFrameHidden)
        c.act = s.townBuildListOpen ? A::CloseBuildList : A::ToggleQuit;
    else
        c.act = A::HideMainFrame;
    return c;
}

// The popup stack and the status are the foundation's own; the lobby's sub-menus, its main frame and the town's
// build list are read through the steps that those screens registered.
BackKeyScene MGLayer::readScene() {
    BackKeyScene s;
    s.status = Global::_gameStat;
    s.mode = Global::_nowGameMode;
    UIPopup* top = topLayer();
    s.popupOpen = top != nullptr;
    s.topPopupTakesBackKey = top && top->_backKey;
    s.topBar = MGScene::topBar() != nullptr;
    // Without registered steps the lobby flag stays false, so with no popup and outside a battle
    // the key toggles the quit popup.
    if (_screenSteps) _screenSteps->read(s);
    return s;
}

void MGLayer::TopLayerClose() {
    BackKeyChoice choice = chooseBackKey(readScene());
    if (choice.closeTopBarMenu && _screenSteps) _screenSteps->closeTopBarMenu();
    act(choice.act);
}

void MGLayer::act(eBackKeyAct act) {
    switch (act) {
    case eBackKeyAct::Nothing:
        break;
    case eBackKeyAct::ToggleQuit:
        if (UIRoot* root = GameSceneClass::_gUiRoot.get()) root->toggleQuitPopup();
        break;
    case eBackKeyAct::CloseTopPopup:
        if (UIPopup* top = topLayer()) top->OnClose();
        break;
    default:
        // The remaining acts belong to the screens; with none registered they are dropped.
        if (_screenSteps) _screenSteps->run(act);
        break;
    }
}
