#pragma once
// Two small reward popups. The ship's supply: the timed free reward's wood and jewels, taken as they are or
// doubled after an advertisement. The general reward display: a title, a line and the gold, wood and jewels that
// a caller reports; it stays across scene loads.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "services/TimedRewards.h"

#include <cstdint>
#include <string>

class UIShowShipReward final : public wg::Component {
public:
    static constexpr std::int32_t kAdsMultiplier = 2;

    void describe(wg::Describe& d) override;
    void OnClickShipNormal();
    void OnClickShipAds();
    void RewardDone();

    wg::Ref<wg::Object> _myPopupObj, _myTopUiObj;
    wg::Ref<wg::Text> _txtAmount;
    TimedRewards::Reward myReward;
    std::int32_t adsVal = kAdsMultiplier;
    std::string _mySb;

protected:
    void onEnable() override;

private:
    void close();
};

class UIRewardPopup final : public wg::Component {
public:
    void describe(wg::Describe& d) override;
    void Init(double gold, double wood, double jewel, const std::string& title, const std::string& desc);

    wg::Ref<wg::Text> _txtTitle, _txtDesc, _txtGold, _txtWood, _txtJewel;

protected:
    void awake() override;
};
