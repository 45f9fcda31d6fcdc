#pragma once
// The cells of the shop board. A goods cell sells gold, wood and jewels or a battle good: either for an
// advertisement (at most ten a day, paid by the cell itself) or with money (through the purchase popup). A box
// cell offers one unopened box and a package cell a bundle of goods, both with money.
#include "foundation/UIPopup.h"

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gamedata/tables/EconomyRecords.h"
#include "gamedata/tables/TableRow.h"

#include <cstdint>
#include <string>

class UIPopupShop;

namespace shop {
// The lobby's purchase popup, which every good priced in money passes through; none outside the lobby.
UIPopupShop* purchasePopup();
// A price in money as the shop writes it.
std::string dollars(float amount);
// The item icon of a box; empty while the sprite library has none.
std::string boxSprite(std::int32_t itemNo);
// The name of a box item in the player's language.
std::string boxName(std::int32_t itemNo);
// The content line (by the package cell's line kinds) and text of one row of a package; -1 for a row without one.
int packageLine(const ShopDt& part, std::string& text);
// Shows the line of every row a package lists, with its amount, and hides the others.
void drawPackageLines(const ShopDt& package, const wg::RefList<wg::Text>& lines);
} // namespace shop

class UIShopBaseCell final : public wg::Component {
public:
    void describe(wg::Describe& d) override;
    void DrawCell(RowRef<ShopDt> row);
    void CheckPurchased();
    void OnClickBuyBtn();
    void AdReward();

    const ShopDt* row() const { return _shopData.get(); }
    std::string description() const;
    std::string priceText() const;

    wg::Ref<wg::Image> _imgIcon;
    wg::Ref<wg::Text> _TitleText, _btnPriceText, _txtDesc, _txtAdCnt, _txtSale;
    wg::Ref<wg::Button> _btnBuy;
    wg::Ref<wg::Object> _btnIcon, _goPurchased, _imgBldg, _imgWork, _imgSale;
    RowRef<ShopDt> _shopData;

private:
    void TextSetting();
    void drawAdCount();
};

class UIShopBoxCell final : public wg::Component {
public:
    void describe(wg::Describe& d) override;
    void Init(RowRef<ShopDt> row);
    void OnClickBuy();

    wg::Ref<wg::Text> _txtTitle, _txtDesc, _txtPrice, _txtSale;
    wg::Ref<wg::Image> _imgBox;
    wg::Ref<wg::Object> _goSale;
    RowRef<ShopDt> _gdeData;
};

class UIShopPackageCell final : public wg::Component {
public:
    enum class ePackageType : int { Gold = 0, Res = 1, Speed = 2, Mana = 3, Energy = 4, Key = 5 };
    static constexpr int kLineCount = 6;
    void describe(wg::Describe& d) override;
    void DrawCell(RowRef<ShopDt> row);
    void OnClickBuy();
    void SettingTextSize();
    void BoxIconActive();
    void BuyCheck() {} // a package stays on sale after it was bought

    wg::RefList<wg::Text> _txtList;
    wg::Ref<wg::Text> _txtBtnPrice, _txtBtnName, _txtBtnSale, _txtComplte;
    wg::Ref<wg::Object> _goSaleImg, _goComplete;
    wg::RefList<wg::Object> _goBoxImg, _icons;
    wg::Ref<wg::RectTransform> _rtContent;
    wg::Ref<wg::VerticalLayoutGroup> _vLayout;
    wg::Ref<wg::Image> _outline;
    wg::Ref<wg::Button> _btnBuy;
    RowRef<ShopDt> _shopData;
};

// The detail popup of a package, one for the whole run: its large picture, name, contents and price.
class UIShopPackagePopup final : public UIPopup {
public:
    void describe(wg::Describe& d) override;
    void DrawCell(RowRef<ShopDt> row);
    void OnClickBuy();
    void SettingTextSize();
    void BoxIconActive();

    wg::RefList<wg::Text> _txtList;
    wg::RefList<wg::Object> _mainImgList, _goBoxImg, _icons;
    wg::Ref<wg::Text> _txtBtnPrice, _txtBtnName, _txtBtnSale, _txtTitle;
    wg::Ref<wg::Object> _goSaleImg;
    wg::Ref<wg::RectTransform> _rtContent;
    wg::Ref<wg::VerticalLayoutGroup> _vLayout;
    wg::Ref<wg::Image> _outline;
    wg::Ref<wg::Button> _btnBuy;
    RowRef<ShopDt> _shopData;

protected:
    void awake() override;
};
