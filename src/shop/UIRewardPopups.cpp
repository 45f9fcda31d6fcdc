/*
 * Shows and pays the ship's timed supply, and displays reward amounts that a caller passes in.
 * UIShowShipReward reads the reward when it is enabled and pays from that copy, at once or after
 * an advertisement. UIRewardPopup pays nothing: it publishes itself in awake, and Init fills it
 * and raises it above its siblings.
 */
#include "shop/UIRewardPopups.h"

#include "foundation/GameSceneClass.h"
#include "foundation/Util.h"
#include "lobby/LobbyShared.h"
#include "services/AdsManager.h"
#include "shop/RewardRules.h"

#include "engine/core/Numbers.h"

void UIShowShipReward::describe(wg::Describe& d) {
    d.ref("_myPopupObj", _myPopupObj);
    d.ref("_myTopUiObj", _myTopUiObj);
    d.ref("_txtAmount", _txtAmount);
    d.field("adsVal", adsVal);
    d.action("OnClickShipNormal", [this] { OnClickShipNormal(); });
    d.action("OnClickShipAds", [this] { OnClickShipAds(); });
}

void UIShowShipReward::onEnable() {
    // Without TimedRewards the reward read before stays in myReward and is shown again.
    if (TimedRewards::exists()) myReward = TimedRewards::instance().reward(0);
    _mySb = wg::formatNumber(std::int64_t{myReward.reward});
    lobby::setText(_txtAmount.get(), _mySb);
}

void UIShowShipReward::close() {
    // First among its siblings, the top bar is drawn behind them.
    if (wg::Object* top = _myTopUiObj.get()) top->setAsFirstSibling();
    // Without a popup of its own the supply closes itself.
    lobby::setShown(_myPopupObj ? _myPopupObj.get() : &object(), false);
}

void UIShowShipReward::OnClickShipNormal() {
    shop::payShipSupply(myReward.reward, 1);
    close();
}

// Shown or not, the popup closes; only a shown advertisement pays, and then the multiplied supply.
void UIShowShipReward::OnClickShipAds() {
    AdsManager* ads = AdsManager::instance();
    // The popup closes without waiting for the advertisement, and the weak handle drops the
    // pay-out if the component is gone by its end.
    if (ads && ads->isRewardVideoAvaiable())
        ads->ShowRewardVideo([self = wg::Weak<UIShowShipReward>(this)] {
            if (UIShowShipReward* ship = self.get()) ship->RewardDone();
        });
    close();
}

// adsVal is a template field with a default of 2: a supply of 50 is then paid as 50 with
// multiplier 2.
void UIShowShipReward::RewardDone() { shop::payShipSupply(myReward.reward, adsVal); }

void UIRewardPopup::describe(wg::Describe& d) {
    d.ref("_txtTitle", _txtTitle);
    d.ref("_txtDesc", _txtDesc);
    d.ref("_txtGold", _txtGold);
    d.ref("_txtWood", _txtWood);
    d.ref("_txtJewel", _txtJewel);
    d.action("OnClickClose", [this] { object().setActive(false); });
}

void UIRewardPopup::awake() { GameSceneClass::_gUIRewardPopup = this; }

void UIRewardPopup::Init(double gold, double wood, double jewel, const std::string& title, const std::string& desc) {
    object().setActive(true);
    object().setAsLastSibling();
    lobby::setText(_txtGold.get(), Util::GetThousandCommaText(gold));
    lobby::setText(_txtWood.get(), Util::GetThousandCommaText(wood));
    lobby::setText(_txtJewel.get(), Util::GetThousandCommaText(jewel));
    lobby::setText(_txtTitle.get(), title);
    lobby::setText(_txtDesc.get(), desc);
}
