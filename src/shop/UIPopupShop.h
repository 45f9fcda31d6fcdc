#pragma once
// The purchase popup of goods priced in money, and the confirmation that shows what was bought. A desktop takes
// no money: the purchase popup itself is the payment, a confirmation that says no money is charged. Buying
// completes the payment and grants the good; cancelling closes it and grants nothing.
#include "foundation/UIPopup.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamedata/tables/EconomyRecords.h"
#include "gamedata/tables/TableRow.h"

#include <cstdint>
#include <string>

class UIShopBaseCell;

class UIPopupShop final : public UIPopup {
public:
    enum class eShopPopup : std::int32_t {
        Gold = 0,
        Res,
        Speed2,
        Speed3,
        Mana,
        Work1,
        Work2,
        Bldg,
        Key1,
        Key2,
        Key3,
        Energy
    };
    // The icon of a good by its row: the last name test that matches wins; none keeps `fallback`.
    static eShopPopup iconFor(const ShopDt& row, eShopPopup fallback);

    void describe(wg::Describe& d) override;
    // The offer of an energy or key pack.
    void DrawUI(RowRef<ShopDt> row);
    // The offer of a goods cell, with its description and price.
    void DrawUI(const UIShopBaseCell& cell);
    // Packages and boxes offer themselves with their own texts.
    void DrawOffer(RowRef<ShopDt> row, const std::string& desc);
    // Shows the icon of the row on offer; a row that no test names keeps the icon shown last.
    void DrawIconUI();
    void UpdateIcon(eShopPopup type);
    void OnClickBuyBtn();
    void OnPurchaseSuccess(const std::string& name);
    // Hands over the good of the paid row and redraws the screens that show it.
    static void PurchasedProductReward(const std::string& goodsId);
    void OnClickClose();
    // The popup draws itself only when a good is offered.
    void SetUI() {}

    // Hands the screens that show a granted good their redraw.
    static void refreshAfterGrant(std::uint32_t refresh);

    wg::Ref<wg::Button> _btnBuy;
    wg::Ref<wg::Text> _txtDesc, _txtPrice;
    wg::RefList<wg::Object> _iconObjs;
    // The pictures of a box or a package on offer, which have no icon of their own.
    wg::RefList<wg::Object> _setIcon;
    wg::Ref<wg::Image> _imgBox;
    eShopPopup _iconType = eShopPopup::Gold;
    RowRef<ShopDt> _shopData;

protected:
    void awake() override;

private:
    void showOffer(const std::string& desc, const std::string& price);
};

class UIPopupPurchased final : public UIPopup {
public:
    void describe(wg::Describe& d) override;
    void DrawUI(const UIPopupShop& shopPopup);
    void OnClickBtn();

    wg::RefList<wg::Object> _iconObjs;
    wg::RefList<wg::Object> _setIcon;
    wg::Ref<wg::Text> _txtDesc;
    wg::Ref<wg::Image> _imgBox;
};
