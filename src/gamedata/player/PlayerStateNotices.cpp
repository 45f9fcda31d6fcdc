#include "gamedata/player/PlayerStateNotices.h"

#include "foundation/GameSceneClass.h"

#include <memory>

// The receivers belong to screens and managers that are built on top of the player state. Each is called once
// its class is part of the game; until then the notice has nobody to reach, as while its registry slot is empty.
#if __has_include("town/UIRootTownSub.h")
#include "town/UIRootTownSub.h"
#define WG_HAS_TOWN_BAR 1
#endif
#if __has_include("lobby/UIRootLobby.h")
#include "lobby/UIRootLobby.h"
#define WG_HAS_LOBBY 1
#endif
#if __has_include("battle/MGGame.h") && __has_include("battle/MGStage.h")
#include "battle/MGGame.h"
#include "battle/MGStage.h"
#define WG_HAS_CASTLE_SIDE 1
#endif

namespace {

#ifdef WG_HAS_CASTLE_SIDE
// The match manager keeps its castle-side manager in a field; whichever way it holds it.
[[maybe_unused]] MGStage* pointerOf(MGStage* stage) { return stage; }
[[maybe_unused]] MGStage* pointerOf(const std::unique_ptr<MGStage>& stage) { return stage.get(); }
[[maybe_unused]] MGStage* pointerOf(const wg::Weak<MGStage>& stage) { return stage.get(); }

MGStage* castleSide() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    return game != nullptr ? pointerOf(game->_gStageManager) : nullptr;
}
#endif

} // namespace

void PlayerStateNotices::workerHutsChanged() {
#ifdef WG_HAS_TOWN_BAR
    if (UIRootTownSub* bar = GameSceneClass::_gTownSubUi.get()) bar->UpdateWorkerUI();
#endif
}

void PlayerStateNotices::castlePriceChanged() {
#ifdef WG_HAS_LOBBY
    if (UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get()) lobby->refreshUpgradePrice();
#endif
}

void PlayerStateNotices::heroCardsChanged() {
#ifdef WG_HAS_LOBBY
    if (UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get()) lobby->refreshHeroBtnText();
#endif
}

void PlayerStateNotices::troopRowsChanged() {
#ifdef WG_HAS_LOBBY
    if (UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get()) lobby->CheckMinon();
#endif
}

bool PlayerStateNotices::castleSideExists() {
#ifdef WG_HAS_CASTLE_SIDE
    return castleSide() != nullptr;
#else
    return false;
#endif
}

void PlayerStateNotices::troopsUnlocked() {
#ifdef WG_HAS_CASTLE_SIDE
    if (MGStage* stage = castleSide()) stage->loadMinion();
#endif
}

void PlayerStateNotices::troopLevelledUp([[maybe_unused]] std::int32_t kind) {
#ifdef WG_HAS_CASTLE_SIDE
    if (MGStage* stage = castleSide()) stage->LevelUpMinion(kind);
#endif
}

void PlayerStateNotices::footmanSkinChanged() {
#ifdef WG_HAS_CASTLE_SIDE
    if (MGStage* stage = castleSide()) stage->UpdateFootManSkin();
#endif
}
