/*
 * Turns the item tab's toggles and buttons into changes of three indexes: the tab, the storage
 * page and the slot number that each cell stands for. Cells are made once in awake and then
 * relabelled and refilled, so a page turn renumbers the storage cells and lets MakeCellList match
 * them against the owned list by slot. A tab change must set the tab index first, since the open
 * pages, the owned list and the sort are all looked up by it. Picks and drops work on the same
 * indexes and end in the same redraw.
 */
#include "collection/items/UIItemBoard.h"

#include "collection/items/UIEquipment.h"
#include "collection/items/UIItemCell.h"
#include "collection/items/UIItemInfoPopup.h"
#include "collection/items/UIItemTutorial.h"
#include "collection/items/UIStorageSlotAdd.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGScene.h"
#include "foundation/UIRoot.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UtilStorage.h"
#include "gamedata/tables/DBLoader.h"
#include "lobby/LobbyShared.h"
#include "lobby/UIRootLobby.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

#include <cmath>

using lobby::setShown;
namespace ir = itemrules;

namespace {

constexpr const char* kClick = "fx_click_02";
constexpr std::int32_t kInvenRows = 4, kStorageRows = 5;

} // namespace

void UIItemBoard::describe(wg::Describe& d) {
    d.ref("_uiStorageSlotAdd", _uiStorageSlotAdd);
    d.ref("_uiEquipment", _uiEquipment);
    d.refs("_contentArea", _contentArea);
    d.refs("_storageTab", _storageTab);
    d.refs("_tab", _tab);
    d.field("_cell", _cell);
    d.field("_copyTemplate", _copyTemplate);
    d.ref("_storagePopup", _storagePopup);
    d.ref("_invenContent", _invenContent);
    d.ref("_boxContent", _boxContent);
    d.ref("_invenRows", _invenRows);
    d.ref("_storageContent", _storageContent);
    d.refs("_txtBagTab", _txtBagTab);
    d.ref("_txtTitle", _txtTitle);
    d.ref("_txtTab3", _txtTab3);
    d.refs("_newIconList", _newIconList);
    // Both sort actions share SortSlot: 0 sorts the inventory, 1 the storage page on show.
    d.action("SortInventory", [this] { SortSlot(0); });
    d.action("SortStorage", [this] { SortSlot(1); });
    d.action("StoragePopupActive", [this] { StoragePopupActive(); });
    d.action("OnClickSound", [this] { OnClickSound(); });
}

// The rows are made before the toggles get their handlers, because a page handler renumbers and
// fills the storage cells.
void UIItemBoard::awake() {
    GameSceneClass::_gUIItemBoard = this;
    // Captions count from 1 while the index counts from 0, so the first bag tab reads 1.
    for (std::size_t i = 0; i < _txtBagTab.size(); ++i)
        lobby::setText(_txtBagTab[i], wg::formatText(Global::getText("UI_Item_38"), {std::int64_t(i + 1)}));
    SetBoxTabCaption();
    makeRows(_invenRows.get(), kInvenRows, 0, _invenCellList);
    // Storage slots carry on where the inventory ends, so one slot number names a place in either
    // list. The first storage cell starts at INVEN_COUNT.
    makeRows(_storageContent.get(), kStorageRows, INVEN_COUNT, _storageCellList);
    setShown(_storagePopup.get(), false);
    for (std::size_t page = 0; page < _storageTab.size(); ++page)
        lobby::rebind(_storageTab[page], this,
                      [this, page](bool on) { StorageTabSetting(static_cast<std::int32_t>(page), on); });
    const std::function<void(bool)> tabs[] = {[this](bool on) { OnClickTab1(on); },
                                              [this](bool on) { OnClickTab2(on); },
                                              [this](bool on) { OnClickTab3(on); }};
    for (std::size_t i = 0; i < _tab.size() && i < 3; ++i) lobby::rebind(_tab[i], this, tabs[i]);
    StorageTabEnableSetting();
    if (UIStorageSlotAdd* offer = _uiStorageSlotAdd.get()) offer->Init();
    setTitle("UI_Item_32");
}

// Appends cells in slot order, counting on across rows. For the inventory, which starts at 0, a
// cell's index in the list therefore equals its slot, and MakeCellList relies on that. Without a
// parent or a row template no cells are made and the lists stay empty.
void UIItemBoard::makeRows(wg::Object* parent, std::int32_t rows, std::int32_t firstSlot,
                           std::vector<UIItemCell*>& cells) {
    if (!parent || !wg::Templates::has(_cell)) return;
    std::int32_t slot = firstSlot;
    for (std::int32_t r = 0; r < rows; ++r) {
        wg::Object& row = wg::Templates::instantiate(_cell, parent);
        row.setLocalScale({1, 1});
        row.setName("Row" + std::to_string(r));
        if (auto* list = row.getComponent<UIItemRow>())
            for (const auto& ref : list->_slotList) {
                UIItemCell* cell = ref.get();
                cell->_slotIdx = slot;
                cell->object().setName("Slot" + std::to_string(slot++));
                cells.push_back(cell);
            }
    }
}

void UIItemBoard::onEnable() {
    for (std::size_t i = 0; i < _tab.size(); ++i) _tab[i]->setIsOn(i == 2, false);
    NewIconActive();
    // Back on a board left on the boxes tab this changes nothing and stays silent.
    OnClickTab3(true);
}

// The floating copy hangs under the UI root and not under this board, so hiding the board would
// leave it on screen. Both resets are needed, as the pick may come from a cell or from an
// equipment slot.
void UIItemBoard::onDisable() {
    ResetSelect();
    ResetSelectEq();
    StoragePopupActive(false);
}

void UIItemBoard::setTitle(const char* textId) { lobby::setText(_txtTitle.get(), Global::getText(textId)); }

void UIItemBoard::SetBoxTabCaption() {
    lobby::setText(_txtTab3.get(),
                   wg::formatText(Global::getText("UI_Item_13"), {std::int64_t(UserItemData::_myItemBoxList.size()),
                                                                  std::int64_t(Util::GetBoxStorageCnt())}));
}

// ---- tabs and pages ----

void UIItemBoard::showListTab(std::int32_t tab, const char* titleId) {
    lobby::playSound(kClick);
    _tabIdx = tab;
    setShown(_invenContent.get(), true);
    setShown(_boxContent.get(), false);
    if (UIEquipment* equipment = _uiEquipment.get()) equipment->ResetSlot(tab);
    setTitle(titleId);
    // Forgetting the page makes the next call go through. Coming from page 0 of the other tab,
    // StorageTabSetting(0) would otherwise see the same page and return, leaving the old tab's
    // items in the cells.
    _storageTabIdx = -1;
    StorageTabSetting(0, true);
    for (std::size_t page = 0; page < _storageTab.size(); ++page) _storageTab[page]->setIsOn(page == 0, false);
    StorageTabEnableSetting();
    (tab == ir::kTabItems ? UserItemData::_newItem : UserItemData::_newGem) = 0;
    // Comes after the flag is cleared, because it both redraws the badges and saves the flags.
    NewIconActive();
}

void UIItemBoard::OnClickTab1(bool on) {
    if (_tabIdx != ir::kTabItems && on) showListTab(ir::kTabItems, "UI_Item_14");
}

void UIItemBoard::OnClickTab2(bool on) {
    if (_tabIdx != ir::kTabJewels && on) showListTab(ir::kTabJewels, "UI_Item_15");
}

// Drops a running pick before the tab changes, since the picked slot belongs to the list of the
// old tab.
void UIItemBoard::OnClickTab3(bool on) {
    if (_tabIdx == ir::kTabBoxes || !on) return;
    lobby::playSound(kClick);
    ResetSelect();
    ResetSelectEq();
    _tabIdx = ir::kTabBoxes;
    setShown(_invenContent.get(), false);
    setShown(_boxContent.get(), true);
    StoragePopupActive(false);
    setTitle("UI_Item_32");
    UserItemData::_newBox = 0;
    NewIconActive();
}

// Ignores a toggle going off, the page already shown and pages beyond the last open one. On the
// boxes tab the limit is -1, so even page 0 is refused.
void UIItemBoard::StorageTabSetting(std::int32_t page, bool on) {
    std::int32_t open = _tabIdx == ir::kTabBoxes ? -1 : ir::openPages(_tabIdx);
    if (page == _storageTabIdx || !on || page > open) return;
    _storageTabIdx = page;
    // The same cells serve every page, so turning a page only changes which slots they stand for;
    // a remembered cell may therefore show another item afterwards.
    for (std::size_t k = 0; k < _storageCellList.size(); ++k)
        _storageCellList[k]->_slotIdx = ir::firstSlotOfPage(page) + static_cast<std::int32_t>(k);
    MakeCellList();
    if (UIStorageSlotAdd* offer = _uiStorageSlotAdd.get()) offer->Init();
}

void UIItemBoard::StorageTabEnableSetting() {
    std::int32_t open = _tabIdx == ir::kTabBoxes ? -1 : ir::openPages(_tabIdx);
    for (std::size_t page = 0; page < _storageTab.size(); ++page)
        _storageTab[page]->setInteractable(static_cast<std::int32_t>(page) <= open);
}

// Empties every cell first, so that a slot whose item has moved away does not keep its old
// picture. Items on storage pages that are not shown find no cell and keep their badge until their
// page is drawn.
void UIItemBoard::MakeCellList() {
    for (UIItemCell* cell : _invenCellList) cell->SetItem(nullptr);
    for (UIItemCell* cell : _storageCellList) cell->SetItem(nullptr);
    if (_tabIdx == ir::kTabBoxes) return;
    for (Item& item : ir::ownedList(_tabIdx)) {
        std::int32_t slot = item._slotIdx;
        UIItemCell* cell = nullptr;
        if (slot >= 0 && slot < INVEN_COUNT)
            cell = _invenCellList.size() > std::size_t(slot) ? _invenCellList[std::size_t(slot)] : nullptr;
        else if (ir::pageOfSlot(slot) == _storageTabIdx) {
            // The place within the page: the third slot of the shown page gives k = 2.
            std::size_t k = std::size_t(slot - ir::firstSlotOfPage(_storageTabIdx));
            cell = k < _storageCellList.size() ? _storageCellList[k] : nullptr;
        }
        if (!cell) continue;
        cell->SetItem(&item);
        item._newIcon = false; // a badge shows once
    }
}

void UIItemBoard::RefreshShown() {
    MakeCellList();
    if (UIEquipment* equipment = _uiEquipment.get()) equipment->UpdateEquipment();
}

void UIItemBoard::SortSlot(std::int32_t listType) {
    if (_tabIdx == ir::kTabBoxes) return;
    // A page of -1 stands for the inventory.
    ir::sortCells(_tabIdx, listType == 1 ? _storageTabIdx : -1);
    MakeCellList();
}

// While the lobby's return popup is shown this neither opens nor closes the storage.
void UIItemBoard::StoragePopupActive(bool shown) {
    if (UIRootLobby* lobbyRoot = GameSceneClass::_gLobbyUiRoot.get())
        if (lobby::isShown(lobbyRoot->_returnPopupObj.get())) return;
    setShown(_storagePopup.get(), shown);
}

void UIItemBoard::StoragePopupActive() {
    if (UIStorageSlotAdd* offer = _uiStorageSlotAdd.get()) offer->Init();
    StoragePopupActive(!lobby::isShown(_storagePopup.get()));
}

// A badge shows only when its flag is exactly 1. It also saves, so callers change the flags before
// calling it.
void UIItemBoard::NewIconActive() {
    const std::int32_t flags[] = {UserItemData::_newItem, UserItemData::_newGem, UserItemData::_newBox};
    for (std::size_t i = 0; i < _newIconList.size() && i < 3; ++i) setShown(_newIconList[i], flags[i] == 1);
    UserItemData::SaveData();
}

// When the rules refuse the discard, nothing is redrawn. An equipped item lives in a slot and not
// in a cell, so only the equipment is set up again for its own tab.
void UIItemBoard::CallBackRemoveItem(const ir::ItemPlace& place) {
    if (!ir::discard(place)) return;
    if (place.equipped) {
        if (UIEquipment* equipment = _uiEquipment.get()) equipment->ResetSlot(equipment->tab());
        return;
    }
    MakeCellList();
}

void UIItemBoard::OnClickSound() { lobby::playSound(kClick); }

// Items without a table row or a sound name stay silent.
void UIItemBoard::playItemSound(std::int32_t itemNo) {
    RowRef<ItemDt> row = DBLoader::GetItemData(itemNo);
    if (row && !row->SoundName.empty()) lobby::playSound(row->SoundName.c_str());
}

// While the offer for more slots is active it lies over the storage, and drops there are held
// back.
bool UIItemBoard::offerCovers() const {
    UIStorageSlotAdd* offer = _uiStorageSlotAdd.get();
    return offer && offer->object().activeSelf();
}

// Cells are kept in slot order, so the first match is the one in the lowest slot.
UIItemCell* UIItemBoard::firstCellHolding(std::int32_t itemNo) const {
    for (UIItemCell* cell : _invenCellList)
        if (cell->_item && (itemNo == 0 || cell->_item->_iNo == itemNo)) return cell;
    return nullptr;
}

// Needs the list tab to be drawn already, since it searches the cells; with no such jewel in the
// inventory it does nothing.
void UIItemBoard::Tutorial() {
    UIItemCell* cell = firstCellHolding(UIItemTutorial::kCombinedJewel);
    if (!cell) return;
    // The false marks a place in the owned list, not an equipment slot.
    openDetail({_tabIdx, false, cell->_slotIdx});
}

void UIItemBoard::openDetail(const ir::ItemPlace& place) {
    if (UIItemInfoPopup* popup = GameSceneClass::_gUIItemInfoPopup.get()) popup->ShowItemPopup(place);
}
