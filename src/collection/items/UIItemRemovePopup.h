#pragma once
// The confirmation before an item, jewel or box is thrown away: it shows the thing and, when the player
// confirms, runs the discard that its caller handed over. Discarding gives nothing back.
#include "foundation/UIPopup.h"
#include "gamedata/player/records/Item.h"

#include "engine/scene/Describe.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <optional>

class UIItemRemovePopup final : public UIPopup {
public:
    using RemoveItemDelegate = std::function<void(const Item&)>;

    void describe(wg::Describe& d) override;
    void Init(const Item& item, RemoveItemDelegate onEnd);
    void OnClickRemove();
    void OnClose() override;

    wg::RefList<wg::Image> _itemImgList; // 0 an item or jewel, 1 a box
    wg::Ref<wg::Object> _goGemItem, _goBox, _txtTime;
    wg::Ref<wg::Text> _itemName;
    wg::Ref<wg::Image> _itemBg1, _itemBg2;
    wg::Ref<wg::Button> _btnRemove;
    std::optional<Item> _item;
    RemoveItemDelegate removeEvent;

protected:
    void awake() override;

private:
    void LayoutActive();
};
