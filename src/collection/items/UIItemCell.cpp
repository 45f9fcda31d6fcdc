/*
 * Draws an item into a board cell or into an entry of a box's result list, using shared helpers
 * for the picture, the stars and the tier. The board cell keeps its own copy of the item, while
 * the result entry only paints its widgets. Both start by hiding the stars and then branch on the
 * kind of item, so a cell that is used again carries no stars over from what it showed before.
 */
#include "collection/items/UIItemCell.h"

#include "collection/items/ItemRules.h"
#include "foundation/MGRes.h"
#include "foundation/Util.h"
#include "gamedata/tables/DBLoader.h"
#include "lobby/LobbyShared.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"

using lobby::setShown;

namespace {

constexpr float kResultScale = 1.5f;
const wg::Color kUnknownShade{0, 0, 0, 1};

// Without MGRes the sprite is set to an empty name, so the picture of the item drawn before does
// not stay.
void setPicture(wg::Image* image, std::int32_t itemNo) {
    if (!image) return;
    image->setSprite(MGRes::exists() ? MGRes::Instance().GetItemSprite(itemNo) : std::string());
    image->setPreserveAspect(true);
}

} // namespace

void showStars(wg::Object* row, std::int32_t count) {
    if (!row) return;
    // A count of 3 in a row of five children shows children 0 to 2; a count above five shows all
    // five. The cast keeps the comparison signed, so a negative count hides the whole row.
    for (std::size_t k = 0; k < row->childCount(); ++k) row->child(k)->setActive(static_cast<std::int32_t>(k) < count);
}

std::int32_t equipmentTier(std::int32_t itemNo) {
    RowRef<EquipmentDt> row = DBLoader::GetEquipmentData(itemNo);
    return row ? row->Tier : 0;
}

void UIItemCell::describe(wg::Describe& d) {
    d.ref("_txtUpgrade", _txtUpgrade);
    d.ref("_imgEtc", _imgEtc);
    d.ref("_imgSlot", _imgSlot);
    d.ref("_imgItem", _imgItem);
    d.ref("_imgGlow", _imgGlow);
    d.ref("_newIcon", _newIcon);
    d.ref("_starList", _starList);
    d.field("_slotIdx", _slotIdx);
}

// A cell starts empty, unless the board drew an item into it before it first woke: the storage panel's cells
// wake only when the panel first shows, after the board has placed the page.
void UIItemCell::awake() {
    if (!_item) SetItem(nullptr);
}

void UIItemCell::SetSlotVisible(bool visible) {
    // Only the alpha changes; the slot's object stays active.
    if (wg::Image* slot = _imgSlot.get()) slot->setAlpha(visible ? 1.0f : 0.0f);
}

void UIItemCell::SetItem(const Item* item) {
    showStars(_starList.get(), 0);
    if (!item) {
        _item.reset();
        lobby::setText(_txtUpgrade.get(), "");
        if (wg::Image* picture = _imgItem.get()) picture->object().setActive(false);
        setShown(_newIcon.get(), false);
        if (wg::Image* glow = _imgGlow.get()) glow->object().setActive(false);
        setShown(_imgEtc.get(), false);
        return;
    }
    // The cell holds a copy, so a later change to the caller's item is not seen here until SetItem
    // runs again. The copy takes this cell's slot index; the caller's item is left as it was.
    _item = *item;
    _item->_slotIdx = _slotIdx;
    bool jewel = itemrules::isJewel(*item);
    std::int32_t tier = equipmentTier(item->_iNo);
    if (jewel) {
        std::int32_t gemTier = itemrules::jewelTier(item->_iNo);
        // A jewel shows its bare tier, such as "3", whereas equipment enhanced three times shows
        // "+3".
        lobby::setText(_txtUpgrade.get(), gemTier > 0 ? wg::formatNumber(std::int64_t{gemTier}) : "");
    } else {
        lobby::setText(_txtUpgrade.get(),
                       item->_upgradeCnt == 0 ? "" : "+" + wg::formatNumber(std::int64_t{item->_upgradeCnt}));
        showStars(_starList.get(), tier);
    }
    if (wg::Image* picture = _imgItem.get()) {
        picture->object().setActive(true);
        setPicture(picture, item->_iNo);
        // White has to be set again for a known item, because the cell may have shown an
        // unidentified one in black before.
        picture->setColor(item->_unknown ? kUnknownShade : wg::Color::white());
    }
    setShown(_newIcon.get(), item->_newIcon);
    if (wg::Image* glow = _imgGlow.get()) {
        bool shown = !jewel && item->GetRating() != eRating::Normal;
        glow->object().setActive(shown);
        if (shown) glow->setColor(Util::GetRatingTextColor(item->GetRating(), false, tier));
    }
    setShown(_imgEtc.get(), item->_unknown);
}

void UIItemGetCell::describe(wg::Describe& d) {
    d.ref("_imgThum", _imgThum);
    d.ref("_txtCnt", _txtCnt);
    d.ref("_txtName", _txtName);
    d.ref("_starList", _starList);
}

void UIItemGetCell::SetItem(const Item& item) {
    showStars(_starList.get(), 0);
    if (wg::Text* count = _txtCnt.get()) count->object().setActive(false);
    setPicture(_imgThum.get(), item._iNo);
    // Gear and jewels keep this enlarged scale; the resource branch below sets it back to 1.
    if (wg::Image* picture = _imgThum.get()) picture->object().setLocalScale({kResultScale, kResultScale});
    RowRef<ItemDt> row = item.GetItemData();
    wg::Text* name = _txtName.get();
    lobby::setText(name, row ? (Util::GetSystemLanguage() == "KOR" ? row->NameKor : row->NameEng) : "");
    eEquipment kind = item.GetEquipmentType();
    // For a resource _upgradeCnt is the amount, so 50 reads "x50".
    if (kind == eEquipment::Res) {
        if (wg::Text* count = _txtCnt.get()) {
            count->object().setActive(true);
            count->setText("x" + wg::formatNumber(std::int64_t{item._upgradeCnt}));
        }
        if (name) name->setColor(wg::Color::white());
        if (wg::Image* picture = _imgThum.get()) picture->object().setLocalScale({1, 1});
    } else if (itemrules::isJewel(item)) {
        if (name) name->setColor(wg::Color::white());
    } else {
        std::int32_t tier = equipmentTier(item._iNo);
        if (name) name->setColor(Util::GetRatingTextColor(item.GetRating(), false, tier));
        showStars(_starList.get(), tier);
    }
}
