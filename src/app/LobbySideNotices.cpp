// The screen manager's notices, delivered to the lobby and the timed rewards.
#include "foundation/LobbySideNotices.h"

#include "foundation/GameSceneClass.h"
#include "lobby/UIRootLobby.h"
#include "services/TimedRewards.h"

namespace {

// An empty reference counts as not shown, so callers need no null check of their own.
bool shown(const wg::Ref<wg::Object>& o) { return o && o->activeSelf(); }

} // namespace

void LobbySideNotices::lobbySideBuilt() { TimedRewards::instance().runStartChecks(); }

// Without a living lobby the answer is false; with one, either of the two popups is enough.
bool LobbySideNotices::lobbyPopupShown() {
    UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get();
    return lobby && (shown(lobby->notifyPopupObj) || shown(lobby->heroGetPopupObj));
}

void LobbySideNotices::townOpening() {
    if (UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get()) lobby->TownLocalPushCheck();
}
