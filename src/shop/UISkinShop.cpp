/*
 * Draws the wardrobe and the skin list of one kind, and passes the player's buying and wearing on
 * to the rules in `shop`. A tap on a slot carries its kind number to
 * `UISkinShopPopup::OnClickSkin`, which stores it in `_selectIdx` and builds one cell for each
 * table row of that kind. A cell reads that number back to choose its picture and to find the worn
 * skin in `UserSkinData::_eqDataList`, which is indexed by kind. After a purchase or a change of
 * skin the cell calls `OnClickSkin` again, so the list is rebuilt from the player's data rather
 * than patched.
 */
#include "shop/UISkinShop.h"

#include "battle/MGGame.h"
#include "battle/MGTeam.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGRes.h"
#include "foundation/MGScene.h"
#include "foundation/Util.h"
#include "gamedata/player/UserSkinData.h"
#include "gamedata/player/UserTownData.h"
#include "gamedata/tables/DBLoader.h"
#include "lobby/KitLooks.h"
#include "lobby/LobbyShared.h"
#include "lobby/UIRootLobby.h"
#include "services/AdsManager.h"
#include "shop/SkinShopRules.h"

#include "engine/core/Log.h"
#include "engine/scene/Template.h"

#include <array>
#include <fmt/format.h>
#include <string_view>

using lobby::setShown;
using lobby::setText;

namespace {

// The town's barrack rows that open the footmen, the bombers and the catapults, whose wardrobe slots are locked
// until then.
constexpr std::array<std::string_view, 3> kBarrackRows = {"bldg_barrack_01", "bldg_barrack_02", "bldg_barrack_03"};
// This kind is a still picture and has no skeleton, so the figure lists begin with kind 1 and are
// read at kind - 1: kind 3 uses entry 2.
constexpr std::int32_t kCastleKind = 0;
// An advertisement skin's button wears the advertisement mark of the shop, not the icon of item number 3 (a
// jewel), which would ask for jewels the skin does not take.
constexpr std::string_view kAdMark = "ui/shop-ad";

// An index outside the list gives null, which the helpers here accept, so a list with too few
// entries leaves its slot undrawn instead of reading past the end.
template <class T> T* at(const wg::RefList<T>& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : nullptr;
}

// The figure of a troop skin: its skeleton skin and animation, started again from its first frame.
void dress(wg::SkeletonGraphic* figure, const SkinShopDt& skin) {
    if (!figure) return;
    figure->setSkin(skin.SkinName);
    // A skeleton without an animation of this name keeps the one it has.
    if (figure->hasAnimation(skin.SkelName)) figure->play(skin.SkelName, true);
    // Besides the restart, this leaves the figure shown even if it was hidden before.
    figure->object().setActive(false);
    figure->object().setActive(true);
}

// When no sprite is known for the skin, the picture already there stays.
void showBase(wg::Image* picture, const SkinShopDt& skin) {
    if (!picture || !MGRes::exists()) return;
    if (const std::string& sprite = MGRes::Instance().GetBaseSprite(skin.SkelName); !sprite.empty())
        picture->setSprite(sprite);
}

UIRootLobby* lobbyRoot() { return GameSceneClass::_gLobbyUiRoot.get(); }

} // namespace

// ---- the wardrobe ----

void UISkinShop::describe(wg::Describe& d) {
    UIPopup::describe(d);
    d.ref("_uiSkinPopup", _uiSkinPopup);
    d.action("Open", [this] { object().setActive(true); });
    d.action("OnClickClose", [this] { OnClickClose(); });
    // The slots' taps, handed to the list popup, which stands elsewhere in the lobby.
    d.action("OnClickSkin", [this](const wg::ActionArg& arg) {
        if (UISkinShopPopup* popup = _uiSkinPopup.get()) popup->OnClickSkin(wg::actionInt(arg));
    });
}

// The order matters: the base class moves the popup to the front, so its place can be corrected
// only afterwards. The figures are then redrawn from the worn skins each time the wardrobe is
// enabled.
void UISkinShop::onEnable() {
    UIPopup::onEnable();
    standUnderLists();
    if (UISkinShopPopup* popup = _uiSkinPopup.get()) popup->SetLobbyCell();
}

// Opening puts a popup in front of its siblings; the wardrobe goes back just under the detail layer, or the
// lists it opens would show behind it.
void UISkinShop::standUnderLists() {
    UIRootLobby* lobby = lobbyRoot();
    wg::Object* lists = lobby ? lobby->subPopupObj.get() : nullptr;
    // Sibling indices can be compared only under the same parent.
    if (!lists || lists->parent() != object().parent()) return;
    std::size_t under = lists->siblingIndex();
    // Taking the wardrobe out shifts the siblings behind it down by one. With the wardrobe at 2
    // and the lists at 5, it goes to 4 and the lists end at 5 again; with the wardrobe at 7, it
    // takes 5 and pushes the lists to 6.
    object().setSiblingIndex(object().siblingIndex() < under ? under - 1 : under);
}

void UISkinShop::OnClickClose() {
    lobby::playSound("fx_click_02");
    OnClose();
}

// ---- the list of one kind ----

void UISkinShopPopup::describe(wg::Describe& d) {
    UIPopup::describe(d);
    d.field("_cell", _cell, wg::FieldKind::Template);
    d.ref("_scroll", _scroll);
    d.refs("_lobbySpineList", _lobbySpineList);
    d.refs("_lobbyTxtNameList", _lobbyTxtNameList);
    d.refs("_lobbyLockList", _lobbyLockList);
    d.ref("_txtTitle", _txtTitle);
    d.ref("_imgLobbyBase", _imgLobbyBase);
    d.action("OnClickSkin", [this](const wg::ActionArg& arg) { OnClickSkin(wg::actionInt(arg)); });
    d.action("OnClickClose", [this] { OnClickClose(); });
}

int UISkinShopPopup::GetTypeIndex(const std::string& type) { return shop::skinKind(type); }

void UISkinShopPopup::awake() {
    UIPopup::awake();
    SetLobbyCell();
}

// The position in the worn list is the kind and the value is the skin's index. A value without a
// table row leaves that slot's figure and name as they were.
void UISkinShopPopup::SetLobbyCell() {
    LobbyLockSetting();
    const auto& worn = UserSkinData::_eqDataList;
    for (size_t i = 0; i < worn.size(); ++i)
        if (RowRef<SkinShopDt> skin = DBLoader::GetSkinData(worn[i])) showInLobby(static_cast<int>(i), *skin);
}

void UISkinShopPopup::LobbyLockSetting() {
    // A lock is hidden when its barrack row has an upgrade count of exactly 1. The lock list must
    // keep the order of `kBarrackRows`.
    for (size_t i = 0; i < kBarrackRows.size(); ++i)
        setShown(at(_lobbyLockList, static_cast<int>(i)),
                 UserTownData::GetUpgradeCnt(std::string(kBarrackRows[i])) != 1);
}

// Names are indexed by the kind itself and figures by kind - 1, because the castle has a name but
// no figure.
void UISkinShopPopup::showInLobby(int kind, const SkinShopDt& skin) {
    if (kind == kCastleKind)
        showBase(_imgLobbyBase.get(), skin);
    else
        dress(at(_lobbySpineList, kind - 1), skin);
    setText(at(_lobbyTxtNameList, kind), shop::skinName(skin));
}

// Serves both to open a list and to redraw the one already open. The old cells go first, or the
// new ones would be added below them.
void UISkinShopPopup::OnClickSkin(std::int32_t idx) {
    if (UIRootLobby* lobby = lobbyRoot()) setShown(lobby->subPopupObj.get(), true);
    object().setActive(true);
    RemoveCellList();
    // Must be set before the cells are made: `CreateCellList` filters by it and `SetCell` reads it
    // from the popup.
    _selectIdx = idx;
    setText(_txtTitle.get(), Global::getText(fmt::format("UI_Skin_Title_{}", idx)));
    CreateCellList();
}

void UISkinShopPopup::CreateCellList() {
    if (!_scroll) return;
    for (const SkinShopDt& row : DBLoader::skinShopDts()) {
        // A row whose type is none of the five kinds gives -1 and so stays out of the lists of
        // kinds 0 to 4.
        if (GetTypeIndex(row.Type) != _selectIdx) continue;
        wg::Object& made = wg::Templates::instantiate(_cell, _scroll.get());
        made.setLocalScale({1, 1});
        made.setName(fmt::format("skin_{}", row.Index)); // cells are found by their skin
        if (auto* cell = made.getComponent<UISkinShopCell>()) cell->SetCell(DBLoader::GetSkinData(row.Index), this);
        made.setActive(true);
        _cellList.emplace_back(&made);
    }
}

void UISkinShopPopup::RemoveCellList() {
    // The handles are weak, so a cell that was already destroyed elsewhere reads as null and is
    // skipped.
    for (auto& cell : _cellList)
        if (wg::Object* made = cell.get()) made->destroy();
    _cellList.clear();
}

// Takes away the shade that `OnClickSkin` put up; otherwise it would stay over the lobby after the
// list is closed.
void UISkinShopPopup::OnCloseFunc() {
    if (UIRootLobby* lobby = lobbyRoot()) setShown(lobby->subPopupObj.get(), false);
}

// ---- a cell ----

void UISkinShopCell::describe(wg::Describe& d) {
    d.refs("_spine", _spine);
    d.ref("_imgNeedIcon", _imgNeedIcon);
    d.ref("_imgBase", _imgBase);
    d.ref("_buyImg", _buyImg);
    d.ref("_txtName", _txtName);
    d.ref("_txtPrice", _txtPrice);
    d.ref("_txtAbil1", _txtAbil1);
    d.ref("_txtAbil2", _txtAbil2);
    d.ref("_goLock", _goLock);
    d.ref("_btnUnEq", _btnUnEq);
    d.ref("_btnBuy", _btnBuy);
    d.ref("_btnEq", _btnEq);
}

void UISkinShopCell::awake() {
    if (wg::SkeletonGraphic* first = at(_spine, 0)) first->object().setActive(false);
    lobby::rebind(_btnBuy.get(), this, [this] { OnClickBuy(); });
    lobby::rebind(_btnEq.get(), this, [this] { OnClickEq(); });
}

// Sets the common look first and then lets later steps override it: the buy button is shown for a
// skin not owned and hidden again if it is not sold, and its green face turns grey when the price
// can't be met.
void UISkinShopCell::SetCell(const RowRef<SkinShopDt>& row, UISkinShopPopup* popup) {
    _uiSkinPopup = popup;
    _skinData = row;
    const SkinShopDt* skin = row.get();
    if (!skin || !popup) return;
    const int kind = popup->_selectIdx;
    const auto& worn = UserSkinData::_eqDataList;
    const bool owned = shop::skinOwned(*skin);
    setShown(_btnBuy ? &_btnBuy->object() : nullptr, !owned);
    // Marks the skin worn now. The range check covers a kind for which the worn list has no entry.
    setShown(_btnUnEq.get(),
             kind >= 0 && static_cast<size_t>(kind) < worn.size() && worn[static_cast<size_t>(kind)] == skin->Index);
    if (_buyImg && MGRes::exists()) _buyImg->setSprite(MGRes::Instance()._greenBtn);
    setShown(_goLock.get(), false);
    SetAbillText();

    setShown(_imgBase ? &_imgBase->object() : nullptr, kind == kCastleKind);
    if (kind == kCastleKind) showBase(_imgBase.get(), *skin);
    // Entry i belongs to kind i + 1: kind 2 shows entry 1, and the castle, kind 0, hides them all.
    for (int i = 0; static_cast<size_t>(i) < _spine.size(); ++i)
        setShown(&_spine[static_cast<size_t>(i)]->object(), i == kind - 1);
    if (kind != kCastleKind) dress(at(_spine, kind - 1), *skin);

    setText(_txtName.get(), shop::skinName(*skin));
    setText(_txtPrice.get(), shop::skinPriceText(*skin));
    // A negative number names no item, so the icon is left alone.
    if (_imgNeedIcon && skin->NeedIndex >= 0 && MGRes::exists())
        _imgNeedIcon->setSprite(skin->NeedIndex == static_cast<std::int32_t>(shop::SkinPay::Ads)
                                    ? std::string(kAdMark)
                                    : MGRes::Instance().GetItemSprite(skin->NeedIndex));
    // Has to follow the ownership test above, which would show the button for an unowned skin that
    // can't be bought.
    if (skin->NeedIndex == static_cast<std::int32_t>(shop::SkinPay::NotSold))
        setShown(_btnBuy ? &_btnBuy->object() : nullptr, false);
    lobby::paintPrice(_txtPrice.get(), !priceRed());
    if (priceRed() && _buyImg && MGRes::exists()) _buyImg->setSprite(MGRes::Instance()._grayBtn);
}

void UISkinShopCell::SetAbillText() {
    const SkinShopDt* skin = _skinData.get();
    if (!skin) return;
    const bool korean = Util::GetSystemLanguage() == "KOR";
    setText(_txtAbil1.get(),
            shop::skinAbilityLine(skin->AbilitiesIndex1, skin->AbilitiesValue1, skin->SuffixIndex1, korean));
    setText(_txtAbil2.get(),
            shop::skinAbilityLine(skin->AbilitiesIndex2, skin->AbilitiesValue2, skin->SuffixIndex2, korean));
}

// An owned skin is never red, however little the player has left.
bool UISkinShopCell::priceRed() const {
    const SkinShopDt* skin = _skinData.get();
    return skin && !shop::skinOwned(*skin) && !shop::skinAffordable(*skin);
}

void UISkinShopCell::OnClickBuy() {
    const SkinShopDt* skin = _skinData.get();
    if (!skin || priceRed()) return;
    // The grey face also serves as state: an advertisement skin whose video is not ready may pass
    // the price test, but `update` has painted it grey, and the tap is ignored.
    if (_buyImg && MGRes::exists() && _buyImg->sprite() == MGRes::Instance()._grayBtn) return;
    AdsManager* ads = AdsManager::instance();
    switch (shop::buySkin(*skin, shop::skinAdReady(*skin))) {
    case shop::SkinBuy::ShowRewarded:
        if (ads)
            ads->ShowRewardVideo([self = wg::Weak<UISkinShopCell>(this)] {
                if (UISkinShopCell* cell = self.get()) cell->rewardDone();
            });
        break;
    case shop::SkinBuy::ShowInterstitial:
        if (ads) ads->ShowInterstitialAds();
        break;
    case shop::SkinBuy::Bought:
    case shop::SkinBuy::Nothing:
        break;
    }
    // Runs for every outcome, so that ownership, prices and button colours match the player's
    // data. It removes this very cell, so it must stay the last step.
    if (UISkinShopPopup* popup = _uiSkinPopup.get()) popup->OnClickSkin(popup->_selectIdx);
}

void UISkinShopCell::OnClickEq() {
    const SkinShopDt* skin = _skinData.get();
    UISkinShopPopup* popup = _uiSkinPopup.get();
    // `wearSkin` is tested last because it makes the change: without a row or a popup nothing is
    // worn, and if it refuses, the lobby stays as it is.
    if (!skin || !popup || !shop::wearSkin(*skin)) return;
    popup->showInLobby(popup->_selectIdx, *skin);
    wg::log().info("skins: kind {} wears skin {} ({})", popup->_selectIdx, skin->Index, skin->SkinName);
    // This drops the cell whose tap is being handled, so the steps below use none of its members.
    popup->OnClickSkin(popup->_selectIdx);
    // A game that exists already holds its own team data, which is loaded again here to take on
    // the new skin.
    if (MGGame* game = GameSceneClass::_gMGGame.get(); game && game->_gTeamManager) {
        game->_gTeamManager->InitMySkinData();
        game->_gTeamManager->InitMyTeamItemData();
    }
    if (UIRootLobby* lobby = lobbyRoot()) lobby->refreshGate();
}

// Advertisement skins stay grey until the advertisement of their next view is ready; once it was, the cell stops
// looking.
void UISkinShopCell::update() {
    const SkinShopDt* skin = _skinData.get();
    if (!skin || _bLoadedAds || skin->NeedIndex != static_cast<std::int32_t>(shop::SkinPay::Ads)) return;
    // With no views left the button keeps the face that `SetCell` gave it.
    if (shop::skinViewsLeft(*skin) <= 0 || !_buyImg || !MGRes::exists()) return;
    if (shop::skinAdReady(*skin)) {
        _buyImg->setSprite(MGRes::Instance()._greenBtn);
        _bLoadedAds = true;
    } else {
        _buyImg->setSprite(MGRes::Instance()._grayBtn);
    }
}
