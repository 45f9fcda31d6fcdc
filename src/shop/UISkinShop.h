#pragma once
// The skin shop. `UISkinShop` is the wardrobe in the lobby: the skin each of the five kinds wears now, a tap on a
// kind opening its list. `UISkinShopPopup` is that list over the lobby's shade, one `UISkinShopCell` per skin of
// the kind, where a skin is bought (gold, wood and jewels, or a series of advertisements) and worn. The popup also
// keeps the wardrobe's figures and names, as it changes them when a skin is worn.
#include "foundation/UIPopup.h"

#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamedata/tables/EconomyRecords.h"
#include "gamedata/tables/TableRow.h"

#include <cstdint>
#include <string>
#include <vector>

class UISkinShopPopup;

// The wardrobe is a popup of its own: it stands on the popup stack, so that the back key closes it once its
// list is closed, and it stays under the lobby's detail layer, where that list opens.
class UISkinShop final : public UIPopup {
public:
    void describe(wg::Describe& d) override;
    void OnClickClose();

    wg::Ref<UISkinShopPopup> _uiSkinPopup;

protected:
    void onEnable() override;

private:
    void standUnderLists();
};

class UISkinShopPopup final : public UIPopup {
public:
    void describe(wg::Describe& d) override;
    // The kind of a skin row's `Type`, -1 for none of the five.
    static int GetTypeIndex(const std::string& type);

    void SetLobbyCell();
    void LobbyLockSetting();
    void OnClickSkin(std::int32_t idx);
    void CreateCellList();
    void RemoveCellList();
    void OnClickClose() { OnClose(); }
    void OnCloseFunc() override;
    void Init() {}
    void OnClickCellBuy() {}
    // Puts a skin on the wardrobe's figure (or castle picture) of its kind and names it there.
    void showInLobby(int kind, const SkinShopDt& skin);

    std::vector<wg::Weak<wg::Object>> _cellList;
    std::string _cell;
    wg::Ref<wg::Object> _scroll; // where the cells go
    std::int32_t _selectIdx = 0;
    wg::RefList<wg::SkeletonGraphic> _lobbySpineList; // kinds 1 to 4
    wg::RefList<wg::Text> _lobbyTxtNameList;          // kinds 0 to 4
    wg::RefList<wg::Object> _lobbyLockList;           // footmen, bombers, catapults
    wg::Ref<wg::Text> _txtTitle;
    wg::Ref<wg::Image> _imgLobbyBase;

protected:
    void awake() override;
};

class UISkinShopCell final : public wg::Component {
public:
    void describe(wg::Describe& d) override;
    static int GetTypeIndex(const std::string& type) { return UISkinShopPopup::GetTypeIndex(type); }
    void SetCell(const RowRef<SkinShopDt>& row, UISkinShopPopup* popup);
    void SetAbillText();
    void OnClickBuy();
    void OnClickEq();
    void rewardDone() {}

    wg::RefList<wg::SkeletonGraphic> _spine; // kinds 1 to 4
    wg::Ref<wg::Image> _imgNeedIcon, _imgBase, _buyImg;
    wg::Ref<wg::Text> _txtName, _txtPrice, _txtAbil1, _txtAbil2;
    wg::Ref<wg::Object> _goLock, _btnUnEq;
    wg::Ref<wg::Button> _btnBuy, _btnEq;
    RowRef<SkinShopDt> _skinData;
    bool _bLoadedAds = false;
    wg::Weak<UISkinShopPopup> _uiSkinPopup;

protected:
    void awake() override;
    void update() override;

private:
    bool priceRed() const;
};
