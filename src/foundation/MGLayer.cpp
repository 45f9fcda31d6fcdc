#include "foundation/MGLayer.h"

#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGScene.h"
#include "foundation/UIPopup.h"
#include "foundation/UIRoot.h"

#include <algorithm>

// The lobby's sub-menus and the top bar answer the back key once they are part of the game.
#if __has_include("lobby/UIRootLobby.h") && __has_include("lobby/UIRootTopBar.h")
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "lobby/UIPopupNotify.h"
#include "lobby/UIRootLobby.h"
#include "lobby/UIRootTopBar.h"
#define WG_BACK_KEY_HAS_LOBBY 1
#endif
#if __has_include("town/UIRootTown.h")
#include "town/UIRootTown.h"
#define WG_BACK_KEY_HAS_TOWN 1
#endif
#if __has_include("shop/UIPopupFirstReward.h")
#include "shop/UIPopupFirstReward.h"
#define WG_BACK_KEY_HAS_FIRST_REWARD 1
#endif

namespace {

[[maybe_unused]] bool shown(const wg::Object* o) { return o && o->activeSelf(); }

} // namespace

void MGLayer::PushLayer(UIPopup* popup) { _layerList.emplace_back(popup); }

void MGLayer::PopLayer(UIPopup* popup) {
    auto found = std::find_if(_layerList.begin(), _layerList.end(), [&](const auto& p) { return p.get() == popup; });
    if (found != _layerList.end()) _layerList.erase(found);
}

void MGLayer::prune() {
    std::erase_if(_layerList, [](const wg::Weak<UIPopup>& p) { return !p; });
}

UIPopup* MGLayer::topLayer() {
    prune();
    return _layerList.empty() ? nullptr : _layerList.back().get();
}

std::size_t MGLayer::layerCount() {
    prune();
    return _layerList.size();
}

BackKeyChoice MGLayer::chooseBackKey(const BackKeyScene& s) {
    using A = eBackKeyAct;
    if (s.status == eGameStatus::Lodding) return {A::Nothing};
    if (s.status == eGameStatus::Tutorial) return {A::ToggleQuit};
    if (s.popupOpen) return {s.topPopupTakesBackKey ? A::CloseTopPopup : A::Nothing};
    BackKeyChoice c{A::Nothing, s.topBar};
    if (s.notifyShown && s.notifyCloseShown)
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

// The lobby's own sub-menus (notice, first reward, tower shade, sub-popup, main frame) and the town's build list
// are read here from those screens; while they have none open, the key falls through to the quit popup.
BackKeyScene MGLayer::readScene() {
    BackKeyScene s;
    s.status = Global::_gameStat;
    s.mode = Global::_nowGameMode;
    UIPopup* top = topLayer();
    s.popupOpen = top != nullptr;
    s.topPopupTakesBackKey = top && top->_backKey;
    s.topBar = MGScene::topBar() != nullptr;
    s.lobby = static_cast<bool>(GameSceneClass::_gLobbyUiRoot);
#ifdef WG_BACK_KEY_HAS_LOBBY
    if (UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get()) {
        s.notifyShown = shown(lobby->notifyPopupObj.get());
        if (auto* notice = lobby->notifyPopupObj ? lobby->notifyPopupObj->getComponent<UIPopupNotify>() : nullptr)
            s.notifyCloseShown = notice->_closeBtn && shown(&notice->_closeBtn->object());
        s.firstRewardShown = shown(lobby->firstRewardPopupObj.get());
        s.towerShadeShown = shown(lobby->towerEquipShadowObj.get());
        s.subPopupShown = shown(lobby->subPopupObj.get());
        s.mainFrameHidden = lobby->bMainFrameHide;
    }
#endif
#ifdef WG_BACK_KEY_HAS_TOWN
    if (UIRootTown* town = GameSceneClass::_gTownUiRoot.get()) s.townBuildListOpen = town->_bottomActive;
#endif
    return s;
}

void MGLayer::TopLayerClose() {
    BackKeyChoice choice = chooseBackKey(readScene());
#ifdef WG_BACK_KEY_HAS_LOBBY
    if (choice.closeTopBarMenu)
        if (UIRootTopBar* bar = GameSceneClass::_gTopBarUiRoot.get()) bar->OffMoreBtn();
#endif
    act(choice.act);
}

void MGLayer::act(eBackKeyAct act) {
    switch (act) {
    case eBackKeyAct::ToggleQuit:
        if (UIRoot* root = GameSceneClass::_gUiRoot.get()) root->toggleQuitPopup();
        break;
    case eBackKeyAct::CloseTopPopup:
        if (UIPopup* top = topLayer()) top->OnClose();
        break;
#ifdef WG_BACK_KEY_HAS_LOBBY
    case eBackKeyAct::CloseNotify:
        if (UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get(); lobby && lobby->notifyPopupObj)
            if (auto* notice = lobby->notifyPopupObj->getComponent<UIPopupNotify>()) notice->btnClose();
        break;
#ifdef WG_BACK_KEY_HAS_FIRST_REWARD
    case eBackKeyAct::CloseFirstReward:
        if (UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get(); lobby && lobby->firstRewardPopupObj)
            if (auto* reward = lobby->firstRewardPopupObj->getComponent<UIPopupFirstReward>()) reward->btnClose();
        break;
#endif
    case eBackKeyAct::BackToMainTab:
        if (UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get()) lobby->backToTheMainTab();
        break;
    case eBackKeyAct::HideSubPopup:
        if (UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get(); lobby && lobby->subPopupObj)
            lobby->subPopupObj->setActive(false);
        break;
    case eBackKeyAct::PauseToggle:
        if (UIRootTopBar* bar = GameSceneClass::_gTopBarUiRoot.get()) bar->btnClickPause();
        break;
    case eBackKeyAct::HideMainFrame:
        if (UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get()) lobby->setAniMainFrmUi(true);
        break;
#endif
#ifdef WG_BACK_KEY_HAS_TOWN
    case eBackKeyAct::CloseBuildList:
        if (UIRootTown* town = GameSceneClass::_gTownUiRoot.get()) town->BuildListActive(false);
        break;
#endif
    default:
        break;
    }
}
