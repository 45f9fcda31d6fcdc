/*
 * Publishes itself as the shared top bar, then looks up its widgets, wires its buttons and picks a
 * layout from the current scene. A match start later switches the same bar to its battle layout
 * without running awake again. The pause toggle works on the global game status and the time
 * scale, while shop, mail, stamina and ranking taps are handed to screens and popups reached
 * through GameSceneClass, which may be absent and are tested first. The away reward has its own
 * delayed check.
 */
#include "lobby/UIRootTopBar.h"

#include "battle/ui/UIEtcBuffBar.h"
#include "foundation/Environments.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGScene.h"
#include "foundation/MGSound.h"
#include "foundation/PlaySpeedChanger.h"
#include "foundation/Util.h"
#include "foundation/UtilCalls.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/player/UserTownData.h"
#include "gamedata/tables/DBLoader.h"
#include "lobby/LobbyBackKey.h"
#include "lobby/LobbyShared.h"
#include "lobby/UIRootLobby.h"
#include "services/UIPopupRank.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include "foundation/PrefabInstance.h"
#include "shop/UIEnergyPopup.h"
#include "shop/UIShopBoard.h"
#include "shop/UIStamina.h"
#include "town/UIRootTown.h"
#include "town/UIRootTownSub.h"
#include "town/UITownRewardPopup.h"

using lobby::rebind;
using lobby::setShown;

namespace {

constexpr const char* kTopBarClickSound = "fx_click_02";
// The mark of a "+" button: the whole currency pill is the touch target, the mark says that it leads somewhere.
constexpr const char* kPlusMark = "Plus";
constexpr float kMenuShown = 1, kMenuHidden = 0;
constexpr float kNormalSpeed = 1;

// A "+" button is shown with its mark and answers; hidden, the pill still shows its count but leads nowhere.
void showPlusButton(wg::Button& button, bool shown) {
    button.setEnabled(shown);
    // A button without a child of that name only has its touch switched.
    if (wg::Object* mark = button.object().find(kPlusMark)) mark->setActive(shown);
}

} // namespace

void UIRootTopBar::describe(wg::Describe& d) {
    d.ref("_hpBarObj", _hpBarObj);
    d.ref("_bossHpBarObj", _bossHpBarObj);
    d.ref("_buffBarObj", _buffBarObj);
    d.ref("_pauseBtnObj", _pauseBtnObj);
    d.ref("_pausePopupObj", _pausePopupObj);
    d.ref("_settingBtnObj", _settingBtnObj);
    d.ref("_settingPopupObj", _settingPopupObj);
    d.refs("_plusBtnList", _plusBtnList);
    d.ref("_topCenterObj", _topCenterObj);
    d.ref("_cg", _cg);
    d.ref("_topSubOption", _topSubOption);
    d.ref("_goPostAlert", _goPostAlert);
    d.ref("_txtPostCnt", _txtPostCnt);
    d.ref("_townRewardPopupObj", _townRewardPopupObj);
    d.ref("_profilePopupObj", _profilePopupObj);
    d.ref("_changeNickPopupObj", _changeNickPopupObj);
    d.ref("_rankPopupObj", _rankPopupObj);
    d.ref("_rateUsPopupObj", _rateUsPopupObj);
    // The name and the member differ here: the template's _uiStamina is the object, while the
    // member _uiStamina is the widget that awake takes from it.
    d.ref("_uiStamina", _uiStaminaObj);
    d.ref("_currencyObj", _currencyObj);
    d.action("btnClickPause", [this] { btnClickPause(); });
    d.action("btnClickSetting", [this] { btnClickSetting(); });
    d.action("OnClickOption", [this] { OnClickOption(); });
    // An action that carries no number falls back to -1, which OnClickShop reads as "open the shop
    // and leave its tab alone".
    d.action("OnClickShop", [this](const wg::ActionArg& arg) { OnClickShop(wg::actionInt(arg, -1)); });
    d.action("OnClickStamina", [this] { OnClickStamina(); });
    d.action("OnClickPost", [this] { OnClickPost(); });
    d.action("OnClickRank", [this] { OnClickRank(); });
    d.action("OnClicMyProfileBtn", [this] { OnClicMyProfileBtn(); });
    d.action("OnClickMore", [this] { OnClickMore(); });
    d.action("OnClicGoogleAchievements", [this] { OnClicGoogleAchievements(); });
    d.action("OnCliGoogleLeaderboard", [this] { OnCliGoogleLeaderboard(); });
}

UIRootTopBar::UIRootTopBar() = default;
UIRootTopBar::~UIRootTopBar() = default;

void UIRootTopBar::awake() {
    _sb.clear();
    GameSceneClass::_gTopBarUiRoot = this;
    LobbyBackKey::registerSteps();
    if (wg::Object* stamina = _uiStaminaObj.get()) _uiStamina = stamina->getComponent<UIStamina>();
    if (wg::Object* popup = _pausePopupObj.get()) {
        // The rect has to be stored before the popup is parked, because parkPausePopup returns at
        // once while _pauseTrm is empty.
        _pauseTrm = popup->rect();
        parkPausePopup(false);
    }
    bindButtons();
    applyScreenLayout();
    PlusBtnActiveCheck();
}

void UIRootTopBar::bindButtons() {
    if (wg::Object* pause = _pauseBtnObj.get())
        rebind(pause->getComponent<wg::Button>(), this, [this] { btnClickPause(); });
    if (wg::Object* setting = _settingBtnObj.get())
        rebind(setting->getComponent<wg::Button>(), this, [this] { btnClickSetting(); });
    // The "+" buttons ask for no particular shop tab, hence -1.
    for (const auto& plus : _plusBtnList) rebind(plus.get(), this, [this] { OnClickShop(-1); });
}

// Without a scene manager the screen counts as not the lobby. That branch touches only the pause
// and settings buttons: the HP bar, the buff bar and the top centre keep their state until
// initTopBarGameStart sets them.
void UIRootTopBar::applyScreenLayout() {
    bool lobby = MGScene::exists() && MGScene::instance()._curScene == eSceneName::Lobby;
    if (lobby) {
        setShown(_hpBarObj.get(), false);
        setShown(_bossHpBarObj.get(), false);
        if (UIEtcBuffBar* buffs = _buffBarObj.get()) buffs->object().setActive(false);
        setShown(_pauseBtnObj.get(), false);
        setShown(_settingBtnObj.get(), true);
        setShown(_topCenterObj.get(), true);
    } else {
        setShown(_pauseBtnObj.get(), true);
        setShown(_settingBtnObj.get(), false);
    }
}

void UIRootTopBar::PlusBtnActiveCheck() {
    // Passing either limit is enough, and both comparisons are strict: a best stage of 5 with a
    // best wave of 2 keeps the buttons hidden, while stage 6 or wave 3 alone shows them.
    bool shown =
        UserStageData::_bestStageIdx > kPlusMinBestStage || UserData::_myWaveData._myBestWaveIdx > kPlusMinBestWave;
    for (const auto& plus : _plusBtnList)
        if (wg::Button* button = plus.get()) showPlusButton(*button, shown);
}

// ---- pause ----

void UIRootTopBar::btnClickPause() {
    lobby::playSound(kTopBarClickSound);
    setGameStatus();
}

void UIRootTopBar::setGameStatus() {
    if (Global::_gameStat == eGameStatus::Playing) {
        Global::_gameStat = eGameStatus::Paused;
        wg::Time::setTimeScale(0);
        setShown(_pausePopupObj.get(), true);
        parkPausePopup(true);
        return;
    }
    Global::_gameStat = eGameStatus::Playing;
    // A speed stack that was never filled would resume into a standing game; normal speed is the sound choice.
    float speed = PlaySpeedChanger::lastSpeed();
    // For example, a last speed of 2 resumes at 2, and a last speed of 0 resumes at 1.
    PlaySpeedChanger::Set(speed > 0 ? speed : kNormalSpeed);
    parkPausePopup(false);
    setShown(_pausePopupObj.get(), false);
}

void UIRootTopBar::parkPausePopup(bool onScreen) {
    wg::RectTransform* rect = _pauseTrm.get();
    if (!rect) return;
    // Both offsets get the same vector, so the popup is moved without being resized. Zero puts it
    // back in place, and half a screen on both axes takes it out of view.
    wg::Vec2 offset = onScreen ? wg::Vec2{0, 0} : Environments::_screenHalf;
    rect->setOffsets(offset, offset);
}

// ---- layouts, settings and the popups of the bar ----

void UIRootTopBar::btnClickSetting() {
    lobby::playSound(kTopBarClickSound);
    OnClickOption();
}

void UIRootTopBar::OnClickOption() { setShown(_settingPopupObj.get(), true); }

// Sets the parts itself instead of calling applyScreenLayout, whose battle branch covers fewer of
// them. PlusBtnActiveCheck looks only at the player's progress and not at the layout, so calling
// it after this would bring the "+" buttons back in the match.
void UIRootTopBar::initTopBarGameStart() {
    setShown(_hpBarObj.get(), true);
    if (UIEtcBuffBar* buffs = _buffBarObj.get()) buffs->object().setActive(true);
    setShown(_pauseBtnObj.get(), true);
    setShown(_settingBtnObj.get(), false);
    setShown(_topCenterObj.get(), false);
    // The battle screen has no shop to lead to: the currency pills only count there.
    for (const auto& plus : _plusBtnList)
        if (wg::Button* button = plus.get()) showPlusButton(*button, false);
    // The scale is set, not multiplied, so a second call does not shrink the currencies further.
    if (wg::Object* currency = _currencyObj.get())
        currency->setLocalScale({kBattleCurrencyScale, kBattleCurrencyScale});
    if (UIRootTownSub* townBar = GameSceneClass::_gTownSubUi.get()) townBar->object().setActive(false);
}

void UIRootTopBar::OnClickShop([[maybe_unused]] std::int32_t idx) {
    // While the town's notice layout is up, the tap is dropped before anything changes.
    if (UIRootTown* town = GameSceneClass::_gTownUiRoot.get())
        if (town->_goNotiLayout && town->_goNotiLayout->activeSelf()) return;
    // This comes before the lobby is looked up, so the town bar's changeTown runs even if no lobby
    // is there to open the shop.
    if (MGScene::exists() && MGScene::instance()._townCheck)
        if (UIRootTownSub* townBar = GameSceneClass::_gTownSubUi.get()) townBar->changeTown();
    UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get();
    if (!lobby) return;
    if (wg::Toggle* shop = lobby->tglShop.get()) shop->setIsOn(true);
    if (lobby->bMainFrameHide) lobby->tglShopFunc(true);
    // With -1 the shop keeps its current tab. The size test guards the index into the board list,
    // and the cast yields null, and so no tab change, if the board in that place is of another
    // type.
    if (idx != -1 && lobby->_lobbyBoards.size() > static_cast<size_t>(UIRootLobby::eLobbyBoard::ShopBoard))
        if (auto* board = dynamic_cast<UIShopBoard*>(
                lobby->_lobbyBoards[static_cast<size_t>(UIRootLobby::eLobbyBoard::ShopBoard)]))
            board->ResetTab(idx);
}

void UIRootTopBar::OnClickStamina() {
    // A registered popup is reused, and a new one is made on the root canvas only when there is
    // none. If that fails too, the tap does nothing.
    UIEnergyPopup* popup = GameSceneClass::_gUIEnergyPopup.get();
    if (!popup)
        if (wg::Object* made = instantiateOnRootCanvas(ePrefabs::UIEnergyPopup))
            popup = made->getComponent<UIEnergyPopup>();
    if (popup) popup->Init();
}

// The lobby owns the mail, so without a lobby the tap has no effect.
void UIRootTopBar::OnClickPost() {
    if (UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get()) lobby->btnClickPost();
}

// The ranking is one shared popup, made with the first lobby: the bar opens it unless its template names another.
void UIRootTopBar::OnClickRank() {
    if (_rankPopupObj)
        setShown(_rankPopupObj.get(), true);
    else if (UIPopupRank* rank = GameSceneClass::_gUIRankPopup.get())
        rank->Init();
}
void UIRootTopBar::OnClicMyProfileBtn() { setShown(_profilePopupObj.get(), true); }

// ---- the "more" menu ----

void UIRootTopBar::OnClickMore() {
    object().setAsLastSibling();
    // The exact comparisons below count on a fade ending on precisely 0 or 1. A menu left at any
    // other alpha would no longer answer to this button, though OffMoreBtn would still close it.
    if (wg::CanvasGroup* menu = _cg.get()) {
        // While a fade runs the alpha lies strictly between the two ends, and a tap changes nothing.
        if (menu->alpha() == kMenuHidden)
            fadeMore(kMenuShown, true);
        else if (menu->alpha() == kMenuShown)
            fadeMore(kMenuHidden, false);
    }
    wg::log().debug("top bar: the more menu tapped");
}

// Unlike the toggle, this does not look at the current alpha, so it also sends a menu that is
// still fading in back to hidden.
void UIRootTopBar::OffMoreBtn() {
    object().setAsLastSibling();
    fadeMore(kMenuHidden, false);
}

// Touch is switched at once and not when the fade ends: a closing menu stops taking taps while it
// is still visible, and an opening one takes them from the start.
void UIRootTopBar::fadeMore(float alpha, bool interactable) {
    wg::CanvasGroup* menu = _cg.get();
    if (!menu) return;
    wg::Tween::fade(*menu, alpha, kMoreFadeSeconds);
    menu->setInteractable(interactable);
    // A hidden menu must not catch the taps meant for what lies under it.
    menu->setBlocksRaycasts(interactable);
}

// ---- away reward ----

void UIRootTopBar::TownRewardCheck() {
    // On the shared scheduler, so that it runs also while the bar is hidden; the bar may be gone by then.
    wg::Weak<UIRootTopBar> self(this);
    // The callback holds a weak reference, so it neither keeps the bar alive nor touches a
    // destroyed one. If the bar is gone, the leaving time is still cleared, and that absence
    // brings no popup later.
    Util::CallFuncAfterTime(kTownRewardDelaySeconds, [self] {
        if (UIRootTopBar* bar = self.get())
            bar->runTownRewardCheck();
        else
            UserTownData::SetOutTime(0);
    });
}

void UIRootTopBar::runTownRewardCheck() {
    // One upgrade among the three kinds of worker is enough for the reward to be considered.
    std::int32_t workers = UserTownData::GetWorkerUpgradeCnt(eWorkerType::JewelWorker) +
                           UserTownData::GetWorkerUpgradeCnt(eWorkerType::GoldWorker) +
                           UserTownData::GetWorkerUpgradeCnt(eWorkerType::WoodWorker);
    std::int32_t left = UserTownData::_outUnixTime;
    // A leaving time of 0 means that no absence is recorded. With a WorkerTime of 600, leaving at
    // 1000 and returning at 1700 gives 700, which opens the popup with 700 as its time; returning
    // at 1500 gives 500 and opens nothing.
    if (left != 0 && workers != 0 && Util::GetUnixTime() - left >= DBLoader::extraValue().WorkerTime) {
        setShown(_townRewardPopupObj.get(), true);
        if (wg::Object* popup = _townRewardPopupObj.get())
            if (auto* reward = popup->getComponent<UITownRewardPopup>()) reward->SetText(Util::GetUnixTime() - left);
    }
    // Cleared whether or not the popup came up, so a short absence is not added to the next one,
    // and a second check finds nothing to reward.
    UserTownData::SetOutTime(0);
}

void UIRootTopBar::showLobbyOnly(bool shown) {
    for (wg::Object* part : {_topSubOption.get(), _uiStaminaObj.get()})
        if (part) part->setActive(shown);
}
