/*
 * Confirms a purchase, grants the good and reports it on a second popup. The DrawUI and DrawOffer
 * entries store the row in _shopData and pass their texts to showOffer, which opens the popup and
 * picks the picture. A tap on buy leads to OnPurchaseSuccess, which grants by the row's name,
 * hides this popup and hands it to UIPopupPurchased. That popup reads the row, icon and
 * description back from here, so they have to outlive the hiding. The grant returns a bit mask
 * that tells refreshAfterGrant which screens to redraw.
 */
#include "shop/UIPopupShop.h"

#include "collection/items/UIItemBoxBoard.h"
#include "foundation/GameSceneClass.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "lobby/LobbyShared.h"
#include "lobby/UIRootLobby.h"
#include "services/AnalyticsManager.h"
#include "shop/ProductGrants.h"
#include "shop/UIShopBoard.h"
#include "shop/UIShopCells.h"
#include "town/UIRootTown.h"
#include "town/UIRootTownSub.h"

#include "engine/core/Numbers.h"

#include <utility>

namespace {

using Icon = UIPopupShop::eShopPopup;

bool has(const ShopDt& row, std::string_view part) { return row.Name.find(part) != std::string::npos; }

// Looked up through the lobby root on each call, so nothing is cached from one lobby to the next.
// Null when there is no lobby, no popup object or no such component on it; the purchase then ends
// without a confirmation.
UIPopupPurchased* confirmation() {
    UIRootLobby* lobbyRoot = GameSceneClass::_gLobbyUiRoot.get();
    wg::Object* popup = lobbyRoot ? lobbyRoot->_purchasedPopupObj.get() : nullptr;
    return popup ? popup->getComponent<UIPopupPurchased>() : nullptr;
}

// An index outside the list, such as -1, hides every object in it; showLook relies on that to
// clear the list it does not use.
void showOnly(const wg::RefList<wg::Object>& objects, int shown) {
    for (size_t i = 0; i < objects.size(); ++i) lobby::setShown(objects[i], static_cast<int>(i) == shown);
}

// The first value of a box row is the item number of the box; a row without values answers 0.
std::int32_t boxNumber(const ShopDt& row) {
    return row.BasicVal.empty() ? 0 : wg::saturate<std::int32_t>(row.BasicVal.front());
}

// What a good looks like on the two popups: a box its own picture, a package the picture of its number, any
// other good its icon. Answers the kind, for the caller's text.
enum class Look { Box, Set, Icon };
Look showLook(const ShopDt& row, int icon, const wg::RefList<wg::Object>& icons, const wg::RefList<wg::Object>& sets,
              wg::Image* box) {
    // The box test comes first, so a name that held both parts would be drawn as a box.
    const Look look = has(row, "box_") ? Look::Box : has(row, "set_") ? Look::Set : Look::Icon;
    showOnly(icons, look == Look::Icon ? icon : -1);
    // The package's number counts from zero: an IconName of "2" shows the third picture. Text that
    // does not start with a number gives 0 from atoi, which shows the first.
    showOnly(sets, look == Look::Set ? std::atoi(row.IconName.c_str()) : -1);
    lobby::setShown(box ? &box->object() : nullptr, look == Look::Box);
    // An empty sprite name leaves the picture that the image already has.
    if (std::string sprite = look == Look::Box ? shop::boxSprite(boxNumber(row)) : ""; box && !sprite.empty())
        box->setSprite(sprite);
    return look;
}

} // namespace

UIPopupShop::eShopPopup UIPopupShop::iconFor(const ShopDt& row, eShopPopup fallback) {
    // Later tests win, so that a name that holds two parts gets the icon of the last.
    const std::pair<std::string_view, Icon> tests[] = {
        {"gold_", Icon::Gold},  {"res_", Icon::Res},       {"speed_", row.Type == "ADVS" ? Icon::Speed2 : Icon::Speed3},
        {"mana_", Icon::Mana},  {"work_1", Icon::Work1},   {"work_2", Icon::Work2},
        {"bldg_1", Icon::Bldg}, {"key_1", Icon::Key1},     {"key_2", Icon::Key2},
        {"key_3", Icon::Key3},  {"energy_", Icon::Energy},
    };
    // A speed_ row of type ADVS ends as Speed2 and one of another type as Speed3, unless a later
    // test matches too.
    eShopPopup icon = fallback;
    for (const auto& [part, match] : tests)
        if (has(row, part)) icon = match;
    return icon;
}

void UIPopupShop::describe(wg::Describe& d) {
    UIPopup::describe(d);
    d.ref("_btnBuy", _btnBuy);
    d.ref("_txtDesc", _txtDesc);
    d.ref("_txtPrice", _txtPrice);
    d.refs("_iconObjs", _iconObjs);
    d.refs("_setIcon", _setIcon);
    d.ref("_imgBox", _imgBox);
    d.action("OnClickBuyBtn", [this] { OnClickBuyBtn(); });
    d.action("OnClickClose", [this] { OnClickClose(); });
}

void UIPopupShop::awake() {
    UIPopup::awake();
    if (wg::Button* buy = _btnBuy.get()) {
        // Earlier listeners go first, so that setting up again does not stack a second handler on
        // the button.
        buy->onClick.clearListeners();
        buy->onClick.add(this, [this] { OnClickBuyBtn(); });
    }
}

void UIPopupShop::showOffer(const std::string& desc, const std::string& price) {
    object().setActive(true);
    lobby::setText(_txtDesc.get(), desc);
    lobby::setText(_txtPrice.get(), price);
    if (!_shopData) return;
    // DrawIconUI has to run before showLook: it settles _iconType, which showLook takes as the
    // icon to show. For a box or a package showLook then hides that icon again.
    DrawIconUI();
    showLook(*_shopData, static_cast<int>(_iconType), _iconObjs, _setIcon, _imgBox.get());
}

// An empty row is stored but opens nothing, and OnClickBuyBtn then has nothing to buy.
void UIPopupShop::DrawUI(RowRef<ShopDt> row) {
    _shopData = std::move(row);
    if (!_shopData) return;
    const float amount = _shopData->BasicVal.empty() ? 0.0f : _shopData->BasicVal.front();
    showOffer("X" + wg::formatNumber(amount), shop::dollars(_shopData->Price));
}

// A cell without a row leaves the earlier offer in place, unlike the other two entries, which
// replace the row before they test it.
void UIPopupShop::DrawUI(const UIShopBaseCell& cell) {
    if (!cell._shopData) return;
    _shopData = cell._shopData;
    showOffer(cell.description(), cell.priceText());
}

void UIPopupShop::DrawOffer(RowRef<ShopDt> row, const std::string& desc) {
    _shopData = std::move(row);
    if (!_shopData) return;
    showOffer(desc, shop::dollars(_shopData->Price));
}

void UIPopupShop::DrawIconUI() {
    if (_shopData) UpdateIcon(iconFor(*_shopData, _iconType));
}

// The type is remembered as well as shown: it is the fallback for the next row that no name test
// matches, and the confirmation reads it.
void UIPopupShop::UpdateIcon(eShopPopup type) {
    _iconType = type;
    showOnly(_iconObjs, static_cast<int>(type));
}

// The popup says that no money is charged: confirming it is the completed payment.
void UIPopupShop::OnClickBuyBtn() {
    lobby::playSound("fx_click_02");
    if (_shopData) OnPurchaseSuccess(_shopData->Name);
}

void UIPopupShop::OnPurchaseSuccess(const std::string& name) {
    AnalyticsManager::LogEvent("PurchasedProduct_" + name);
    PurchasedProductReward(name);
    object().setActive(false);
    // The confirmation reads _shopData, _iconType and _txtDesc from this popup, so none of them
    // may be cleared before this call.
    if (UIPopupPurchased* done = confirmation()) done->DrawUI(*this);
    UserData::_payCount = 1;
    PlayerPrefEx::setInt("_payCount", UserData::_payCount);
}

void UIPopupShop::PurchasedProductReward(const std::string& goodsId) { refreshAfterGrant(shop::grantProduct(goodsId)); }

// The bits are tested one by one, so a single mask can redraw several screens. A screen that does
// not stand now is skipped.
void UIPopupShop::refreshAfterGrant(std::uint32_t refresh) {
    UIShopBoard* board = UIShopBoard::current.get();
    if (board && (refresh & shop::kRefreshBattleCells)) board->BattleCellCheck();
    if (board && (refresh & shop::kRefreshPackages)) board->PackageCheck();
    // The town bar stands over the lobby and the box board under the key popup, so both may be in view.
    UIRootTownSub* townBar = GameSceneClass::_gTownSubUi.get();
    if (townBar && (refresh & shop::kRefreshTownBuild)) townBar->UpdateBldgIcon();
    if (refresh & shop::kRefreshTownWorkers) {
        // Workers show in two places, the town and its bar, and either may stand without the
        // other.
        if (UIRootTown* town = GameSceneClass::_gTownUiRoot.get()) town->SetWorkerSpeedX2();
        if (townBar) townBar->UpdateWorkerTime();
    }
    UIItemBoxBoard* boxes = GameSceneClass::_gUIItemBoxBoard.get();
    if (boxes && (refresh & shop::kRefreshKeys)) boxes->UpdateKey();
    if (boxes && (refresh & shop::kRefreshBoxes)) boxes->ResetBox();
}

void UIPopupShop::OnClickClose() {
    lobby::playSound("fx_click_02");
    OnClose();
}

void UIPopupPurchased::describe(wg::Describe& d) {
    UIPopup::describe(d);
    d.refs("_iconObjs", _iconObjs);
    d.refs("_setIcon", _setIcon);
    d.ref("_txtDesc", _txtDesc);
    d.ref("_imgBox", _imgBox);
    d.action("OnClickBtn", [this] { OnClickBtn(); });
}

// Opens only when the purchase popup holds a row. A box is named by its item, a package gets no
// text with its picture, and another good repeats the description of the offer.
void UIPopupPurchased::DrawUI(const UIPopupShop& shopPopup) {
    if (!shopPopup._shopData) return;
    const ShopDt& row = *shopPopup._shopData;
    object().setActive(true);
    switch (showLook(row, static_cast<int>(shopPopup._iconType), _iconObjs, _setIcon, _imgBox.get())) {
    case Look::Box:
        lobby::setText(_txtDesc.get(), shop::boxName(boxNumber(row)));
        break;
    case Look::Set:
        lobby::setText(_txtDesc.get(), "");
        break;
    case Look::Icon:
        lobby::setText(_txtDesc.get(), shopPopup._txtDesc ? shopPopup._txtDesc->text() : "");
        break;
    }
}

void UIPopupPurchased::OnClickBtn() {
    lobby::playSound("fx_click_02");
    OnClose();
}
