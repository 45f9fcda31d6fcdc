/*
 * Shows what the workers gathered during an absence and pays it a single time, plainly or
 * multiplied after a rewarded video. SetText has to come first: it keeps the worker counts, the
 * periods and the gold per worker, and opens the payment by clearing _paid. Both buttons end in
 * pay, which works from those kept figures, so a hire made meanwhile does not change the sum.
 */
#include "town/UITownRewardPopup.h"
#include "gamedata/tables/DBLoader.h"

#include "town/TownRules.h"

#include "foundation/MGRes.h"
#include "foundation/MGScene.h"
#include "gamedata/wallet/CurrencyChange.h"
#include "lobby/LobbyShared.h"
#include "services/AdsManager.h"

#include "engine/core/Numbers.h"

void UITownRewardPopup::describe(wg::Describe& d) {
    UIPopup::describe(d);
    d.ref("_txtGold", _txtGold);
    d.ref("_txtWood", _txtWood);
    d.ref("_txtJewel", _txtJewel);
    d.ref("_adsBtnImg", _adsBtnImg);
    d.action("OnClickNormalReward", [this] { OnClickNormalReward(); });
    d.action("OnClickAdsReward", [this] { OnClickAdsReward(); });
}

void UITownRewardPopup::onEnable() { UIPopup::onEnable(); }

void UITownRewardPopup::onDisable() {
    UIPopup::onDisable();
    _paid = true; // closed without taking: this absence is not offered again
}

void UITownRewardPopup::SetText(std::int32_t time) {
    town::WorkerCounts workers = town::workerCounts();
    goldWorkerCnt = workers.gold;
    woodWorkerCnt = workers.wood;
    jewelWorkerCnt = workers.jewels;
    town::AwayReward reward = town::awayReward(time);
    timeCnt = reward.periods;
    addGold = reward.goldPerWorker;
    lobby::setText(_txtGold.get(), wg::formatNumber(reward.gold));
    lobby::setText(_txtWood.get(), wg::formatNumber(std::int64_t{reward.wood}));
    lobby::setText(_txtJewel.get(), wg::formatNumber(std::int64_t{reward.jewels}));
    _paid = false;
}

void UITownRewardPopup::update() {
    // Asks each frame until a video is ready, then stops asking and leaves the button green.
    if (_bLoadedAds) return;
    AdsManager* ads = AdsManager::instance();
    bool ready = ads && ads->isRewardVideoAvaiable();
    if (wg::Image* face = _adsBtnImg.get())
        face->setSprite(ready ? MGRes::instance()._greenBtn : MGRes::instance()._grayBtn);
    _bLoadedAds = ready;
}

void UITownRewardPopup::OnClickNormalReward() { pay(1); }

void UITownRewardPopup::OnClickAdsReward() {
    AdsManager* ads = AdsManager::instance();
    // Asked again at the press, since the button's colour only tells that a video was ready at
    // some earlier frame.
    if (!ads || !ads->isRewardVideoAvaiable()) return;
    // The video may outlast the popup, so the callback holds it weakly and does nothing once it is
    // gone.
    wg::Weak<UITownRewardPopup> self(this);
    ads->ShowRewardVideo([self] {
        if (UITownRewardPopup* popup = self.get()) popup->RewardDone();
    });
}

void UITownRewardPopup::RewardDone() { pay(adsVal); }

// Pays the reward once, whichever button is pressed and however often.
void UITownRewardPopup::pay(std::int32_t factor) {
    if (_paid) return;
    _paid = true;
    // Gold is not multiplied by the periods here, unlike wood and jewels.
    double gold = addGold * goldWorkerCnt * factor;
    // With 3 wood workers, 4 periods and factor 2 this gives 24. A product too large for the type
    // stays at its limit instead of wrapping to a negative amount.
    std::int32_t wood = wg::saturatingMul(wg::saturatingMul(woodWorkerCnt, timeCnt), factor);
    std::int32_t jewels = wg::saturatingMul(wg::saturatingMul(jewelWorkerCnt, timeCnt), factor);
    currency::addGoldWoodJewel(gold, wood, jewels);
    lobby::playSound("effect_etc_coin");
    OnClose();
}
