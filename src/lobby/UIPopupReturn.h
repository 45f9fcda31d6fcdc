#pragma once
// The return popup of the lobby: it shows the current wave and the enhance stones that a return pays, and offers
// a normal return and a doubled one that the player earns by watching advertisements. A return resets the wave
// progress (see `ReturnRules.h`), darkens the screen and builds the lobby again through the loading screen.
#include "foundation/UIPopup.h"

#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <functional>

class UIPopupReturn final : public UIPopup {
public:
    // The fade waits this long between its steps, on top of the frame.
    static constexpr float kFadeStepSeconds = 0.025f;

    void describe(wg::Describe& d) override;

    void btnReturn();
    void btnAdsReturn();
    // The rewarded video's reward: the doubled return.
    void rewardDone();
    void processReturn();
    wg::Routine FadeOut();
    // Whether a return was started from this popup; it is paid once, whatever is pressed afterwards.
    bool returnStarted() const { return _returnStarted; }

    wg::Ref<wg::Text> _waveText, _returnRewardText, _txtDesc, _adsReturnCntText;
    wg::Ref<wg::Button> _returnBtn, _adsReturnBtn;
    bool _bNormalReturn = true;

protected:
    void awake() override;
    void onEnable() override;

private:
    void lockOpen();
    void replaceClick(wg::Button* button, std::function<void()> fn);

    bool _returnStarted = false;
};
