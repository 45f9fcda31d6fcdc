/*
 * Shows the first reward's gold, wood and jewels and hands them over when the popup is closed. The
 * amounts are only displayed on enabling; the claim happens in btnClose through claimFirstReward,
 * and its success decides whether the lobby is told to go on.
 */
#include "shop/UIPopupFirstReward.h"

#include "foundation/GameSceneClass.h"
#include "foundation/MGScene.h"
#include "lobby/LobbyShared.h"
#include "lobby/UIPopupNotify.h"
#include "lobby/UIRootLobby.h"
#include "shop/FirstReward.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"

void UIPopupFirstReward::describe(wg::Describe& d) {
    d.ref("_closeBtn", _closeBtn);
    d.ref("_goldRewardText", _goldRewardText);
    d.ref("_woodRewardText", _woodRewardText);
    d.ref("_OreRewardText", _OreRewardText);
    d.action("btnClose", [this] { btnClose(); });
}

void UIPopupFirstReward::awake() {
    if (wg::Button* close = _closeBtn.get()) {
        // Cleared first so that one press claims once.
        close->onClick.clearListeners();
        close->onClick.add(this, [this] { btnClose(); });
    }
}

// A player who has the reward already never sees the popup, whatever the lobby's template shows.
void UIPopupFirstReward::onEnable() {
    if (!firstRewardDue()) {
        object().setActive(false);
        return;
    }
    FirstRewardAmounts gift = firstRewardAmounts();
    // All pairs in the braced list must have the same type, so the three amounts have to share one
    // number type.
    for (auto [label, amount] :
         {std::pair{_goldRewardText.get(), gift.gold}, std::pair{_woodRewardText.get(), gift.wood},
          std::pair{_OreRewardText.get(), gift.jewels}}) {
        _mySb = wg::formatNumber(std::int64_t{amount});
        lobby::setText(label, _mySb);
    }
}

void UIPopupFirstReward::btnClose() {
    // A refused claim just hides the popup, without the sound, the notice or the price update.
    if (!claimFirstReward()) return object().setActive(false);
    lobby::playSound("fx_click_02");
    object().setActive(false);
    UIRootLobby* lobbyRoot = GameSceneClass::_gLobbyUiRoot.get();
    if (!lobbyRoot) return;
    // The notice is optional: if it or its component is absent, the upgrade prices are still
    // refreshed.
    if (wg::Object* notice = lobbyRoot->notifyPopupObj.get())
        if (auto* notify = notice->getComponent<UIPopupNotify>()) notify->setTutorialData(eTutorialKind::BowmanLvup);
    // Runs after the claim, so the prices are redrawn against what the player holds now.
    lobbyRoot->refreshUpgradePrice();
}
