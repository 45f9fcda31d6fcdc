/*
 * Extends item and jewel storage by a page, and box storage by a step, once a rewarded video
 * reports back. The page panel keeps one advertisement counter per tab in UserData and
 * PlayerPrefEx, while the storage sizes live in UserItemData and are saved with it. A tap only
 * counts and starts advertisements; the storage grows in the two reward callbacks, which also
 * update the item board.
 */
#include "collection/items/UIStorageSlotAdd.h"

#include "collection/items/ItemRules.h"
#include "collection/items/UIItemBoard.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGRes.h"
#include "foundation/Util.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/tables/DBLoader.h"
#include "lobby/LobbyShared.h"
#include "services/AdsManager.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"

namespace ir = itemrules;

namespace {

const wg::Color kRed = wg::Color::rgb(0xee4a45);

std::string adsLeft(std::int32_t count) {
    return wg::formatText(Global::getText("UI_ADS_LEFT"), {std::int64_t{count}});
}

} // namespace

void UIStorageSlotAdd::describe(wg::Describe& d) {
    d.ref("_txtAdsCnt", _txtAdsCnt);
    d.ref("_txtGold", _txtGold);
    d.ref("_txtWood", _txtWood);
    d.ref("_txtJewel", _txtJewel);
    d.action("OnClickExtension", [this] { OnClickExtension(); });
}

void UIStorageSlotAdd::Init() {
    UIItemBoard* board = GameSceneClass::_gUIItemBoard.get();
    if (!board) return;
    std::int32_t tab = board->tabIdx(), page = board->storageTabIdx();
    if (tab == ir::kTabItems || tab == ir::kTabJewels) {
        lobby::setText(_txtAdsCnt.get(), adsLeft(tab == ir::kTabItems ? UserData::_AdsItemCnt : UserData::_AdsGemCnt));
        // With two open pages, storage tab 1 hides the panel and storage tab 2 shows it.
        object().setActive(page >= ir::openPages(tab));
        return;
    }
    object().setActive(page >= -1);
}

void UIStorageSlotAdd::OnClickExtension() {
    UIItemBoard* board = GameSceneClass::_gUIItemBoard.get();
    AdsManager* ads = AdsManager::instance();
    if (!board || board->tabIdx() == ir::kTabBoxes) return;
    bool items = board->tabIdx() == ir::kTabItems;
    // A reference to the tab's own counter, so that the assignment below reaches UserData and not
    // a local copy.
    std::int32_t& counter = items ? UserData::_AdsItemCnt : UserData::_AdsGemCnt;
    // The rule decides from the counter, the two readiness flags and the count in the reward
    // table; a missing ads manager counts as nothing ready. When it reports no change, the tap has
    // no effect.
    ir::AdTap tap = ir::storageAdTap(counter, ads && ads->isInterstalAdsReady(), ads && ads->isRewardVideoAvaiable(),
                                     DBLoader::reward().StorageAdsCnt);
    if (!tap.changed) return;
    counter = tap.counter;
    if (tap.interstitial) ads->ShowInterstitialAds();
    if (tap.video) ads->ShowRewardVideo([this] { rewardDone(); });
    PlayerPrefEx::setInt(items ? "_AdsItemCnt" : "_AdsGemCnt", counter);
    lobby::setText(_txtAdsCnt.get(), adsLeft(counter));
}

void UIStorageSlotAdd::rewardDone() {
    UIItemBoard* board = GameSceneClass::_gUIItemBoard.get();
    if (!board) return;
    // The count goes up before the board sets its tabs and before the save, so that both see the
    // new page.
    ++(board->tabIdx() == ir::kTabItems ? UserItemData::_itemStorageCnt : UserItemData::_gemStorageCnt);
    board->StorageTabEnableSetting();
    UserItemData::SaveData();
    lobby::playSound("00_vm_sfx_item_storage_extend");
    object().setActive(false);
}

// ---- box storage ----

void UIBoxStoragePopup::describe(wg::Describe& d) {
    UIPopup::describe(d);
    d.ref("_txtGold", _txtGold);
    d.ref("_txtWood", _txtWood);
    d.ref("_txtJewel", _txtJewel);
    d.ref("_txtBTN", _txtBTN);
    d.ref("_txtUpgrade", _txtUpgrade);
    d.ref("_btnImg", _btnImg);
    d.action("OnClickExtension", [this] { OnClickExtension(); });
}

void UIBoxStoragePopup::awake() {
    UIPopup::awake();
    GameSceneClass::_gUIBoxStoragePopup = this;
}

void UIBoxStoragePopup::onEnable() {
    UIPopup::onEnable();
    SetTextColor();
}

void UIBoxStoragePopup::SetTextColor() {
    const EtcValuesDt& values = DBLoader::etcValues();
    lobby::setText(_txtGold.get(), Util::GetThousandCommaText(values.StorageNeedGold));
    lobby::setText(_txtWood.get(), Util::GetThousandCommaText(values.StorageNeedRes));
    lobby::setText(_txtJewel.get(), Util::GetThousandCommaText(values.StorageNeedRes));
    bool gold = UserData::_myRealGold >= values.StorageNeedGold;
    bool wood = UserData::_myWood >= values.StorageNeedRes, jewel = UserData::_myJewel >= values.StorageNeedRes;
    if (wg::Text* t = _txtGold.get()) t->setColor(gold ? ON_COLOR : kRed);
    if (wg::Text* t = _txtWood.get()) t->setColor(wood ? ON_COLOR : kRed);
    if (wg::Text* t = _txtJewel.get()) t->setColor(jewel ? ON_COLOR : kRed);
    // True only when all three stocks reach their price; a stock equal to the price is enough.
    // OnClickExtension goes by the step limit and the video, not by this flag.
    _needCheck = gold && wood && jewel;
    // With a limit of 5, step 4 still offers an extension, while step 5 turns the button grey, its
    // caption to the maximum text and the step count red.
    bool more = UserItemData::_boxStorageUpCnt < values.StorageMaxCnt;
    if (wg::Image* face = _btnImg.get(); face && MGRes::exists())
        face->setSprite(more ? MGRes::Instance()._blueBtn : MGRes::Instance()._grayBtn);
    lobby::setText(_txtBTN.get(),
                   more ? wg::formatText(Global::getText("UI_Storage_Popup3"), {std::int64_t{values.BoxUpCnt}})
                        : Global::getText("UI_Town_UpgradeMax"));
    if (wg::Text* steps = _txtUpgrade.get()) {
        steps->setColor(more ? wg::Color::white() : kRed);
        steps->setText(
            wg::formatText(Global::getText("UI_Storage_Popup2"),
                           {std::int64_t{UserItemData::_boxStorageUpCnt}, std::int64_t{values.StorageMaxCnt}}));
    }
}

void UIBoxStoragePopup::OnClickExtension() {
    lobby::playSound("fx_click_02");
    // At the limit the tap ends here and the popup stays open; below it the popup closes whether
    // or not a video could start.
    if (UserItemData::_boxStorageUpCnt >= DBLoader::etcValues().StorageMaxCnt) return;
    if (AdsManager* ads = AdsManager::instance(); ads && ads->isRewardVideoAvaiable())
        ads->ShowRewardVideo([this] { RewardDone(); });
    OnClose();
}

// The popup may already be closed when the reward arrives, so this works on the shared data and
// the board's caption and touches no widget of its own.
void UIBoxStoragePopup::RewardDone() {
    ++UserItemData::_boxStorageUpCnt;
    UserItemData::SaveData();
    lobby::playSound("00_vm_sfx_item_storage_extend");
    if (UIItemBoard* board = GameSceneClass::_gUIItemBoard.get()) board->SetBoxTabCaption();
}
