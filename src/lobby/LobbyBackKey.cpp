/*
 * Answers the back key in two halves: `read` fills a BackKeyScene with what the lobby shows now,
 * and `run` carries out the one eBackKeyAct it is handed. The choice between the acts is not made
 * here. Both halves fetch the screens from GameSceneClass on every call and keep no pointer, so a
 * screen that is gone turns its step into nothing.
 */
#include "lobby/LobbyBackKey.h"

#include "foundation/GameSceneClass.h"
#include "lobby/LobbyShared.h"
#include "lobby/UIPopupNotify.h"
#include "lobby/UIRootLobby.h"
#include "lobby/UIRootTopBar.h"
#include "shop/UIPopupFirstReward.h"
#include "shop/UIRewardPopups.h"
#include "shop/UIShipSupply.h"
#include "town/UIRootTown.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

namespace {

UIRootLobby* lobbyScreen() { return GameSceneClass::_gLobbyUiRoot.get(); }

// A part's component, when the part is set and carries one.
template <class T> T* partOf(const wg::Ref<wg::Object>& part) { return part ? part->getComponent<T>() : nullptr; }

// Goes through the notice's own close handler, so the panel slides out with its sound instead of
// vanishing; the object stays active until that slide ends.
void closeNotice(UIRootLobby& lobby) {
    if (auto* notice = partOf<UIPopupNotify>(lobby.notifyPopupObj)) notice->btnClose();
}

void claimFirstReward(UIRootLobby& lobby) {
    if (auto* reward = partOf<UIPopupFirstReward>(lobby.firstRewardPopupObj)) reward->btnClose();
}

// The popup belongs to the UIShipSupply component on the lobby's own object, so either of the two
// can be missing; both cases come back as null, which the callers test.
wg::Object* shipPopup(UIRootLobby& lobby) {
    auto* ship = lobby.object().getComponent<UIShipSupply>();
    return ship ? ship->_popup.get() : nullptr;
}

void takeShipSupply(UIRootLobby& lobby) {
    if (auto* popup = shipPopup(lobby))
        if (auto* supply = popup->getComponent<UIShowShipReward>()) supply->OnClickShipNormal();
}

} // namespace

void LobbyBackKey::registerSteps() {
    // Built on the first call and kept until the program ends, so the pointer handed to MGLayer
    // does not dangle when a lobby is destroyed.
    static LobbyBackKey steps;
    MGLayer::setScreenSteps(&steps);
}

void LobbyBackKey::read(BackKeyScene& s) {
    UIRootLobby* lobby = lobbyScreen();
    s.lobby = lobby != nullptr;
    // Without a lobby the remaining fields keep the values the caller gave them.
    if (!lobby) return;
    s.notifyShown = lobby::isShown(lobby->notifyPopupObj.get());
    // The notice switches its close button on only after it has slid in, so this field, beside
    // `notifyShown`, tells a notice still arriving from one that can be closed.
    if (auto* notice = partOf<UIPopupNotify>(lobby->notifyPopupObj))
        s.notifyCloseShown = notice->_closeBtn && lobby::isShown(&notice->_closeBtn->object());
    s.firstRewardShown = lobby::isShown(lobby->firstRewardPopupObj.get());
    s.shipRewardShown = lobby::isShown(shipPopup(*lobby));
    s.towerShadeShown = lobby::isShown(lobby->towerEquipShadowObj.get());
    s.subPopupShown = lobby::isShown(lobby->subPopupObj.get());
    s.mainFrameHidden = lobby->bMainFrameHide;
    if (UIRootTown* town = GameSceneClass::_gTownUiRoot.get()) s.townBuildListOpen = town->_bottomActive;
}

void LobbyBackKey::closeTopBarMenu() {
    if (UIRootTopBar* bar = GameSceneClass::_gTopBarUiRoot.get()) bar->OffMoreBtn();
}

void LobbyBackKey::run(eBackKeyAct act) {
    // Handled ahead of the lobby lookup because it needs only the top bar; placed after it, the
    // pause would be lost whenever no lobby exists.
    if (act == eBackKeyAct::PauseToggle) {
        if (UIRootTopBar* bar = GameSceneClass::_gTopBarUiRoot.get()) bar->btnClickPause();
        return;
    }
    UIRootLobby* lobby = lobbyScreen();
    if (!lobby) return;
    switch (act) {
    case eBackKeyAct::CloseNotify:
        closeNotice(*lobby);
        break;
    case eBackKeyAct::CloseFirstReward:
        claimFirstReward(*lobby);
        break;
    case eBackKeyAct::TakeShipSupply:
        takeShipSupply(*lobby);
        break;
    case eBackKeyAct::BackToMainTab:
        lobby->backToTheMainTab();
        break;
    case eBackKeyAct::HideSubPopup:
        // Switched off directly, with no close handler of its own called here.
        lobby::setShown(lobby->subPopupObj.get(), false);
        break;
    case eBackKeyAct::HideMainFrame:
        lobby->setAniMainFrmUi(true);
        break;
    case eBackKeyAct::CloseBuildList:
        if (UIRootTown* town = GameSceneClass::_gTownUiRoot.get()) town->BuildListActive(false);
        break;
    default:
        break;
    }
}
