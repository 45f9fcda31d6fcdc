/*
 * Shows an amount of gold and pays it once the rewarded video reports back. onEnable works out the
 * offer, btnGetReward starts the video, and its callback leads to RewardDone, which pays and hides
 * the popup. Starting the video, closing the popup and being paid all set the count of played
 * matches back to 0.
 */
#include "shop/UIPopupAds.h"

#include "foundation/Util.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/wallet/CurrencyChange.h"
#include "lobby/LobbyShared.h"
#include "services/AdsManager.h"
#include "shop/RewardRules.h"

#include "engine/scene/Object.h"

namespace {

constexpr const char* kAutoBalanceKey = "_myAutoBalData";

// The offer is counted from the matches played since the last one; the count is saved with the player's
// automatic-balance record.
void resetPlayCount() {
    UserData::_myAutoBalData.playCount = 0;
    PlayerPrefEx::setClass(kAutoBalanceKey, UserData::_myAutoBalData);
}

} // namespace

void UIPopupAds::describe(wg::Describe& d) {
    d.ref("getRewardButton", getRewardButton);
    d.ref("closeButton", closeButton);
    d.ref("goldText", goldText);
}

void UIPopupAds::awake() {
    if (wg::Button* get = getRewardButton.get()) {
        // Listeners are cleared first, so that a press runs the handler once.
        get->onClick.clearListeners();
        get->onClick.add(this, [this] { btnGetReward(); });
    }
    if (wg::Button* close = closeButton.get()) {
        close->onClick.clearListeners();
        close->onClick.add(this, [this] { btnClose(); });
    }
}

void UIPopupAds::onEnable() {
    // Kept in the member so that RewardDone pays the amount worked out for this showing, even if
    // the wave changes meanwhile.
    rewardGold = shop::adsGoldOffer(UserData::_myWaveData.idx, DBLoader::reward());
    _mySb = Util::GetNumberByKMBT(rewardGold);
    lobby::setText(goldText.get(), _mySb);
    if (wg::Button* get = getRewardButton.get()) get->setInteractable(true);
}

void UIPopupAds::btnGetReward() {
    AdsManager* ads = AdsManager::instance();
    // Without a ready video the press changes nothing: the button stays usable and the match count
    // is kept.
    if (!ads || !ads->isRewardVideoAvaiable()) return;
    // Locked before the video starts, so a second press cannot ask for another one.
    if (wg::Button* get = getRewardButton.get()) get->setInteractable(false);
    // The video may end after the popup is gone; the weak reference then yields null and the
    // callback does nothing.
    ads->ShowRewardVideo([self = wg::Weak<UIPopupAds>(this)] {
        if (UIPopupAds* popup = self.get()) popup->RewardDone();
    });
    resetPlayCount();
    lobby::playSound("fx_click_02");
}

void UIPopupAds::btnClose() {
    object().setActive(false);
    lobby::playSound("fx_click_02");
    resetPlayCount();
    // Undoes the lock of btnGetReward.
    if (wg::Button* get = getRewardButton.get()) get->setInteractable(true);
}

void UIPopupAds::RewardDone() {
    currency::addGold(rewardGold);
    object().setActive(false);
    resetPlayCount();
}
