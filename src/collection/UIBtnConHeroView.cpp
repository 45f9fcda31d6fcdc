/*
 * Ties the hero cards under this object to the pick the lobby shares through UICursorData.
 * initHeroView fills the button and mark lists in child order, so one index means the same card in
 * both lists and among the children. A tap stores that index and the hero's kind, shows the
 * lobby's popup objects and hands the card to the detail panel.
 */
#include "collection/UIBtnConHeroView.h"

#include "collection/UIHeroDetailPopup.h"
#include "foundation/GameSceneClass.h"
#include "foundation/MGScene.h"
#include "lobby/UIRootLobby.h"

#include "collection/UIShowHeroBtn.h"
#include "gamedata/player/UserData.h"
#include "lobby/LobbyShared.h"
#include "lobby/UICursorData.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

namespace {

constexpr std::int32_t kNoPick = -1;

UIShowHeroBtn* cardAt(const wg::Object& grid, size_t i) {
    wg::Object* child = grid.child(i);
    return child ? child->getComponent<UIShowHeroBtn>() : nullptr;
}

} // namespace

void UIBtnConHeroView::awake() {
    initHeroView();
    detailPanel();
}

UIHeroDetailPopup* UIBtnConHeroView::detailPanel() {
    // The search is repeated while the weak handle is empty, so a panel that was missing at awake
    // is found by a later call.
    if (!heroDetailPopup) heroDetailPopup = lobbyHeroDetailPanel();
    return heroDetailPopup.get();
}

void UIBtnConHeroView::onEnable() {
    // This must come before updateHeroGrid, which opens the detail panel for an index of 0 or
    // more; otherwise showing the board would open the last picked hero again.
    UICursorData::_pickHeroIdx = kNoPick;
    updateHeroGrid();
}

void UIBtnConHeroView::initHeroView() {
    // Later only this number is compared with the children, so exchanging one card for another
    // needs a direct call of this method.
    _childCount = static_cast<std::int32_t>(object().childCount());
    _myButtons.clear();
    _checkedTrm.clear();
    for (size_t i = 0; i < object().childCount(); ++i) {
        wg::Object* card = object().child(i);
        auto* button = card->getComponent<wg::Button>();
        // A card without a button or mark still gets its entry, which keeps the indexes of both
        // lists in step with the children.
        _myButtons.emplace_back(button);
        _checkedTrm.emplace_back(card->find(kDeckMarkPath));
        // Held weakly, so a tap that arrives after the card is gone does nothing.
        wg::Weak<wg::Object> tapped(card);
        lobby::rebind(button, this, [this, tapped] {
            if (wg::Object* c = tapped.get()) btnClick(c);
        });
    }
}

void UIBtnConHeroView::updateHeroGrid() {
    // Cards made since the grid last took them are taken now.
    if (_childCount != static_cast<std::int32_t>(object().childCount())) initHeroView();
    if (UICursorData::_pickHeroIdx >= 0)
        if (wg::Object* picked = object().child(static_cast<size_t>(UICursorData::_pickHeroIdx)))
            refreshMainFuncButtons(picked);
    refreshDeckCheckUi();
}

void UIBtnConHeroView::refreshDeckCheckUi() {
    // The second bound matters when cards were added after the lists were filled and this is
    // called directly.
    for (size_t i = 0; i < object().childCount() && i < _checkedTrm.size(); ++i) {
        UIShowHeroBtn* card = cardAt(object(), i);
        const HeroData* hero = card ? UserData::_myHeroData.find(card->heroKind()) : nullptr;
        if (hero && hero->_bOwned) lobby::setShown(_checkedTrm[i].get(), true);
    }
    for (ePrefabs kind : UserData::_myHeroDeckList) {
        const HeroData* hero = UserData::_myHeroData.find(kind);
        // The card is found by its object name, which must be the kind's enumeration name.
        wg::Object* card = hero ? object().find(enumName(kind)) : nullptr;
        if (!card) continue; // a deck hero without a card has nothing to mark
        if (hero->_myDeckNum > 0) lobby::setShown(card->find(kDeckMarkPath), true);
        if (auto* shown = card->getComponent<UIShowHeroBtn>()) shown->updateHeroData();
    }
}

void UIBtnConHeroView::btnClick(wg::Object* card) {
    for (size_t i = 0; i < _myButtons.size(); ++i) {
        wg::Button* button = _myButtons[i].get();
        // Buttons are matched by object identity; a card that is not in the list leaves the
        // earlier index standing.
        if (button && &button->object() == card) UICursorData::_pickHeroIdx = static_cast<std::int32_t>(i);
    }
    refreshMainFuncButtons(card);
    lobby::playSound("fx_click_02");
}

// The tapped hero becomes the lobby's pick, and its detail panel opens over the dimmed lobby.
void UIBtnConHeroView::refreshMainFuncButtons(wg::Object* card) {
    if (!card) return;
    // The kind must be set before the panel is shown and refreshed, because the panel chooses its
    // hero by this pick and not by the card. A name that is no kind leaves the earlier pick.
    if (std::optional<ePrefabs> kind = parseEnum<ePrefabs>(card->name())) UICursorData::_pickHeroName = *kind;
    UIRootLobby* lobbyRoot = GameSceneClass::_gLobbyUiRoot.get();
    if (!lobbyRoot) return;
    lobby::setShown(lobbyRoot->subPopupObj.get(), true);
    lobby::setShown(lobbyRoot->heroDetailPopupObj.get(), true);
    if (MGScene::exists())
        if (wg::Object* town = MGScene::Instance()._townUiTs.get()) town->setAsLastSibling();
    if (UIHeroDetailPopup* detail = detailPanel()) detail->refreshHeroPopupData(card);
}

void UIBtnConHeroView::selectCursorActive(const std::vector<wg::Object*>& markers) {
    // An index of -1 matches no marker, so all of them are hidden.
    for (size_t i = 0; i < markers.size(); ++i)
        lobby::setShown(markers[i], static_cast<std::int32_t>(i) == UICursorData::_pickHeroIdx);
}
