/*
 * Holds a copy of one item together with the caller's callback, and lets the confirm button run
 * that callback once. Init has to run before the layout, which reads the copy unchecked. Nothing
 * leaves the player's store here: that is left to the callback.
 */
#include "collection/items/UIItemRemovePopup.h"

#include "collection/items/ItemRules.h"
#include "collection/items/UIItemCell.h"
#include "foundation/GameSceneClass.h"
#include "foundation/MGRes.h"
#include "foundation/Util.h"
#include "gamedata/tables/DBLoader.h"
#include "lobby/LobbyShared.h"

#include "engine/scene/Object.h"

using lobby::setShown;

void UIItemRemovePopup::describe(wg::Describe& d) {
    UIPopup::describe(d);
    d.refs("_itemImgList", _itemImgList);
    d.ref("_goGemItem", _goGemItem);
    d.ref("_goBox", _goBox);
    d.ref("_txtTime", _txtTime);
    d.ref("_itemName", _itemName);
    d.ref("_itemBg1", _itemBg1);
    d.ref("_itemBg2", _itemBg2);
    d.ref("_btnRemove", _btnRemove);
    d.action("OnClickRemove", [this] { OnClickRemove(); });
}

void UIItemRemovePopup::awake() {
    UIPopup::awake();
    GameSceneClass::_gUIItemRemovePopup = this;
    setShown(_txtTime.get(), false);
    lobby::rebind(_btnRemove.get(), this, [this] { OnClickRemove(); });
}

void UIItemRemovePopup::Init(const Item& item, RemoveItemDelegate onEnd) {
    // The old callback and item go first, and the new callback is stored only after the layout, so
    // no step in between can run a discard meant for an earlier item.
    removeEvent = nullptr;
    _item.reset();
    object().setActive(true);
    _item = item;
    LayoutActive();
    removeEvent = std::move(onEnd);
}

void UIItemRemovePopup::LayoutActive() {
    RowRef<ItemDt> row = _item->GetItemData();
    bool box = row && row->Type == "ItemBox";
    bool jewel = row && row->Type == "Gem";
    setShown(_goBox.get(), box);
    setShown(_goGemItem.get(), !box);
    std::int32_t tier = jewel ? -1 : equipmentTier(_item->_iNo);
    wg::Color colour = Util::GetRatingTextColor(_item->GetRating(), jewel, tier);
    if (!box) {
        if (wg::Image* bg = _itemBg1.get()) bg->setColor(colour);
        if (wg::Image* bg = _itemBg2.get()) bg->setColor(colour);
    }
    // A box uses picture 1, all else picture 0; a list too short for that gives null and no
    // picture is set. An item without a table row counts as neither box nor jewel.
    wg::Image* picture = _itemImgList.size() > (box ? 1u : 0u) ? _itemImgList[box ? 1 : 0] : nullptr;
    if (picture && MGRes::exists()) {
        picture->setSprite(MGRes::Instance().GetItemSprite(_item->_iNo));
        picture->setPreserveAspect(true);
        picture->setColor(_item->_unknown ? wg::Color{0, 0, 0, 1} : wg::Color::white());
    }
    if (wg::Text* name = _itemName.get()) {
        name->setText(row ? (Util::GetSystemLanguage() == "KOR" ? row->NameKor : row->NameEng) : "");
        if (!box) name->setColor(colour);
    }
}

void UIItemRemovePopup::OnClickRemove() {
    if (_item && removeEvent) removeEvent(*_item);
    removeEvent = nullptr;
    lobby::playSound("00_vm_sfx_item_trash");
    // The base close is called by name, so the override's click sound does not play over the trash
    // sound.
    UIPopup::OnClose();
}

void UIItemRemovePopup::OnClose() {
    UIPopup::OnClose();
    lobby::playSound("fx_click_02");
}
