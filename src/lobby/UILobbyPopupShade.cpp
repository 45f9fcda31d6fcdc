#include "lobby/UILobbyPopupShade.h"

#include "engine/scene/Describe.h"

void UILobbyPopupShade::describe(wg::Describe& d) { d.choice("_covers", _covers, {"Both", "TopBar", "TownBar"}); }

void UILobbyPopupShade::onEnable() {
    switch (_covers) {
    case eCovers::TopBar:
        return _cover.cover(bars::Covers::TopBar);
    case eCovers::TownBar:
        return _cover.cover(bars::Covers::TownBar);
    case eCovers::Both:
        return _cover.cover(bars::Covers::Both);
    }
}

void UILobbyPopupShade::onDisable() { _cover.uncover(); }
