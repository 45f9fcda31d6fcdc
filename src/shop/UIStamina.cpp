/*
 * Keeps the two refilling counters, energy and keys, in step with the clock, and runs the popups
 * that sell more of each or give it for an advertisement. Each step fetches a counter from
 * `refill`, changes that local value and must store it back for the change to last.
 * `UIStamina::Init` first makes up for the time that has passed and then lets `update` tick both
 * counters. The popups do no counting: they copy texts drawn elsewhere, pass packs to the purchase
 * popup, and run their own `Init` again after a reward to redraw themselves.
 */
#include "shop/UIStamina.h"

#include "collection/items/UIItemBoxBoard.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGRes.h"
#include "foundation/Util.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/tables/DBLoader.h"
#include "lobby/LobbyShared.h"
#include "lobby/UIRootTopBar.h"
#include "services/AdsManager.h"
#include "shop/Refill.h"
#include "shop/UIPopupShop.h"
#include "shop/UIShopBoard.h"
#include "shop/UIShopCells.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"

namespace {

const wg::Color kRed = wg::Color::rgb(0xee4a45);

// An end time of -1 means that no refill is running. Otherwise the seconds left are formatted: an
// end time of 1000 at time 940 passes on 60.
std::string timeText(const refill::Counter& c) {
    return c.endTime == -1 ? "MAX" : Util::GetReplaceTime3(c.endTime - Util::GetUnixTime());
}

std::string countText(const char* form, const refill::Counter& c) {
    return wg::formatText(form, {std::int64_t{c.count}, std::int64_t{c.max}});
}

// Entry i of the rows, the amounts and the prices belong to the same pack. A row missing from the
// table leaves its two texts untouched, and a row without values shows an amount of 0.
void packTexts(const std::array<std::int32_t, 3>& rows, const wg::RefList<wg::Text>& desc,
               const wg::RefList<wg::Text>& price) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        RowRef<ShopDt> row = DBLoader::GetShopData(rows[i]);
        if (!row) continue;
        std::int64_t amount = row->BasicVal.empty() ? 0 : static_cast<std::int64_t>(row->BasicVal[0]);
        if (i < desc.size()) lobby::setText(desc[i], "X" + wg::formatNumber(amount));
        if (i < price.size()) lobby::setText(price[i], shop::dollars(row->Price));
    }
}

// Hands one of a popup's three packs to the purchase popup, which takes the payment and grants it.
void offerPack(const std::array<std::int32_t, 3>& rows, std::int32_t idx) {
    // An index outside the three packs is ignored, and where there is no purchase popup nothing is
    // offered.
    if (idx < 0 || idx >= static_cast<std::int32_t>(rows.size())) return;
    if (UIPopupShop* popup = shop::purchasePopup()) popup->DrawUI(DBLoader::GetShopData(rows[std::size_t(idx)]));
}

void setFace(wg::Image* face, bool available) {
    if (face && MGRes::exists()) face->setSprite(available ? MGRes::Instance()._blueBtn : MGRes::Instance()._grayBtn1);
}

} // namespace

// ---- the refills ----

void UIStamina::describe(wg::Describe& d) {
    d.ref("_txtCnt", _txtCnt);
    d.ref("_txtTime", _txtTime);
    // The pill is the top bar's energy button.
    d.action("OnClickStamina", [] {
        if (UIRootTopBar* bar = GameSceneClass::_gTopBarUiRoot.get()) bar->OnClickStamina();
    });
}

void UIStamina::Init() {
    StaminaInit();
    KeyInit();
}

// Energy at or above its maximum has nothing to catch up and is not written back.
void UIStamina::StaminaInit() {
    refill::Counter energy = refill::energy();
    if (energy.count < energy.max) {
        refill::catchUp(energy, Util::GetUnixTime());
        refill::storeEnergy(energy);
    }
    _update = true;
}

// Unlike energy, keys are caught up and stored even when they are full.
void UIStamina::KeyInit() {
    refill::Counter keys = refill::keys();
    refill::catchUpKeys(keys, Util::GetUnixTime());
    refill::storeKeys(keys);
    _update = true;
}

void UIStamina::update() {
    // Frames before `Init` do nothing, so a counter is not ticked before the time away has been
    // made up.
    if (!_update) return;
    StaminaUpdate();
    KeyUpdate();
}

void UIStamina::SetStaminaText() {
    refill::Counter energy = refill::energy();
    lobby::setText(_txtTime.get(), timeText(energy));
    lobby::setText(_txtCnt.get(), countText("{0}/{1}", energy));
}

// The key texts belong to the item box board and are written only while it is visible. The count
// itself goes on regardless, since `KeyUpdate` ticks after this returns.
void UIStamina::SetKeyText() {
    UIItemBoxBoard* board = GameSceneClass::_gUIItemBoxBoard.get();
    if (!board || !board->object().activeInHierarchy()) return;
    refill::Counter keys = refill::keys();
    lobby::setText(board->txtKeyTime(), timeText(keys));
    lobby::setText(board->txtKeyCnt(), countText("({0}/{1})", keys));
}

// The text is drawn before the tick, so a point gained in this frame appears in the next. The
// counter is stored only when the tick reports a change, not on every frame.
void UIStamina::StaminaUpdate() {
    SetStaminaText();
    refill::Counter energy = refill::energy();
    if (refill::tick(energy, Util::GetUnixTime())) refill::storeEnergy(energy);
}

void UIStamina::KeyUpdate() {
    SetKeyText();
    refill::Counter keys = refill::keys();
    if (refill::tick(keys, Util::GetUnixTime())) refill::storeKeys(keys);
}

// ---- energy ----

void UIEnergyPopup::describe(wg::Describe& d) {
    UIPopup::describe(d);
    d.ref("_txtCnt", _txtCnt);
    d.ref("_txtTime", _txtTime);
    d.ref("_txtAdCnt", _txtAdCnt);
    d.ref("_txtAdAddCnt", _txtAdAddCnt);
    d.refs("_txtDescList", _txtDescList);
    d.refs("_txtPriceList", _txtPriceList);
    d.ref("_btn", _btn);
    d.ref("_btnImg", _btnImg);
    d.action("OnClickAd", [this] { OnClickAd(); });
    d.action("OnClickBuy0", [this] { OnClickBuy(0); });
    d.action("OnClickBuy1", [this] { OnClickBuy(1); });
    d.action("OnClickBuy2", [this] { OnClickBuy(2); });
}

void UIEnergyPopup::awake() {
    UIPopup::awake();
    GameSceneClass::_gUIEnergyPopup = this;
    lobby::setText(_txtAdAddCnt.get(), "X" + wg::formatNumber(std::int64_t{DBLoader::etcStage().EnergyAddCnt}));
    lobby::rebind(_btn.get(), this, [this] { OnClickAd(); });
}

// Copies the texts of the top bar's pill each frame, so both show the same count and time. Without
// the bar the last texts stay.
void UIEnergyPopup::update() {
    UIRootTopBar* bar = GameSceneClass::_gTopBarUiRoot.get();
    UIStamina* stamina = bar ? bar->_uiStamina.get() : nullptr;
    if (!stamina) return;
    if (wg::Text* from = stamina->_txtCnt.get()) lobby::setText(_txtCnt.get(), from->text());
    if (wg::Text* from = stamina->_txtTime.get()) lobby::setText(_txtTime.get(), from->text());
}

// Opens the popup and also redraws it after a reward, so it must be able to run again while the
// popup is open.
void UIEnergyPopup::Init() {
    object().setActive(true);
    object().setAsLastSibling();
    packTexts(_keyIdx, _txtDescList, _txtPriceList);
    if (wg::Text* count = _txtAdCnt.get()) {
        count->setText(
            wg::formatText("{0}/{1}", {std::int64_t{UserData::_energyAdsCnt}, std::int64_t{refill::kEnergyAdsADay}}));
        // The count turns red and the button grey by the same test that `OnClickAd` makes, so the
        // look agrees with what a tap will do.
        count->setColor(refill::energyAdAllowed() ? wg::Color::white() : kRed);
    }
    setFace(_btnImg.get(), refill::energyAdAllowed());
}

// The popup closes even if the index was not valid or no purchase popup was there to take the
// offer.
void UIEnergyPopup::OnClickBuy(std::int32_t idx) {
    offerPack(_keyIdx, idx);
    OnClose();
}

void UIEnergyPopup::OnClickAd() {
    AdsManager* ads = AdsManager::instance();
    if (!refill::energyAdAllowed() || !ads || !ads->isRewardVideoAvaiable()) return;
    // The energy is granted in the callback, not when the video is requested. It comes before
    // `Init`, so that the redrawn count of advertisements includes this one.
    ads->ShowRewardVideo([this] {
        refill::grantEnergyAd();
        Init();
    });
}

// ---- keys ----

void UIKeyPopup::describe(wg::Describe& d) {
    UIPopup::describe(d);
    d.ref("_btnEnhance", _btnEnhance);
    d.ref("_btnAds", _btnAds);
    d.ref("_btnShop", _btnShop);
    d.ref("_imgEnhance", _imgEnhance);
    d.ref("_imgAds", _imgAds);
    d.ref("_txtMyKey", _txtMyKey);
    d.ref("_txtTime", _txtTime);
    d.ref("_txtNeedStone", _txtNeedStone);
    d.ref("_txtPlusKey", _txtPlusKey);
    d.ref("_txtAdsBtn", _txtAdsBtn);
    d.ref("_txtEnhanceDesc", _txtEnhanceDesc);
    d.refs("_txtPriceList", _txtPriceList);
    d.refs("_txtDescList", _txtDescList);
    d.action("OnClickKeyBuy0", [this] { OnClickKeyBuy(0); });
    d.action("OnClickKeyBuy1", [this] { OnClickKeyBuy(1); });
    d.action("OnClickKeyBuy2", [this] { OnClickKeyBuy(2); });
    d.action("OnClickSound", [] { lobby::playSound("fx_click_02"); });
}

void UIKeyPopup::awake() {
    UIPopup::awake();
    GameSceneClass::_gUIKeyPopup = this;
    lobby::rebind(_btnEnhance.get(), this, [this] { OnClickMaxUpgrade(); });
    lobby::rebind(_btnAds.get(), this, [this] { OnClickAds(); });
    lobby::rebind(_btnShop.get(), this, [this] { OnClickKeyBuy(); });
}

// Redraws everything that a purchase or a reward can change, which is why both handlers below end
// with it.
void UIKeyPopup::Init() {
    object().setActive(true);
    object().setAsLastSibling();
    const EtcValuesDt& values = DBLoader::etcValues();
    lobby::setText(_txtPlusKey.get(), "X" + wg::formatNumber(std::int64_t{values.KeyAdsPlusCnt}));
    lobby::setText(_txtAdsBtn.get(), wg::formatText("({0}/{1})", {std::int64_t{UserData::_keyAdsCnt},
                                                                  std::int64_t{values.KeyAdsMaxCnt}}));
    std::int32_t cost = refill::keyExtensionCost();
    // While the extension is open, its cost and the gain in keys are shown; once it is closed,
    // "MAX" and another text take their place.
    bool open = refill::keyExtensionOpen();
    lobby::setText(_txtNeedStone.get(), open ? Util::GetThousandCommaText(cost) : "MAX");
    lobby::setText(_txtEnhanceDesc.get(),
                   open ? wg::formatText(Global::getText("UI_Item_1"), {std::int64_t{values.KeyUpMaxCnt}})
                        : Global::getText("UI_Item_37"));
    // The button is lit when the extension is open and the stones cover the cost: at a cost of 50,
    // 50 stones are enough and 49 leave it grey.
    if (wg::Image* face = _imgEnhance.get(); face && MGRes::exists())
        face->setSprite(open && UserData::_myRealEnhanceStone >= cost ? MGRes::Instance()._enhanceBtn
                                                                      : MGRes::Instance()._grayBtn1);
    setFace(_imgAds.get(), refill::keyAdAllowed());
    packTexts(_shopIdx, _txtDescList, _txtPriceList);
    UpdateText();
}

// The count comes from the player's data, but the time is copied from the board's text as it
// stands at this call; without a board the old time stays.
void UIKeyPopup::UpdateText() {
    lobby::setText(_txtMyKey.get(), wg::formatText("({0}/{1})", {std::int64_t{UserItemData::_keyCnt},
                                                                 std::int64_t{UserItemData::GetKeyMaxCnt()}}));
    if (UIItemBoxBoard* board = GameSceneClass::_gUIItemBoxBoard.get())
        if (wg::Text* time = board->txtKeyTime()) lobby::setText(_txtTime.get(), time->text());
}

// Offers one of the three packs for money, while the version without an index leads to the box
// page of the shop.
void UIKeyPopup::OnClickKeyBuy(std::int32_t idx) {
    offerPack(_shopIdx, idx);
    OnClose();
}

void UIKeyPopup::OnClickKeyBuy() {
    lobby::playSound("fx_click_02");
    if (UIRootTopBar* bar = GameSceneClass::_gTopBarUiRoot.get())
        bar->OnClickShop(static_cast<std::int32_t>(UIShopBoard::eShopType::Box));
    OnClose();
}

void UIKeyPopup::OnClickMaxUpgrade() {
    lobby::playSound("fx_click_02");
    // A refused purchase changes nothing, so neither the board nor the popup is redrawn.
    if (!refill::buyKeyExtension()) return;
    if (UIItemBoxBoard* board = GameSceneClass::_gUIItemBoxBoard.get()) board->UpdateCell();
    Init();
}

void UIKeyPopup::OnClickAds() {
    AdsManager* ads = AdsManager::instance();
    // Needs an advertisement still allowed, the service present and a video ready; otherwise the
    // tap has no effect.
    if (!refill::keyAdAllowed() || !ads || !ads->isRewardVideoAvaiable()) return;
    ads->ShowRewardVideo([this] {
        lobby::playSound("00_vm_sfx_item_key_get");
        // The keys are added before the board and the popup are redrawn, or both would still show
        // the old count.
        refill::grantKeyAd();
        if (UIItemBoxBoard* board = GameSceneClass::_gUIItemBoxBoard.get()) board->UpdateCell();
        Init();
    });
}
