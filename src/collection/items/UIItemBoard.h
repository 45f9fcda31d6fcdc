#pragma once
// The board of the lobby's item tab, with three tabs: equipment, jewels and boxes. On the first two it shows 20
// inventory cells, a storage panel with pages of 25 cells and the five equipment slots, and everything there is
// done by dragging: a pick on a cell or a slot, a drop on a cell, a slot, a storage page's tab or the inventory
// or storage area. A tap opens the item's detail. The moves themselves are the item rules, which save at once;
// after each the board draws its cells again from the owned lists, so a cell never shows what the lists do not
// hold. The boxes tab shows the box board.
#include "collection/items/ItemRules.h"
#include "foundation/UIBoard.h"

#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <cstdint>
#include <string>
#include <vector>

class UIEquipment;
class UIItemCell;
class UIStorageSlotAdd;

class UIItemBoard final : public UIBoard,
                          public wg::IPointerDown,
                          public wg::IPointerUp,
                          public wg::IPointerClick,
                          public wg::IBeginDrag,
                          public wg::IDrag,
                          public wg::IEndDrag {
public:
    static constexpr std::int32_t INVEN_COUNT = itemrules::kInvenCount, STORAGE_COUNT = itemrules::kStorageCount;
    static constexpr float kTapDistance = 75;

    void describe(wg::Describe& d) override;
    void RefreshTextColor() override {}
    void onPointerDown(wg::PointerEvent& event) override;
    void onPointerUp(wg::PointerEvent& event) override;
    void onPointerClick(wg::PointerEvent& event) override;
    // The board takes the drags that start on it, so that the press stays its own until the release.
    void onBeginDrag(wg::PointerEvent&) override {}
    void onDrag(wg::PointerEvent&) override {}
    void onEndDrag(wg::PointerEvent&) override {}

    void OnClickTab1(bool on);
    void OnClickTab2(bool on);
    void OnClickTab3(bool on);
    void StorageTabSetting(std::int32_t page, bool on);
    void StorageTabEnableSetting();
    void SortSlot(std::int32_t listType);
    void StoragePopupActive(bool shown);
    void StoragePopupActive();
    void NewIconActive();
    // Discards the item there and draws what is left.
    void CallBackRemoveItem(const itemrules::ItemPlace& place);
    // Draws the cells and slots again after the detail popup changed an item.
    void RefreshShown();
    void OnClickSound();
    // The boxes tab caption: boxes held of the box storage.
    void SetBoxTabCaption();
    // The item tutorial's detail step: the detail of the first inventory cell holding the combined jewel.
    void Tutorial();
    // The first inventory cell holding that item number (0: any item); null when none does.
    UIItemCell* firstCellHolding(std::int32_t itemNo) const;

    std::int32_t tabIdx() const { return _tabIdx; }
    std::int32_t storageTabIdx() const { return _storageTabIdx; }

    wg::Ref<UIStorageSlotAdd> _uiStorageSlotAdd;
    wg::Ref<UIEquipment> _uiEquipment;
    wg::RefList<wg::RectTransform> _contentArea; // 0 the inventory, 1 the storage
    wg::RefList<wg::Toggle> _storageTab, _tab;
    std::string _cell = "ui/items/ItemRow";
    std::string _copyTemplate = "ui/items/ItemCell";
    wg::Ref<wg::Object> _storagePopup, _invenContent, _boxContent, _invenRows, _storageContent;
    wg::RefList<wg::Text> _txtBagTab;
    wg::Ref<wg::Text> _txtTitle, _txtTab3;
    wg::RefList<wg::Object> _newIconList;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void makeRows(wg::Object* parent, std::int32_t rows, std::int32_t firstSlot, std::vector<UIItemCell*>& cells);
    void showListTab(std::int32_t tab, const char* titleId);
    void MakeCellList();
    void makeCopy(const Item& item, wg::Vec2 at);
    void moveCopy(wg::Vec2 at);
    void ResetSelect();
    void ResetSelectEq();
    bool EquipmentCheck(wg::Vec2 p);
    void CellCheck(wg::Vec2 p, const std::vector<UIItemCell*>& cells);
    void dropEquipped(wg::Vec2 p);
    bool offerCovers() const;
    void openDetail(const itemrules::ItemPlace& place);
    void playItemSound(std::int32_t itemNo);
    void setTitle(const char* textId);

    std::vector<UIItemCell*> _invenCellList, _storageCellList;
    wg::Weak<wg::Object> _selectCopyCell;
    UIItemCell* _selectCell = nullptr;
    std::int32_t _selectSlot = -1; // the picked cell's slot
    wg::Vec2 _pickAt;
    std::int32_t _tabIdx = itemrules::kTabBoxes;
    std::int32_t _selectTabIdx = -1;
    std::int32_t _storageTabIdx = -1;
    bool _beginDrag = false;
    bool _clickCheck = false;
};
