#pragma once
// The five equipment slots above the item board's cells: the equipped weapons, armour and accessories on the
// items tab, the equipped jewels on the jewels tab. It draws them from the saved slot dictionary of the tab it
// shows, so that a redraw on another tab never writes one kind into the other's slots; after every change it
// recomputes the gate and the bonuses of the castle side and saves the item store.
#include "collection/items/ItemRules.h"

#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>

class UIEquipment final : public wg::Component {
public:
    void describe(wg::Describe& d) override;

    // Shows the slots of a tab (items or jewels) and redraws them.
    void ResetSlot(std::int32_t tab);
    // Redraws every slot from the shown tab's dictionary, re-applies the bonuses and saves.
    void UpdateEquipment();
    // The slot whose glow holds a canvas point, -1 none.
    std::int32_t SlotAt(wg::Vec2 canvasPoint) const;
    // The picked slot's picture half clear while it is carried, and whole again.
    void SetPicked(std::int32_t slot);
    void ResetEquipment();
    // The rectangle of the picked slot's glow; false when none is picked.
    bool GetSelectEqRT(wg::Rect& out) const;
    wg::Vec2 SlotCentre(std::int32_t slot) const;
    std::int32_t tab() const { return _tab; }
    static std::int32_t ReplaceSlotIdxToType(std::int32_t slot) { return itemrules::slotType(slot); }

    wg::RefList<wg::Object> _gemBgList, _itemBgList;
    wg::RefList<wg::RectTransform> _rtSlotList;
    wg::RefList<wg::Image> _itemList, _glowList;
    wg::RefList<wg::Text> _txtList;
    wg::RefList<wg::Object> _lockList, _starList;
    std::int32_t _dragSlotIdx = -1;
    itemrules::EquipMap _equipmentList; // what the slots show

protected:
    void awake() override;

private:
    void BgActive();
    void SetLockUI();
    void drawSlot(std::size_t slot);

    std::int32_t _tab = itemrules::kTabItems;
};

// Recomputes the gate of the lobby and re-applies item and talent bonuses to the castle side's units.
void applyCastleBonuses();
