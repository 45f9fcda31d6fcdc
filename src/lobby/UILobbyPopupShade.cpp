/*
 * A count shared by all shaded popups decides when the bars move back: with two open, closing one
 * leaves 1 and changes nothing.
 */
#include "lobby/UILobbyPopupShade.h"

#include "lobby/LobbyShared.h"

namespace {

int gShadedPopupsShown = 0;

} // namespace

void UILobbyPopupShade::onEnable() {
    // Keeps each popup counted at most once.
    if (_covering) return;
    _covering = true;
    ++gShadedPopupsShown;
    lobby::barsBehindPopup();
}

void UILobbyPopupShade::onDisable() {
    if (!_covering) return;
    _covering = false;
    if (--gShadedPopupsShown == 0) lobby::barsOverLobby();
}
