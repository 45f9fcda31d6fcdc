/*
 * Draws the shop's goods, box and package cells and the package detail popup, and sends a tap to
 * the right way of paying. A good priced in money goes to the lobby's purchase popup, a package
 * too, by way of its detail popup where one stands; a box goes to its own offer. An ADVS good
 * plays an advertisement that pays through the cell itself. The package cell and the detail popup
 * share the helpers for layout, texts and lines, and both store their row in the purchase popup as
 * they are drawn. Kinds of goods are told by parts of the row's name.
 */
#include "shop/UIShopCells.h"

#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGRes.h"
#include "foundation/PrefabInstance.h"
#include "foundation/Util.h"
#include "gamedata/player/UserData.h"
#include "gamedata/tables/DBLoader.h"
#include "lobby/LobbyShared.h"
#include "lobby/UIRootLobby.h"
#include "services/AdsManager.h"
#include "shop/PackageLayout.h"
#include "shop/ProductGrants.h"
#include "shop/UIBoxPackage.h"
#include "shop/UIPopupShop.h"

#include "engine/core/Numbers.h"

#include <cstdlib>
#include <fmt/format.h>

namespace shop {

UIPopupShop* purchasePopup() {
    UIRootLobby* lobbyRoot = GameSceneClass::_gLobbyUiRoot.get();
    wg::Object* popup = lobbyRoot ? lobbyRoot->_shopPopupObj.get() : nullptr;
    return popup ? popup->getComponent<UIPopupShop>() : nullptr;
}

std::string dollars(float amount) { return "$" + wg::formatNumber(amount); }

} // namespace shop

namespace {

using shop::dollars;
using shop::purchasePopup;

constexpr const char* kKorean = "KOR";

bool cellHas(const ShopDt& row, std::string_view part) { return row.Name.find(part) != std::string::npos; }
// What the first value means depends on the kind: an item number for a box, seconds for a timed
// good, an amount for gold. A row without values reads 0.
float firstValue(const ShopDt& row) { return row.BasicVal.empty() ? 0.0f : row.BasicVal.front(); }
std::int32_t wholeValue(const ShopDt& row) { return wg::saturate<std::int32_t>(firstValue(row)); }

// A goods cell lowers its price on a sale (under the sale ribbon), its description under the title, and the
// automatic-mana icon, by these steps from where its template puts them.
constexpr float kSalePriceDrop = 10, kDescriptionDrop = 7, kManaIconDrop = 10;

// Moves from where the part stands now, not from the template's place, so a second call lowers it
// again: with a step of 10, y goes from 50 to 40 and then to 30. DrawCell must therefore run once
// per cell.
void moveDown(wg::Component* part, float by) {
    if (!part) return;
    if (wg::RectTransform* rect = part->object().rect())
        rect->setAnchoredPosition(rect->anchoredPosition() - wg::Vec2{0, by});
}

// An empty name keeps the picture already there, which is how a box without a known sprite stays
// as its template drew it.
void setImage(wg::Image* image, const std::string& sprite) {
    if (image && !sprite.empty()) image->setSprite(sprite);
}

// A good of a limited time reads its duration; one with no end reads "permanent".
std::string durationText(float seconds) {
    // Any negative value means no end, so -1 reads as permanent while 0 is still a duration.
    return seconds < 0 ? Global::getText("UI_Shop_Cell_Text02")
                       : Util::GetReplaceTime(wg::saturate<std::int32_t>(seconds));
}

// A package's lines take the height of the layout, and their icons its scale.
void applyLayout(const shop::PackageLayout& layout, const wg::RefList<wg::Text>& lines, wg::VerticalLayoutGroup* column,
                 const wg::RefList<wg::Object>& icons) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (wg::Text* line = lines[i]) {
            // Switched off here and on again by drawPackageLines for the parts that the package
            // holds; a layout applied after the texts would blank them.
            line->object().setActive(false);
            if (wg::RectTransform* rect = line->object().rect()) rect->setSize({rect->size().x, layout.lineHeight});
        }
    if (column && layout.spacing) column->setSpacing(*layout.spacing);
    for (size_t i = 0; i < icons.size(); ++i)
        if (wg::Object* icon = icons[i]) icon->setLocalScale({layout.iconScale, layout.iconScale});
}

size_t listedRows(const RowRef<ShopDt>& row) { return row ? row->BasicVal.size() : 0; }
float contentHeight(const wg::Ref<wg::RectTransform>& content) { return content ? content->size().y : 0; }
int pictureOf(const ShopDt& row) { return std::atoi(row.IconName.c_str()); }

void paintOutline(wg::Image* outline, const ShopDt& row) {
    if (std::optional<wg::Color> colour = shop::packageOutline(pictureOf(row)); outline && colour)
        outline->setColor(*colour);
}

// Every package drawn or offered becomes the purchase popup's row, so that the confirmation shows it.
void offerToPurchasePopup(const RowRef<ShopDt>& row) {
    if (UIPopupShop* popup = purchasePopup()) popup->_shopData = row;
}

// The texts that a package's cell and its popup both show: the name, the price, the sale price under its ribbon
// when there is a sale, and the lines of what it holds.
struct PackageTexts {
    wg::Text *name, *price, *salePrice;
    wg::Object* saleRibbon;
};
void showPackageTexts(const ShopDt& r, const PackageTexts& texts, const wg::RefList<wg::Text>& lines) {
    lobby::setText(texts.name, Global::getText(r.Name));
    lobby::setText(texts.price, dollars(r.Price));
    // A SalePrice of 0 means no sale. The sale text is written all the same, but it and the ribbon
    // are then hidden.
    const bool onSale = r.SalePrice != 0;
    lobby::setShown(texts.saleRibbon, onSale);
    if (texts.salePrice) texts.salePrice->object().setActive(onSale);
    lobby::setText(texts.salePrice, dollars(r.SalePrice));
    shop::drawPackageLines(r, lines);
}

} // namespace

namespace shop {

// An unknown item gives an empty name; any system language but Korean gets the English one.
std::string boxName(std::int32_t itemNo) {
    RowRef<ItemDt> item = DBLoader::GetItemData(itemNo);
    if (!item) return {};
    return Util::GetSystemLanguage() == kKorean ? item->NameKor : item->NameEng;
}

// Until the sprite library lists item icons, a box keeps the picture of its template.
std::string boxSprite(std::int32_t itemNo) {
    if (!MGRes::exists() || MGRes::Instance()._itemDic.empty()) return {};
    return MGRes::Instance().GetItemSprite(itemNo);
}

} // namespace shop

void UIShopBaseCell::describe(wg::Describe& d) {
    d.ref("_imgIcon", _imgIcon);
    d.ref("_TitleText", _TitleText);
    d.ref("_btnPriceText", _btnPriceText);
    d.ref("_txtDesc", _txtDesc);
    d.ref("_txtAdCnt", _txtAdCnt);
    d.ref("_txtSale", _txtSale);
    d.ref("_btnBuy", _btnBuy);
    d.ref("_btnIcon", _btnIcon);
    d.ref("_goPurchased", _goPurchased);
    d.ref("_imgBldg", _imgBldg);
    d.ref("_imgWork", _imgWork);
    d.ref("_imgSale", _imgSale);
}

// Fills the parts common to goods first, then lets the kind of the row overwrite them. A res_ row
// outside the battle tab, for example, first gets its plain name as description and ends with the
// Text01 sentence holding its first value. A row that no branch names keeps the plain name.
void UIShopBaseCell::DrawCell(RowRef<ShopDt> row) {
    _shopData = std::move(row);
    const ShopDt& r = *_shopData;
    if (wg::Button* buy = _btnBuy.get()) {
        buy->onClick.clearListeners();
        buy->onClick.add(this, [this] { OnClickBuyBtn(); });
    }
    lobby::setText(_TitleText.get(), Global::getText("UI_ShopItemName_" + r.Name));
    const bool onSale = r.SalePrice != 0;
    lobby::setShown(_imgSale.get(), onSale);
    if (wg::Text* sale = _txtSale.get()) sale->object().setActive(onSale);
    lobby::setText(_txtSale.get(), dollars(r.SalePrice));
    if (onSale) moveDown(_btnPriceText.get(), kSalePriceDrop);
    lobby::setText(_txtDesc.get(), r.Name);
    // An ADVS row shows no price: the advertisement icon and the day's counter take its place.
    const bool byAdvert = r.Type == "ADVS";
    lobby::setShown(_btnIcon.get(), byAdvert);
    if (wg::Text* price = _btnPriceText.get()) price->object().setActive(!byAdvert);
    if (wg::Text* count = _txtAdCnt.get()) count->object().setActive(byAdvert);
    lobby::setText(_btnPriceText.get(), dollars(r.Price));
    if (byAdvert) drawAdCount();
    moveDown(_txtDesc.get(), kDescriptionDrop);
    if (r.TapKind == "BATTLE") {
        if (cellHas(r, "work_") || cellHas(r, "bldg_")) {
            lobby::setText(_TitleText.get(), Global::getText(r.Name + "_title"));
            std::string desc = Global::getText(r.Name + "_desc");
            // Only the work_ text takes a value, the duration; the bldg_ text is shown as it
            // stands.
            if (cellHas(r, "work_")) desc = wg::formatText(desc, {durationText(firstValue(r))});
            lobby::setText(_txtDesc.get(), desc);
            if (wg::Image* icon = _imgIcon.get()) icon->object().setActive(false);
            lobby::setShown((cellHas(r, "work_") ? _imgWork : _imgBldg).get(), true);
        } else {
            TextSetting();
        }
    } else if (cellHas(r, "res_")) {
        setImage(_imgIcon.get(), "ui/shop-woodjewel");
        lobby::setText(_txtDesc.get(),
                       wg::formatText(Global::getText("UI_Shop_Cell_Text01"), {std::int64_t{wholeValue(r)}}));
    } else if (cellHas(r, "gold_")) {
        setImage(_imgIcon.get(), "ui/shop-gold");
        lobby::setText(_txtDesc.get(), wg::formatNumber(firstValue(r)));
    }
    // Last, because an owned good hides the counter that was switched on above for ADVS rows.
    CheckPurchased();
}

void UIShopBaseCell::TextSetting() {
    const ShopDt& r = *_shopData;
    if (cellHas(r, "speed_")) setImage(_imgIcon.get(), r.Type == "ADVS" ? "ui/shop-speed2" : "ui/shop-speed3");
    if (cellHas(r, "mana_")) {
        setImage(_imgIcon.get(), "ui/shop-automana");
        moveDown(_imgIcon.get(), kManaIconDrop);
        if (wg::Image* icon = _imgIcon.get(); icon && !icon->object().children().empty())
            icon->object().children().front()->setActive(true);
    }
    lobby::setText(_txtDesc.get(), durationText(firstValue(r)));
}

void UIShopBaseCell::drawAdCount() {
    lobby::setText(_txtAdCnt.get(), fmt::format("({}/{})", shop::adViewsToday(*_shopData), shop::kDailyAdCap));
}

// Ownership goes by kind, not by row: _speedInfinite at 1 marks every speed_ cell, timed ones
// included. This method only switches the mark on, so a cell once marked is not cleared by a later
// check.
void UIShopBaseCell::CheckPurchased() {
    const ShopDt& r = *_shopData;
    const bool owned = (UserData::_autoManaInfinite == 1 && cellHas(r, "mana_")) ||
                       (UserData::_speedInfinite == 1 && cellHas(r, "speed_")) ||
                       (UserData::_buildInstantly == 1 && cellHas(r, "bldg_"));
    if (!owned) return;
    lobby::setShown(_goPurchased.get(), true);
    if (wg::Text* count = _txtAdCnt.get()) count->object().setActive(false);
}

void UIShopBaseCell::OnClickBuyBtn() {
    if (!_shopData) return;
    lobby::playSound("fx_click_02");
    if (_shopData->Type != "ADVS") {
        if (UIPopupShop* popup = purchasePopup()) popup->DrawUI(*this);
        return;
    }
    AdsManager* ads = AdsManager::instance();
    // When the row's allowance is used up or no advertisement is ready, the tap does nothing
    // beyond its sound.
    if (!shop::adViewAllowed(*_shopData) || !ads || !ads->isRewardVideoAvaiable()) return;
    ads->ShowRewardVideo([self = wg::Weak<UIShopBaseCell>(this)] {
        // The board may have gone with its lobby while the advertisement played.
        if (UIShopBaseCell* cell = self.get()) cell->AdReward();
    });
}

void UIShopBaseCell::AdReward() {
    shop::payAdReward(*_shopData);
    // Redrawn after the pay-out, as the counter is read afresh from adViewsToday.
    drawAdCount();
}

// The purchase popup repeats the texts as the cell shows them, so the cell must be drawn before it
// is offered.
std::string UIShopBaseCell::description() const { return _txtDesc ? _txtDesc->text() : std::string{}; }
std::string UIShopBaseCell::priceText() const { return _btnPriceText ? _btnPriceText->text() : std::string{}; }

void UIShopBoxCell::describe(wg::Describe& d) {
    d.ref("_txtTitle", _txtTitle);
    d.ref("_txtDesc", _txtDesc);
    d.ref("_txtPrice", _txtPrice);
    d.ref("_txtSale", _txtSale);
    d.ref("_imgBox", _imgBox);
    d.ref("_goSale", _goSale);
    d.action("OnClickBuy", [this] { OnClickBuy(); });
}

void UIShopBoxCell::Init(RowRef<ShopDt> row) {
    _gdeData = std::move(row);
    const ShopDt& r = *_gdeData;
    // One item number drives picture, name and text: a first value of 7 looks up the text
    // SHOP_BOX_7.
    const std::int32_t itemNo = wholeValue(r);
    setImage(_imgBox.get(), shop::boxSprite(itemNo));
    lobby::setText(_txtTitle.get(), shop::boxName(itemNo));
    const bool onSale = r.SalePrice != 0;
    lobby::setShown(_goSale.get(), onSale);
    if (wg::Text* sale = _txtSale.get()) sale->object().setActive(onSale);
    lobby::setText(_txtSale.get(), dollars(r.SalePrice));
    lobby::setText(_txtPrice.get(), dollars(r.Price));
    lobby::setText(_txtDesc.get(), Global::getText(fmt::format("SHOP_BOX_{}", itemNo)));
}

// The box offer is made on first use and kept on the root canvas.
void UIShopBoxCell::OnClickBuy() {
    if (!_gdeData) return;
    lobby::playSound("fx_click_02");
    UIBoxPackage* offer = GameSceneClass::_gUIBoxPackage.get();
    if (!offer)
        if (wg::Object* made = instantiateOnRootCanvas(ePrefabs::UIBoxPackage))
            offer = made->getComponent<UIBoxPackage>();
    if (offer) offer->Init(_gdeData);
}

void UIShopPackageCell::describe(wg::Describe& d) {
    d.refs("_txtList", _txtList);
    d.ref("_txtBtnPrice", _txtBtnPrice);
    d.ref("_txtBtnName", _txtBtnName);
    d.ref("_txtBtnSale", _txtBtnSale);
    d.ref("_goSaleImg", _goSaleImg);
    d.refs("_goBoxImg", _goBoxImg);
    d.ref("_btnBuy", _btnBuy);
    d.refs("_icons", _icons);
    d.ref("_rtContent", _rtContent);
    d.ref("_vLayout", _vLayout);
    d.ref("_outline", _outline);
    d.ref("_txtComplte", _txtComplte);
    d.ref("_goComplete", _goComplete);
}

namespace shop {

// Answers the line for a part and writes its text, or answers -1 with the text untouched for kinds
// that have no line, such as work_ and bldg_. The first match wins, unlike in
// UIPopupShop::iconFor. Gold and res_ read as an amount, energy and keys as a count such as x3,
// speed and mana as a duration.
int packageLine(const ShopDt& part, std::string& text) {
    using L = UIShopPackageCell::ePackageType;
    const float c = firstValue(part);
    const std::string times = fmt::format("x{}", wholeValue(part));
    if (cellHas(part, "gold_")) return text = wg::formatNumber(c), int(L::Gold);
    if (cellHas(part, "res_")) return text = wg::formatNumber(c), int(L::Res);
    if (cellHas(part, "energy_")) return text = times, int(L::Energy);
    if (cellHas(part, "speed_")) return text = durationText(c), int(L::Speed);
    if (cellHas(part, "mana_")) return text = durationText(c), int(L::Mana);
    if (cellHas(part, "key_")) return text = times, int(L::Key);
    return -1;
}

// The values of a package row are the index numbers of other shop rows: {11, 24} lists rows 11 and
// 24. Two parts of one kind share a line, and the later text replaces the earlier.
void drawPackageLines(const ShopDt& package, const wg::RefList<wg::Text>& lines) {
    // The lines go off first, so that a popup drawn for another package keeps none of the last
    // one's.
    for (size_t i = 0; i < lines.size(); ++i)
        if (wg::Text* line = lines[i]) line->object().setActive(false);
    for (float index : package.BasicVal) {
        RowRef<ShopDt> part = DBLoader::GetShopData(wg::saturate<std::int32_t>(index));
        std::string text;
        const int line = part ? packageLine(*part, text) : -1;
        if (line < 0 || size_t(line) >= lines.size() || !lines[size_t(line)]) continue;
        lines[size_t(line)]->object().setActive(true);
        lobby::setText(lines[size_t(line)], text);
    }
}

} // namespace shop

void UIShopPackageCell::DrawCell(RowRef<ShopDt> row) {
    // Has to come before the move below, after which row can no longer be relied on.
    offerToPurchasePopup(row);
    _shopData = std::move(row);
    if (!_shopData) return;
    const ShopDt& r = *_shopData;
    if (wg::Button* buy = _btnBuy.get()) {
        buy->onClick.clearListeners();
        buy->onClick.add(this, [this] { OnClickBuy(); });
    }
    BoxIconActive();
    SettingTextSize();
    showPackageTexts(r, {_txtBtnName.get(), _txtBtnPrice.get(), _txtBtnSale.get(), _goSaleImg.get()}, _txtList);
}

// The layout depends on how many parts the package lists and on the height of its content; without
// a row the count is 0.
void UIShopPackageCell::SettingTextSize() {
    applyLayout(shop::packageCellLayout(listedRows(_shopData), contentHeight(_rtContent)), _txtList, _vLayout.get(),
                _icons);
}

// Only the package's own picture is switched on: the template decides which of the others show.
void UIShopPackageCell::BoxIconActive() {
    if (!_shopData) return;
    const int picture = pictureOf(*_shopData);
    // The sign is tested before the cast, so a negative number cannot turn into a huge index.
    if (picture >= 0 && static_cast<size_t>(picture) < _goBoxImg.size())
        lobby::setShown(_goBoxImg[static_cast<size_t>(picture)], true);
    paintOutline(_outline.get(), *_shopData);
}

// The package's detail popup where there is one; the purchase popup at once otherwise.
void UIShopPackageCell::OnClickBuy() {
    if (!_shopData) return;
    lobby::playSound("fx_click_02");
    // Nothing is bought yet on this path: the detail popup has a buy button of its own that leads
    // on to the purchase popup.
    if (UIShopPackagePopup* detail = GameSceneClass::_gUIShopPackagePopup.get()) return detail->DrawCell(_shopData);
    if (UIPopupShop* popup = purchasePopup()) popup->DrawOffer(_shopData, Global::getText(_shopData->Name));
}

void UIShopPackagePopup::describe(wg::Describe& d) {
    UIPopup::describe(d);
    d.refs("_txtList", _txtList);
    d.refs("_mainImgList", _mainImgList);
    d.ref("_txtBtnPrice", _txtBtnPrice);
    d.ref("_txtBtnSale", _txtBtnSale);
    d.ref("_txtTitle", _txtTitle);
    d.ref("_goSaleImg", _goSaleImg);
    d.ref("_btnBuy", _btnBuy);
    d.refs("_goBoxImg", _goBoxImg);
    d.refs("_icons", _icons);
    d.ref("_rtContent", _rtContent);
    d.ref("_vLayout", _vLayout);
    d.ref("_outline", _outline);
    d.ref("_txtBtnName", _txtBtnName);
}

void UIShopPackagePopup::awake() {
    UIPopup::awake();
    // Package cells find the popup through this handle; until it is set they go straight to the
    // purchase popup.
    GameSceneClass::_gUIShopPackagePopup = this;
    if (wg::Button* buy = _btnBuy.get()) {
        buy->onClick.clearListeners();
        buy->onClick.add(this, [this] { OnClickBuy(); });
    }
}

void UIShopPackagePopup::DrawCell(RowRef<ShopDt> row) {
    // Runs before the null test, so an empty row also replaces the purchase popup's row, while
    // this popup stays as it was.
    offerToPurchasePopup(row);
    if (!row) return;
    object().setActive(true);
    object().setAsLastSibling();
    _shopData = std::move(row);
    const ShopDt& r = *_shopData;
    BoxIconActive();
    SettingTextSize();
    lobby::setText(_txtTitle.get(), Global::getText(r.Name));
    showPackageTexts(r, {_txtBtnName.get(), _txtBtnPrice.get(), _txtBtnSale.get(), _goSaleImg.get()}, _txtList);
}

void UIShopPackagePopup::SettingTextSize() {
    applyLayout(shop::packagePopupLayout(listedRows(_shopData), contentHeight(_rtContent)), _txtList, _vLayout.get(),
                _icons);
}

// One popup serves different packages, so the pictures of the others are switched off here, unlike
// in the cell. The length of _mainImgList bounds the walk, so entries of _goBoxImg beyond it are
// not touched.
void UIShopPackagePopup::BoxIconActive() {
    if (!_shopData) return;
    const int picture = pictureOf(*_shopData);
    for (size_t i = 0; i < _mainImgList.size(); ++i) {
        lobby::setShown(_mainImgList[i], static_cast<int>(i) == picture);
        if (i < _goBoxImg.size()) lobby::setShown(_goBoxImg[i], static_cast<int>(i) == picture);
    }
    paintOutline(_outline.get(), *_shopData);
}

// Paid like every good priced in money: through the purchase popup, which grants the package row by row.
void UIShopPackagePopup::OnClickBuy() {
    if (!_shopData) return;
    lobby::playSound("fx_click_02");
    if (UIPopupShop* popup = purchasePopup()) popup->DrawOffer(_shopData, Global::getText(_shopData->Name));
    // The purchase popup has taken the row and its text by now, so this one can close before the
    // payment is confirmed.
    OnClose();
}
