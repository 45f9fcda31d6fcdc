/*
 * Runs the grid of tower cards, where a card's object name is parsed as an ePrefabs value and that
 * value finds the player's record. A tap goes through btnClick, which stores the picked index, to
 * refreshMainFuncButtons, which stores the kind and opens the detail popup on the card. Sorting
 * gathers card and key pairs in _towerDic, then rewrites the sibling order from them. The picked
 * index and kind live in UICursorData, not in the grid. The board and the cost labels further down
 * redraw from the player's data when they are shown.
 */
#include "collection/towers/UIBtnConTowerView.h"

#include "collection/towers/TowerRules.h"
#include "collection/towers/UIShowTowerBtn.h"
#include "collection/towers/UITowerDetailPopup.h"
#include "foundation/GameSceneClass.h"
#include "gamedata/player/UserData.h"
#include "gamedata/tables/DBLoader.h"
#include "lobby/KitLooks.h"
#include "lobby/LobbyShared.h"
#include "lobby/UICursorData.h"
#include "lobby/UIRootLobby.h"
#include "lobby/UIRootTopBar.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

// Equals no marker index, so selectCursorActive turns each marker off while nothing is picked.
constexpr std::int32_t kNoPick = -1;

std::optional<ePrefabs> kindOf(const wg::Object& card) { return parseEnum<ePrefabs>(card.name()); }

// Null when the object's name is not a tower kind, so renaming a card object cuts it off from its
// record.
const TowerData* recordOf(const wg::Object& card) {
    std::optional<ePrefabs> kind = kindOf(card);
    return kind ? UserData::_myTowerData.find(*kind) : nullptr;
}

UITowerDetailPopup* lobbyDetailPopup() {
    UIRootLobby* root = GameSceneClass::_gLobbyUiRoot.get();
    wg::Object* popup = root ? root->towerDetailPopupObj.get() : nullptr;
    return popup ? popup->getComponentInChildren<UITowerDetailPopup>(true) : nullptr;
}

} // namespace

void UIBtnConTowerView::describe(wg::Describe& d) {
    d.ref("_textBlankMsg", _textBlankMsg);
    d.ref("_sortBtnText", _sortBtnText);
}

void UIBtnConTowerView::awake() {
    initTowerView();
    towerDetailPopup = lobbyDetailPopup();
}

void UIBtnConTowerView::onEnable() {
    UICursorData::_pickTowerIdx = kNoPick;
    updateTowerGrid();
}

// Buttons are stored in the child order found before the sort below, and btnClick reports a place
// in that list, not the card's current place on screen.
void UIBtnConTowerView::initTowerView() {
    _childCount = static_cast<std::int32_t>(object().childCount());
    _myButtons.assign(static_cast<std::size_t>(_childCount), {});
    _towerDic.clear();
    for (std::size_t i = 0; i < object().childCount(); ++i) {
        wg::Object* card = object().child(i);
        const TowerData* tower = recordOf(*card);
        _towerDic.emplace_back(card, tower ? tower->_myDeckNum : 0);
        _myButtons[i] = card->getComponent<wg::Button>();
    }
    sortTowerListByEquip();
    for (auto& weak : _myButtons)
        if (wg::Button* button = weak.get()) {
            // The tap holds the card itself, not an index, so later sorting cannot send it to
            // another card; a destroyed card is ignored.
            wg::Weak<wg::Object> tapped(&button->object());
            lobby::rebind(button, this, [this, tapped] {
                if (wg::Object* c = tapped.get()) btnClick(c);
            });
        }
}

// Captions count from 1, so mode 0 shows text id UI_Tower_Tab_Sorting1. Cards without a record get
// no key and are given no place by the sort.
void UIBtnConTowerView::sortTowerListByEquip(std::int32_t mode) {
    if (wg::Text* caption = _sortBtnText.get()) caption->setTextId(kSortCaptionPrefix + std::to_string(mode + 1));
    _towerDic.clear();
    for (std::size_t i = 0; i < object().childCount() && static_cast<std::int32_t>(i) < _childCount; ++i) {
        wg::Object* card = object().child(i);
        const TowerData* tower = recordOf(*card);
        if (!tower) continue;
        if (mode == 0) _towerDic.emplace_back(card, tower->_myDeckNum);
        if (mode == 1) _towerDic.emplace_back(card, tower->_starGrade);
        if (mode == 2) _towerDic.emplace_back(card, tower->_myLv);
    }
    towerSortByType();
}

// Keys 2, 5, 2 put the second card first, then the first and the third, since the stable sort
// keeps equals in their former order.
void UIBtnConTowerView::towerSortByType() {
    std::stable_sort(_towerDic.begin(), _towerDic.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::size_t place = 0;
    for (auto& [card, key] : _towerDic)
        if (wg::Object* c = card.get()) c->setSiblingIndex(place++);
}

void UIBtnConTowerView::updateTowerGrid() {
    lobby::setShown(_textBlankMsg ? &_textBlankMsg->object() : nullptr, true);
    if (_childCount == 0) return;
    lobby::setShown(_textBlankMsg ? &_textBlankMsg->object() : nullptr, false);
    refreshDeckCheckUi();
}

// Cards of towers not owned are passed over and keep what they last showed.
void UIBtnConTowerView::refreshDeckCheckUi() {
    _childCount = static_cast<std::int32_t>(object().childCount());
    for (std::size_t i = 0; i < object().childCount(); ++i) {
        wg::Object* card = object().child(i);
        const TowerData* tower = recordOf(*card);
        if (!tower || !tower->_bOwned) continue;
        if (auto* shown = card->getComponent<UIShowTowerBtn>()) shown->updateTowerData();
    }
}

void UIBtnConTowerView::btnClick(wg::Object* card) {
    for (std::size_t i = 0; i < _myButtons.size(); ++i) {
        wg::Button* button = _myButtons[i].get();
        if (button && &button->object() == card) UICursorData::_pickTowerIdx = static_cast<std::int32_t>(i);
    }
    refreshMainFuncButtons(card);
    lobby::playSound("fx_click_02");
}

// A name that is no tower kind leaves the earlier _pickTowerName standing, though the popup still
// opens.
void UIBtnConTowerView::refreshMainFuncButtons(wg::Object* card) {
    if (!card) return;
    if (std::optional<ePrefabs> kind = kindOf(*card)) UICursorData::_pickTowerName = *kind;
    if (UIRootLobby* root = GameSceneClass::_gLobbyUiRoot.get()) {
        lobby::setShown(root->subPopupObj.get(), true);
        lobby::setShown(root->towerDetailPopupObj.get(), true);
    }
    // Looked up again when awake found no popup or the one it found is gone.
    if (!towerDetailPopup) towerDetailPopup = lobbyDetailPopup();
    if (UITowerDetailPopup* popup = towerDetailPopup.get()) popup->refreshTowerPopupData(card);
}

void UIBtnConTowerView::selectCursorActive(const std::vector<wg::Object*>& markers) {
    for (std::size_t i = 0; i < markers.size(); ++i)
        lobby::setShown(markers[i], static_cast<std::int32_t>(i) == UICursorData::_pickTowerIdx);
}

// ---- the board ----

void UITowerBoard::describe(wg::Describe& d) { d.ref("_grid", _grid); }

void UITowerBoard::onEnable() { RefreshTextColor(); }

// Unlike the grid's own refresh, this redraws cards whether or not the tower is owned.
void UITowerBoard::RefreshTextColor() {
    wg::Object* grid = _grid.get();
    if (!grid) return;
    for (std::size_t i = 0; i < grid->childCount(); ++i)
        if (auto* card = grid->child(i)->getComponent<UIShowTowerBtn>()) card->updateTowerData();
}

// ---- the cost labels ----

void UIShowTowerCost::describe(wg::Describe& d) {
    d.ref("_towerCostWoodText", _towerCostWoodText);
    d.ref("_towerCostOreText", _towerCostOreText);
}

void UIShowTowerCost::onEnable() { refreshTowerCost(); }

void UIShowTowerCost::refreshTowerCost() {
    if (!GameSceneClass::_gMGGame) return;
    const auto& rows = DBLoader::upgradeDts();
    // One figure serves as both the wood and the jewel price. At a cost of 300, 250 wood is
    // painted as short and 400 jewels as enough; with no such row the cost is 0.
    std::int32_t cost = rows.size() > kTowerBuildCostRow ? rows[kTowerBuildCostRow].CostFirst : 0;
    for (auto [label, stock] : {std::pair{_towerCostWoodText.get(), UserData::_myWood},
                                std::pair{_towerCostOreText.get(), UserData::_myJewel}}) {
        lobby::setText(label, std::to_string(cost));
        lobby::paintPrice(label, stock >= cost);
    }
}
