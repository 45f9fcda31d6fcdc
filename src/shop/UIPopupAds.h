#pragma once
// The gold offer between matches: after every second match the lobby shows it with the gold of the current wave,
// paid when the player watches an advertisement. Closing it without watching waits for two more matches.
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

class UIPopupAds final : public wg::Component {
public:
    void describe(wg::Describe& d) override;
    void btnGetReward();
    void btnClose();
    void RewardDone();

    wg::Ref<wg::Button> getRewardButton, closeButton;
    wg::Ref<wg::Text> goldText;
    double rewardGold = 0;
    std::string _mySb;

protected:
    void awake() override;
    void onEnable() override;
};
