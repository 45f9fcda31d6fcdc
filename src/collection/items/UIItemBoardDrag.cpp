// The item board's picks and drops: a press on a cell or an equipment slot picks its item, a floating copy
// follows the pointer once it leaves the picked place, and the release decides what happens.
#include "collection/items/UIEquipment.h"
#include "collection/items/UIItemBoard.h"
#include "collection/items/UIItemCell.h"
#include "collection/items/UIItemTutorial.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/UIRoot.h"
#include "gamedata/player/UserItemData.h"
#include "lobby/LobbyShared.h"
#include "lobby/UIRootLobby.h"

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace ir = itemrules;

namespace {

constexpr const char* kCombine = "00_vm_sfx_item_jewel_combine";
constexpr const char* kJewelEquip = "00_vm_sfx_item_jewel_eqip";
// The fresh copy sits 10 off the picked centre: a centre at y = 200 puts it at 210. Once it
// follows the pointer the offset is gone.
constexpr float kCopyScale = 1.1f, kCopyLift = 10;

float distance(wg::Vec2 a, wg::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

void alert(const char* textId) {
    if (UIRoot* root = GameSceneClass::_gUiRoot.get()) root->ShowSimpleAlert(Global::getText(textId));
}

// Cells under a hidden panel are passed over, so a closed storage cannot catch a drop.
UIItemCell* cellAt(const std::vector<UIItemCell*>& cells, wg::Vec2 p) {
    for (UIItemCell* cell : cells)
        if (cell->object().activeInHierarchy() && cell->object().rect() && cell->object().rect()->contains(p))
            return cell;
    return nullptr;
}

wg::Vec2 centreOf(const wg::Object& o) { return o.rect() ? o.rect()->rect().center() : wg::Vec2{}; }

// While the item tutorial is on screen only jewel combining between cells works.
UIItemTutorial* runningTutorial() { return GameSceneClass::_gUIItemTutorial.get(); }

constexpr std::int32_t kTutorialCombineStep = 2;

} // namespace

// A press is ignored while a cell is still picked, so a second finger cannot replace the first
// pick. An empty cell picks nothing.
void UIItemBoard::onPointerDown(wg::PointerEvent& event) {
    if (_selectCell || _tabIdx == ir::kTabBoxes || !event.hit) return;
    UIEquipment* equipment = _uiEquipment.get();
    if (auto* cell = event.hit->getComponentInParent<UIItemCell>(); cell && cell->_item) {
        _selectCell = cell;
        // The slot is kept beside the cell because turning the storage page during a drag gives
        // the cell another slot. From here on the slot, not the cell, identifies the item.
        _selectSlot = cell->_slotIdx;
        _pickAt = centreOf(cell->object());
        if (Item* item = ir::itemInSlot(ir::ownedList(_tabIdx), _selectSlot)) item->_newIcon = false;
        lobby::setShown(cell->_newIcon.get(), false);
        makeCopy(*cell->_item, _pickAt);
    } else if (equipment && event.hit->isDescendantOf(&equipment->object())) {
        std::int32_t slot = equipment->SlotAt(event.position);
        const Item* held = slot >= 0 ? equipment->_equipmentList.find(slot) : nullptr;
        // An empty equipment slot, or a point beside the slots, starts no pick.
        if (!held) return;
        _pickAt = equipment->SlotCentre(slot);
        makeCopy(*held, _pickAt);
        equipment->SetPicked(slot);
    } else {
        return;
    }
    // The page at the time of the press; the release compares it to tell a tap from a drop on a
    // turned page.
    _selectTabIdx = _storageTabIdx;
    _beginDrag = _clickCheck = false;
}

// Replaces a leftover copy, so at most one floats. It is made under the UI root so that it can
// travel beyond the board.
void UIItemBoard::makeCopy(const Item& item, wg::Vec2 at) {
    if (wg::Object* old = _selectCopyCell.get()) old->destroy();
    UIRoot* root = GameSceneClass::_gUiRoot.get();
    if (!root || !wg::Templates::has(_copyTemplate)) return;
    wg::Object& copy = wg::Templates::instantiate(_copyTemplate, &root->object());
    copy.setName("PickedItem");
    copy.setLocalScale({kCopyScale, kCopyScale});
    std::vector<wg::Image*> images;
    copy.getComponentsInChildren(images, true);
    // With its images out of raycasts, the copy under the pointer does not hide the cells and
    // slots below it from pointer hits.
    for (wg::Image* image : images) image->setRaycastTarget(false);
    if (auto* cell = copy.getComponent<UIItemCell>()) {
        cell->SetItem(&item);
        cell->SetSlotVisible(false);
        lobby::setShown(cell->_newIcon.get(), false);
    }
    _selectCopyCell = &copy;
    moveCopy({at.x, at.y + kCopyLift});
}

// Turns a point into an offset from the parent's corner, with both anchors at that corner. With
// area.x = -50, a point at x = 100 gives an anchored x of 150.
void UIItemBoard::moveCopy(wg::Vec2 at) {
    wg::Object* copy = _selectCopyCell.get();
    wg::RectTransform* rect = copy ? copy->rect() : nullptr;
    wg::Object* parent = copy ? copy->parent() : nullptr;
    if (!rect || !parent || !parent->rect()) return;
    wg::Rect area = parent->rect()->rect();
    rect->setAnchors({0, 0}, {0, 0});
    rect->setAnchoredPosition({at.x - area.x, at.y - area.y});
}

// Idles unless a copy is floating. Otherwise it watches for the pointer leaving the picked place,
// moves the copy and turns storage pages.
void UIItemBoard::update() {
    if (!_selectCopyCell || !wg::EventSystem::exists()) return;
    wg::Vec2 pointer = wg::EventSystem::current().pointerPosition();
    wg::Rect picked{};
    bool hasPlace = false;
    if (_selectCell && _selectCell->object().rect()) {
        picked = _selectCell->object().rect()->rect();
        hasPlace = true;
    } else if (UIEquipment* equipment = _uiEquipment.get()) {
        hasPlace = equipment->GetSelectEqRT(picked);
    }
    // Both flags stay set until the pick is reset, so coming back to the starting place does not
    // make the press a tap again.
    if (hasPlace && !picked.contains(pointer)) _beginDrag = _clickCheck = true;
    if (_beginDrag) moveCopy(pointer);
    if (!lobby::isShown(_storagePopup.get())) return;
    for (std::size_t page = 0; page < _storageTab.size(); ++page) {
        wg::Toggle* toggle = _storageTab[page];
        // Holding the copy over the tab of an open page switches that tab on, which lets an item
        // be carried to another page in one drag. The tab already on is skipped, so it is not
        // switched again every frame.
        if (toggle->interactable() && toggle->object().rect() && toggle->object().rect()->contains(pointer) &&
            !toggle->isOn())
            toggle->setIsOn(true);
    }
}

// Tries the targets in order: equipment slot, tap, inventory cell, storage cell. The pick is reset
// last, since each of them reads the picked slot.
void UIItemBoard::onPointerUp(wg::PointerEvent& event) {
    wg::Vec2 p = event.position;
    if (_selectCell) {
        if (runningTutorial() || !EquipmentCheck(p)) {
            // A release 60 away from the pick on the same page counts as near, one at exactly 75
            // does not. After a page turn even a release on the starting point is a drop, because
            // that cell now stands for another slot.
            bool tap = distance(p, _pickAt) < kTapDistance && _storageTabIdx == _selectTabIdx;
            if (tap) {
                // Under the tutorial a tap opens no detail: its own step shows the combined jewel's.
                if (!_clickCheck && !runningTutorial()) {
                    if (Item* item = ir::itemInSlot(ir::ownedList(_tabIdx), _selectSlot)) playItemSound(item->_iNo);
                    openDetail({_tabIdx, false, _selectSlot});
                }
            } else {
                CellCheck(p, _invenCellList);
                if (lobby::isShown(_storagePopup.get()) && !offerCovers()) CellCheck(p, _storageCellList);
            }
        }
        ResetSelect();
        return;
    }
    // With no cell picked, the press can only have picked an equipment slot; dropEquipped returns
    // if it did not.
    if (!runningTutorial()) dropEquipped(p);
    ResetSelectEq();
}

void UIItemBoard::onPointerClick(wg::PointerEvent&) {
    ResetSelect();
    ResetSelectEq();
}

// Ends a cell pick; the copy is destroyed here because it outlives the cell's redraws.
void UIItemBoard::ResetSelect() {
    _beginDrag = _clickCheck = false;
    _selectCell = nullptr;
    _selectSlot = -1;
    if (wg::Object* copy = _selectCopyCell.get()) copy->destroy();
    _selectCopyCell = nullptr;
}

void UIItemBoard::ResetSelectEq() {
    _beginDrag = _clickCheck = false;
    if (UIEquipment* equipment = _uiEquipment.get()) equipment->ResetEquipment();
    if (wg::Object* copy = _selectCopyCell.get()) copy->destroy();
    _selectCopyCell = nullptr;
}

// True means that the release fell on an equipment slot and is dealt with, even if nothing moved;
// the caller then looks for no other target.
bool UIItemBoard::EquipmentCheck(wg::Vec2 p) {
    UIEquipment* equipment = _uiEquipment.get();
    std::int32_t slot = equipment ? equipment->SlotAt(p) : -1;
    if (slot < 0) return false;
    Item* item = ir::itemInSlot(ir::ownedList(_tabIdx), _selectSlot);
    // Read before the move, as the rules may change the list that the pointer leads into.
    std::int32_t number = item ? item->_iNo : 0;
    switch (ir::equipFromSlot(_tabIdx, _selectSlot, slot)) {
    case ir::Move::Duplicate:
        alert("UI_Item_Tutorial_6");
        return true;
    case ir::Move::Combined:
        lobby::playSound(kCombine);
        break;
    case ir::Move::Equipped:
    case ir::Move::Swapped:
        playItemSound(number);
        break;
    default:
        return true;
    }
    equipment->UpdateEquipment();
    MakeCellList();
    return true;
}

void UIItemBoard::CellCheck(wg::Vec2 p, const std::vector<UIItemCell*>& cells) {
    UIItemCell* target = cellAt(cells, p);
    // In the tutorial a drop on an empty cell does nothing, so a jewel can only go onto another
    // one.
    if (!target || (runningTutorial() && !target->_item)) return;
    // Looked up by slot, because the picked cell may show a different page by now.
    Item* item = ir::itemInSlot(ir::ownedList(_tabIdx), _selectSlot);
    if (!item) return;
    bool jewel = ir::isJewel(*item);
    std::int32_t number = item->_iNo;
    // A jewel carried off its page onto a locked one keeps to moves: it does not combine behind the offer.
    bool pickedOffScreen = _selectSlot >= INVEN_COUNT && _storageTabIdx != _selectTabIdx;
    // Storage cells are not tried while the offer covers them, so what this stops is a drop on a
    // filled inventory cell.
    if (target->_item && pickedOffScreen && offerCovers()) return;
    switch (ir::moveToSlot(_tabIdx, _selectSlot, target->_slotIdx)) {
    case ir::Move::Combined:
        lobby::playSound(kCombine);
        if (UIItemTutorial* tutorial = runningTutorial();
            tutorial && UserItemData::_tutorialStep == kTutorialCombineStep)
            tutorial->OnClickBtn();
        if (UIRootLobby* lobbyRoot = GameSceneClass::_gLobbyUiRoot.get()) lobbyRoot->NewTowerCheck();
        break;
    case ir::Move::Moved:
        // Jewels use the combining sound for a plain move too.
        jewel ? lobby::playSound(kCombine) : playItemSound(number);
        break;
    default:
        // The other outcomes leave the cells as they are drawn.
        return;
    }
    MakeCellList();
}

void UIItemBoard::dropEquipped(wg::Vec2 p) {
    UIEquipment* equipment = _uiEquipment.get();
    if (!equipment || equipment->_dragSlotIdx < 0) return;
    std::int32_t slot = equipment->_dragSlotIdx;
    const Item* held = equipment->_equipmentList.find(slot);
    if (!held) return;
    // A copy of the item, since the moves below may change the list that held points into.
    Item item = *held;
    if (distance(p, _pickAt) < kTapDistance) {
        // A short drag that left the slot and came back is dropped without opening the detail.
        if (!_clickCheck) openDetail({equipment->tab(), true, slot});
        return;
    }
    // A jewel may go straight to another equipment slot or combine there. If the rules do nothing,
    // the drop is still tried on the inventory and storage areas.
    if (ir::isJewel(item)) {
        std::int32_t target = equipment->SlotAt(p);
        ir::Move m = target >= 0 ? ir::moveEquippedJewel(equipment->tab(), slot, target) : ir::Move::Nothing;
        if (m != ir::Move::Nothing) {
            lobby::playSound(m == ir::Move::Combined ? kCombine : kJewelEquip);
            equipment->_dragSlotIdx = -1;
            equipment->UpdateEquipment();
            return;
        }
    }
    for (std::size_t area = 0; area < _contentArea.size(); ++area) {
        wg::RectTransform* rect = _contentArea[area];
        if (!rect || !rect->object().activeInHierarchy() || !rect->contains(p)) continue;
        playItemSound(item._iNo);
        if (area == 1 && offerCovers()) return;
        // Area 0 is the inventory and passes -1 as its page; area 1 passes the storage page on
        // show.
        std::int32_t page = area == 1 ? _storageTabIdx : -1;
        // Without room the item stays equipped, and the caller's reset ends the pick.
        if (ir::unequip(equipment->tab(), slot, page) == ir::Move::NoRoom) {
            alert("UI_Item_33");
            return;
        }
        equipment->_dragSlotIdx = -1;
        equipment->UpdateEquipment();
        MakeCellList();
        return;
    }
}
