/*
 * Sends enabling and recolouring through one pass over the grid, in which each hero card is told
 * to update itself.
 */
#include "collection/UIHeroBoard.h"

#include "collection/UIShowHeroBtn.h"
#include "foundation/GameSceneClass.h"
#include "lobby/UIRootLobby.h"

#include "engine/scene/Object.h"

void UIHeroBoard::describe(wg::Describe& d) {
    d.ref("_grid", _grid);
    d.action("OpenTalents", [this] { OpenTalents(); });
}

void UIHeroBoard::onEnable() { RefreshTextColor(); }

void UIHeroBoard::RefreshTextColor() {
    wg::Object* grid = _grid.get();
    if (!grid) return;
    // Children without the hero card component are passed over.
    for (size_t i = 0; i < grid->childCount(); ++i)
        if (auto* card = grid->child(i)->getComponent<UIShowHeroBtn>()) card->updateHeroData();
}

void UIHeroBoard::OpenTalents() {
    UIRootLobby* root = GameSceneClass::_gLobbyUiRoot.get();
    // Looked up at each press; without a lobby root or the popup the press does nothing.
    if (wg::Object* popup = root ? root->object().find(kTalentsPopup) : nullptr) popup->setActive(true);
}
