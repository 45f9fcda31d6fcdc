/*
 * Fills the offer popup from one shop row and passes that row on when the player buys. awake
 * publishes the popup through GameSceneClass, Init stores the row and draws the box, texts and
 * glimpse from it, and OnClickBuy hands the stored row to the purchase popup. Init must have run
 * with a valid row before a press on the buy button does anything.
 */
#include "shop/UIBoxPackage.h"

#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "lobby/LobbyShared.h"
#include "lobby/UIRootLobby.h"
#include "shop/UIPopupShop.h"
#include "shop/UIShopCells.h"

#include "engine/core/Numbers.h"

#include <fmt/format.h>

namespace shop {

namespace {
// The jewel box that holds an extra jewel of tier 7; the other jewel box holds one of tier 10.
constexpr std::int32_t kTierSevenJewelBox = 24;
} // namespace

// The item number matters only for jewels: "Gem" with 24 gives Gem7 and with any other number
// Gem10, while an unknown picture name shows no glimpse.
BoxPreview boxPreview(std::string_view iconName, std::int32_t boxItemNo) {
    if (iconName == "Equipment") return BoxPreview::Equipment;
    if (iconName == "Gem") return boxItemNo == kTierSevenJewelBox ? BoxPreview::Gem7 : BoxPreview::Gem10;
    return BoxPreview::None;
}

} // namespace shop

void UIBoxPackage::describe(wg::Describe& d) {
    UIPopup::describe(d);
    d.ref("_txtTitle", _txtTitle);
    d.ref("_txtDesc", _txtDesc);
    d.ref("_txtPrice", _txtPrice);
    d.ref("_txtSale", _txtSale);
    d.ref("_gemList10", _gemList10);
    d.ref("_gemList7", _gemList7);
    d.ref("_eqList", _eqList);
    d.ref("_imgBox", _imgBox);
    d.action("OnClickBuy", [this] { OnClickBuy(); });
}

void UIBoxPackage::awake() {
    UIPopup::awake();
    GameSceneClass::_gUIBoxPackage = this;
}

void UIBoxPackage::Init(RowRef<ShopDt> row) {
    // An empty row leaves the popup as it was, neither shown nor redrawn.
    if (!row) return;
    object().setActive(true);
    _gdeData = std::move(row);
    // Read from the member, because `row` has just been moved from.
    const ShopDt& r = *_gdeData;
    // The first value is the box's item number, which picks the sprite, name, glimpse and
    // description; a row without values uses 0.
    const std::int32_t itemNo = r.BasicVal.empty() ? 0 : wg::saturate<std::int32_t>(r.BasicVal.front());
    if (std::string sprite = shop::boxSprite(itemNo); _imgBox && !sprite.empty()) _imgBox->setSprite(sprite);
    lobby::setText(_txtTitle.get(), shop::boxName(itemNo));
    // A sale price of 0 means no sale, and the label is hidden although its text is still set
    // below.
    const bool onSale = r.SalePrice != 0;
    if (wg::Text* sale = _txtSale.get()) sale->object().setActive(onSale);
    lobby::setText(_txtSale.get(), shop::dollars(r.SalePrice));
    lobby::setText(_txtPrice.get(), shop::dollars(r.Price));
    const shop::BoxPreview preview = shop::boxPreview(r.IconName, itemNo);
    lobby::setShown(_eqList.get(), preview == shop::BoxPreview::Equipment);
    lobby::setShown(_gemList7.get(), preview == shop::BoxPreview::Gem7);
    lobby::setShown(_gemList10.get(), preview == shop::BoxPreview::Gem10);
    lobby::setText(_txtDesc.get(), Global::getText(fmt::format("SHOP_BOX_{}", itemNo)));
}

// The purchase popup takes the box as its row and asks for the payment; this offer steps aside for it.
void UIBoxPackage::OnClickBuy() {
    if (!_gdeData) return;
    lobby::playSound("fx_click_02");
    // The title is taken from the label as shown, or is empty without one. The offer closes even
    // when there is no purchase popup.
    if (UIPopupShop* popup = shop::purchasePopup()) popup->DrawOffer(_gdeData, _txtTitle ? _txtTitle->text() : "");
    OnClose();
}
