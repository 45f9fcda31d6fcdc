// The player state's notices reach the screens and managers built on top of it; only the application knows them
// all, so the notices are delivered from here and the player state includes none of their headers.
#include "gamedata/player/PlayerStateNotices.h"

#include "battle/MGGame.h"
#include "battle/MGStage.h"
#include "foundation/GameSceneClass.h"
#include "lobby/UIRootLobby.h"
#include "town/UIRootTownSub.h"

void PlayerStateNotices::workerHutsChanged() {
    if (UIRootTownSub* bar = GameSceneClass::_gTownSubUi.get()) bar->UpdateWorkerUI();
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

bool PlayerStateNotices::castleSideExists() { return MGGame::castleSide() != nullptr; }

void PlayerStateNotices::troopsUnlocked() {
    if (MGStage* stage = MGGame::castleSide()) stage->loadMinion();
}

void PlayerStateNotices::troopLevelledUp(std::int32_t kind) {
    if (MGStage* stage = MGGame::castleSide()) stage->LevelUpMinion(kind);
}

void PlayerStateNotices::footmanSkinChanged() {
    if (MGStage* stage = MGGame::castleSide()) stage->UpdateFootManSkin();
}
