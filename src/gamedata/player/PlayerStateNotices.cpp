#include "gamedata/player/PlayerStateNotices.h"

#include "foundation/GameSceneClass.h"

#include <memory>

// The receivers belong to screens and managers that are built on top of the player state. Each is called once
// its class is part of the game; until then the notice has nobody to reach, as while its registry slot is empty.
#if __has_include("town/UIRootTownSub.h")
#include "town/UIRootTownSub.h"
#define WG_HAS_TOWN_BAR 1
#endif
#include "battle/MGGame.h"
#include "battle/MGStage.h"
#include "lobby/UIRootLobby.h"

namespace {

// The match manager keeps its castle-side manager in a field; whichever way it holds it.
[[maybe_unused]] MGStage* pointerOf(MGStage* stage) { return stage; }
[[maybe_unused]] MGStage* pointerOf(const std::unique_ptr<MGStage>& stage) { return stage.get(); }
[[maybe_unused]] MGStage* pointerOf(const wg::Weak<MGStage>& stage) { return stage.get(); }

MGStage* castleSide() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    return game != nullptr ? pointerOf(game->_gStageManager) : nullptr;
}

} // namespace

void PlayerStateNotices::workerHutsChanged() {
#ifdef WG_HAS_TOWN_BAR
    if (UIRootTownSub* bar = GameSceneClass::_gTownSubUi.get()) bar->UpdateWorkerUI();
#endif
}

void PlayerStateNotices::castlePriceChanged() {
    if (UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get()) lobby->refreshUpgradePrice();
}

void PlayerStateNotices::heroCardsChanged() {
    if (UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get()) lobby->refreshHeroBtnText();
}

void PlayerStateNotices::troopRowsChanged() {
    if (UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get()) lobby->CheckMinon();
}

bool PlayerStateNotices::castleSideExists() { return castleSide() != nullptr; }

void PlayerStateNotices::troopsUnlocked() {
    if (MGStage* stage = castleSide()) stage->loadMinion();
}

void PlayerStateNotices::troopLevelledUp([[maybe_unused]] std::int32_t kind) {
    if (MGStage* stage = castleSide()) stage->LevelUpMinion(kind);
}

void PlayerStateNotices::footmanSkinChanged() {
    if (MGStage* stage = castleSide()) stage->UpdateFootManSkin();
}
