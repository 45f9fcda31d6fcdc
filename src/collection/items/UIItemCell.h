#pragma once
// The small cells of the item screens: a cell of the item board (`UIItemCell`) with its picture, rating glow,
// tier stars, "+N" or jewel tier, unidentified mark and "new" badge; a row of such cells (`UIItemRow`); and one
// entry of a box's result list (`UIItemGetCell`).
#include "gamedata/player/records/Item.h"

#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>

// Shows the stars of a row object: star k for k below the count.
void showStars(wg::Object* row, std::int32_t count);
// The tier of an item's equipment row, 0 without one.
std::int32_t equipmentTier(std::int32_t itemNo);

class UIItemCell final : public wg::Component {
public:
    void describe(wg::Describe& d) override;
    // Draws the item, or an empty cell; a drawn "new" badge is shown once.
    void SetItem(const Item* item);
    // The cell's own background, hidden on the copy that follows the pointer.
    void SetSlotVisible(bool visible);

    wg::Ref<wg::Text> _txtUpgrade;
    wg::Ref<wg::Object> _imgEtc; // the unidentified mark
    wg::Ref<wg::Image> _imgSlot, _imgItem, _imgGlow;
    wg::Ref<wg::Object> _newIcon, _starList;
    std::optional<Item> _item;
    std::int32_t _slotIdx = 0;

protected:
    void awake() override;
};

class UIItemRow final : public wg::Component {
public:
    void describe(wg::Describe& d) override { d.refs("_slotList", _slotList); }
    wg::RefList<UIItemCell> _slotList;
};

class UIItemGetCell final : public wg::Component {
public:
    void describe(wg::Describe& d) override;
    void SetItem(const Item& item);

    wg::Ref<wg::Image> _imgThum;
    wg::Ref<wg::Text> _txtCnt, _txtName;
    wg::Ref<wg::Object> _starList;
};
