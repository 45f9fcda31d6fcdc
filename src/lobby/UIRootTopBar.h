#pragma once
// The strip along the top of the screen that the lobby and the match share: the "+" buttons beside the wallet,
// settings, the pause button and its popup, the castle and boss HP bars, the buff bar, the fading "more" menu with
// mail, ranking and profile, and the stamina timer. Made anew at every lobby visit; a match start switches it to
// its battle layout.
#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"

#include <cstdint>
#include <string>

namespace wg {
class Button;
class CanvasGroup;
class Object;
class RectTransform;
class Text;
} // namespace wg

class UIEtcBuffBar;
class UIStamina;

class UIRootTopBar final : public wg::Component {
public:
    static constexpr float kMoreFadeSeconds = 0.35f;
    static constexpr float kTownRewardDelaySeconds = 1.0f;
    // The "+" buttons appear once the player has gone past these.
    static constexpr std::int32_t kPlusMinBestStage = 5;
    static constexpr std::int32_t kPlusMinBestWave = 2;
    // The currencies shrink in a match to leave the top's middle to the castle's HP.
    static constexpr float kBattleCurrencyScale = 0.8f;

    // Out of line, so that the includers need not know the widgets that the references name.
    UIRootTopBar();
    ~UIRootTopBar() override;
    void describe(wg::Describe& d) override;

    void btnClickPause();
    // The lobby-only entries (the enhance stones) and the stamina timer: shown in the lobby, hidden in a match.
    void showLobbyOnly(bool shown);
    // The pause toggle: Playing becomes Paused (time stands still, the pause popup on screen); any other status
    // becomes Playing with the play speed chosen before the pause.
    void setGameStatus();
    void btnClickSetting();
    void OnClickOption();
    void initTopBarGameStart();
    void PlusBtnActiveCheck();
    void OnClickShop(std::int32_t idx);
    void OnClickStamina();
    void OnClickPost();
    void OnClickRank();
    void OnClicMyProfileBtn();
    void OnClickMore();
    void OffMoreBtn();
    void TownRewardCheck();
    void OnClicGoogleAchievements() {}
    void OnCliGoogleLeaderboard() {}

    wg::Ref<wg::Object> _hpBarObj;
    wg::Ref<wg::Object> _bossHpBarObj;
    wg::Ref<UIEtcBuffBar> _buffBarObj;
    wg::Ref<wg::Object> _pauseBtnObj;
    wg::Ref<wg::Object> _pausePopupObj;
    wg::Weak<wg::RectTransform> _pauseTrm;
    wg::Ref<wg::Object> _settingBtnObj;
    wg::Ref<wg::Object> _settingPopupObj;
    wg::RefList<wg::Button> _plusBtnList;
    wg::Ref<wg::Object> _topCenterObj;
    wg::Ref<wg::CanvasGroup> _cg;
    wg::Ref<wg::Object> _topSubOption;
    wg::Ref<wg::Object> _goPostAlert;
    wg::Ref<wg::Text> _txtPostCnt;
    wg::Ref<wg::Object> _townRewardPopupObj;
    wg::Ref<wg::Object> _profilePopupObj;
    wg::Ref<wg::Object> _changeNickPopupObj;
    wg::Ref<wg::Object> _rankPopupObj;
    // The rate-us popup: the bar holds it, and no step of the game shows it yet.
    wg::Ref<wg::Object> _rateUsPopupObj;
    // The stamina widget: the template names its object, and the bar takes the widget from it.
    wg::Ref<wg::Object> _uiStaminaObj;
    wg::Weak<UIStamina> _uiStamina;
    std::string _sb;
    // The currency bar, which the match's layout shrinks.
    wg::Ref<wg::Object> _currencyObj;

protected:
    void awake() override;

private:
    void parkPausePopup(bool onScreen);
    void bindButtons();
    void applyScreenLayout();
    void runTownRewardCheck();
    void fadeMore(float alpha, bool interactable);
};
