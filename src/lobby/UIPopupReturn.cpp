/*
 * Turns a press in the return popup into one paid return, followed by a fade into the lobby's
 * rebuild. The normal button and the video's reward meet in processReturn, which locks the popup,
 * pays and starts FadeOut. _bNormalReturn carries whether the stones are multiplied, and
 * _returnStarted lets only the first call through. The ad button asks returns::pressAdsButton for
 * its step, and a return follows only from a rewarded video.
 */
#include "lobby/UIPopupReturn.h"

#include "foundation/Global.h"
#include "foundation/MGScene.h"
#include "gamedata/player/UserData.h"
#include "lobby/LobbyShared.h"
#include "lobby/ReturnRules.h"
#include "lobby/UIRootLoading.h"
#include "services/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {
constexpr std::int32_t kLoadingAfterReturn = 1;
constexpr const char* kShownDesc = "1";
} // namespace

// The popup's buttons do only what it binds, whatever the template adds.
void UIPopupReturn::replaceClick(wg::Button* button, std::function<void()> fn) {
    if (!button) return;
    button->onClick.clearListeners();
    button->onClick.add(this, std::move(fn));
}

void UIPopupReturn::describe(wg::Describe& d) {
    UIPopup::describe(d);
    d.ref("_waveText", _waveText);
    d.ref("_returnRewardText", _returnRewardText);
    d.ref("_txtDesc", _txtDesc);
    d.ref("_adsReturnCntText", _adsReturnCntText);
    d.ref("_returnBtn", _returnBtn);
    d.ref("_adsReturnBtn", _adsReturnBtn);
    d.action("btnReturn", [this] { btnReturn(); });
    d.action("btnAdsReturn", [this] { btnAdsReturn(); });
}

void UIPopupReturn::awake() {
    UIPopup::awake();
    replaceClick(_returnBtn.get(), [this] { btnReturn(); });
    replaceClick(_adsReturnBtn.get(), [this] { btnAdsReturn(); });
}

void UIPopupReturn::onEnable() {
    UIPopup::onEnable();
    lobby::setText(_waveText.get(), std::to_string(UserData::_myWaveData.idx));
    lobby::setText(_txtDesc.get(), kShownDesc);
    lobby::setText(_returnRewardText.get(), std::to_string(returns::shownStones(returns::currentStones())));
    lobby::setText(_adsReturnCntText.get(), std::to_string(UserData::_AdsReturnCnt));
}

// Sets the flag back to true because an earlier press for a rewarded video leaves it false, and
// the plain return would then be multiplied.
void UIPopupReturn::btnReturn() {
    _bNormalReturn = true;
    processReturn();
}

void UIPopupReturn::btnAdsReturn() {
    if (_returnStarted) return;
    AdsManager* ads = AdsManager::instance();
    switch (returns::pressAdsButton()) {
    case returns::eAdsStep::Interstitial:
        if (ads && ads->isInterstalAdsReady()) ads->ShowInterstitialAds();
        break;
    case returns::eAdsStep::RewardedVideo:
        _bNormalReturn = false;
        // The callback holds only a weak reference: the popup may be gone before the video pays
        // out, and the reward is then dropped.
        if (ads && ads->isRewardVideoAvaiable())
            ads->ShowRewardVideo([self = wg::Weak<UIPopupReturn>(this)] {
                if (UIPopupReturn* popup = self.get()) popup->rewardDone();
            });
        break;
    case returns::eAdsStep::Nothing:
        return;
    }
    lobby::setText(_adsReturnCntText.get(), std::to_string(UserData::_AdsReturnCnt));
}

// A reward that arrives after a started return changes only the flag: the stones were worked out
// before, and processReturn leaves at once.
void UIPopupReturn::rewardDone() {
    _bNormalReturn = false;
    processReturn();
}

// Paid once: the fade takes a moment, and neither button nor a late reward may pay a second time meanwhile.
void UIPopupReturn::processReturn() {
    if (_returnStarted) return;
    _returnStarted = true;
    lockOpen();
    // Worked out before applyReturn, which resets the progress that the amount and the logged wave
    // come from.
    double stones = returns::currentStones() * (_bNormalReturn ? 1 : returns::ADS_DOUBLE_VAL);
    wg::log().info("return: wave {} for {} stones{}", UserData::_myWaveData.idx, stones,
                   _bNormalReturn ? "" : ", doubled");
    returns::applyReturn(stones);
    UIRootLoading::_gLoadingType = kLoadingAfterReturn;
    startRoutine(FadeOut(), "FadeOut");
}

// The fade ends in the lobby's rebuild; a popup closed halfway would end it early and leave the screen dark.
void UIPopupReturn::lockOpen() {
    _backKey = false;
    _outSideClose = false;
    for (wg::Button* button : {_returnBtn.get(), _adsReturnBtn.get(), _btnClose.get()})
        if (button) button->setInteractable(false);
}

// Real time: the fade belongs to the interface, and a time scale left at 0 must not hold the return forever.
wg::Routine UIPopupReturn::FadeOut() {
    wg::Image* panel = Global::_blackPannel.get();
    if (panel) panel->object().setAsLastSibling();
    float alpha = 0;
    // The pass that finds alpha at 1 still draws once more. With frames of 0.25 s the steps are
    // 0.25, 0.5, 0.75, 1 and 1 again. The panel is fetched anew after each wait, as it may have
    // gone meanwhile.
    for (bool last = false; !last;) {
        last = alpha >= 1;
        if (!last) alpha += wg::Time::unscaledDelta();
        co_await wg::realSeconds(kFadeStepSeconds);
        if (wg::Image* black = Global::_blackPannel.get()) black->setAlpha(std::clamp(alpha, 0.0f, 1.0f));
        co_await wg::nextFrame();
    }
    // Cleared right before the scene change, with no wait between, so that the black does not stay
    // over what comes next.
    if (wg::Image* black = Global::_blackPannel.get()) black->setAlpha(0);
    MGScene::Instance().changeSceneWithLoading(eSceneName::Lobby);
}
