#pragma once
// The away reward: when the player comes back, what the workers gathered while the game was away (within a cap)
// is shown and paid once, or twice over after a rewarded advertisement.
#include "foundation/UIPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UITownRewardPopup final : public UIPopup {
public:
    static constexpr std::int32_t kAdsFactor = 2;

    void describe(wg::Describe& d) override;
    void SetText(std::int32_t time);
    void OnClickNormalReward();
    void OnClickAdsReward();
    void RewardDone();

    wg::Ref<wg::Text> _txtGold, _txtWood, _txtJewel;
    wg::Ref<wg::Image> _adsBtnImg;
    std::int32_t goldWorkerCnt = 0, woodWorkerCnt = 0, jewelWorkerCnt = 0;
    std::int32_t timeCnt = 0;
    double addGold = 0;
    std::int32_t adsVal = kAdsFactor;
    bool _bLoadedAds = false;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void pay(std::int32_t factor);
    bool _paid = true; // nothing to pay until SetText
};
