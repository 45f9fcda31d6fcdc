// The lobby screen's life (creation, each showing, the first frame, hiding), its tabs and the main frame's slide.
#include "lobby/UIRootLobby.h"

#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGScene.h"
#include "foundation/UIBoard.h"
#include "foundation/UIRoot.h"
#include "foundation/UtilCalls.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/tables/EconomyRecords.h"
#include "lobby/LobbyBackKey.h"
#include "lobby/LobbyShared.h"
#include "lobby/UIRootTopBar.h"
#include "lobby/WaveCheck.h"
#include "services/MGNetwork.h"
#include "services/TimedRewards.h"

#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include "collection/UIBtnConHeroView.h"
#include "collection/UILobbyMinionCell.h"
#include "collection/UIShowHeroBtn.h"
#include "collection/items/UIItemBoard.h"
#include "collection/towers/UIBtnConTowerView.h"

using lobby::setShown;

namespace {

constexpr const char* kClickSound = "fx_click_02";
constexpr wg::Color kClearBlack{0, 0, 0, 0};

// Fetched at each use and allowed to be null, so callers test it before they reach into the bar.
UIRootTopBar* topBar() { return GameSceneClass::_gTopBarUiRoot.get(); }

void closeMoreMenu() {
    if (UIRootTopBar* bar = topBar()) bar->OffMoreBtn();
}

} // namespace

UIRootLobby::UIRootLobby() = default;
UIRootLobby::~UIRootLobby() = default;

// ---- the names of the buttons ----

namespace {
// The position is the enum value, so the order must follow eLobbyButtons: "Return" stands at 13,
// as Return does there. A name left out would shift those after it and leave a null at the end,
// which buttonFromName would then compare with a string.
constexpr std::array<const char*, UIRootLobby::kLobbyButtonCount> kButtonNames = {
    "Battle",    "UpgradeGate", "UpgradeBowman", "TowerPickClose", "PickTop1", "PickBottom1",
    "PickTop2",  "PickBottom2", "PickTop3",      "PickBottom3",    "PickGate", "TowerBuild",
    "TowerSort", "Return",      "GateEnhance",   "TowerRemove"};
} // namespace

const char* UIRootLobby::buttonName(eLobbyButtons value) {
    // The cast turns a negative value into a huge index, so this one comparison turns away values
    // below and above the table.
    auto i = static_cast<std::size_t>(value);
    return i < kButtonNames.size() ? kButtonNames[i] : "";
}

// Gives a plain integer rather than the enum, so that -1 can stand for an unknown name; callers
// have to test for it before casting. The match is exact, including upper and lower case.
std::int32_t UIRootLobby::buttonFromName(const std::string& name) {
    for (std::size_t i = 0; i < kButtonNames.size(); ++i)
        if (name == kButtonNames[i]) return static_cast<std::int32_t>(i);
    return -1;
}

// The list comes from the template and may be shorter than the enum or have empty entries; both
// give null, so callers test the result.
wg::Button* UIRootLobby::button(eLobbyButtons value) const {
    auto i = static_cast<std::size_t>(value);
    return i < _myButtons.size() ? _myButtons[i] : nullptr;
}

void UIRootLobby::describe(wg::Describe& d) {
    d.field("enhanceNeedNum", enhanceNeedNum);
    d.refs("_myButtons", _myButtons);
    d.refs("_lobbyBoards", _lobbyBoards);
    d.refs("_minionCellList", _minionCellList);
    d.ref("mainFrameObj", mainFrameObj);
    d.ref("tabBtnBaseObj", tabBtnBaseObj);
    d.ref("tabBtnHeroObj", tabBtnHeroObj);
    d.ref("tabBtnTowerObj", tabBtnTowerObj);
    d.ref("tabBtnShopObj", tabBtnShopObj);
    d.ref("tabBtnItemObj", tabBtnItemObj);
    d.ref("_tabLockHeroObj", _tabLockHeroObj);
    d.ref("_tabLockTowerObj", _tabLockTowerObj);
    d.ref("_tabLockShopObj", _tabLockShopObj);
    d.ref("_tabLockItemObj", _tabLockItemObj);
    d.ref("_txtLockTower", _txtLockTower);
    d.ref("_txtLockShop", _txtLockShop);
    d.ref("_txtLockItem", _txtLockItem);
    d.ref("popupCloseScreenObj", popupCloseScreenObj);
    d.ref("subPopupObj", subPopupObj);
    d.ref("subPopupShadowObj", subPopupShadowObj);
    d.ref("heroDetailPopupObj", heroDetailPopupObj);
    d.ref("towerDetailPopupObj", towerDetailPopupObj);
    d.ref("skinShopObj", skinShopObj);
    d.ref("_gridHeroObj", _gridHeroObj);
    d.ref("_gridTowerObj", _gridTowerObj);
    d.refs("heroFaceImgObjs", heroFaceImgObjs);
    d.ref("_clickBtnGroup1", _clickBtnGroup1);
    d.ref("_pickTowerImg", _pickTowerImg);
    d.ref("_upgradeGateText", _upgradeGateText);
    d.ref("_gateLevelText", _gateLevelText);
    d.ref("_gateHpText", _gateHpText);
    d.ref("_baseEnhanceLvText", _baseEnhanceLvText);
    d.ref("_baseEnhanceNeedNumText", _baseEnhanceNeedNumText);
    d.ref("notifyPopupObj", notifyPopupObj);
    d.ref("heroGetPopupObj", heroGetPopupObj);
    d.ref("firstRewardPopupObj", firstRewardPopupObj);
    d.ref("towerEquipShadowObj", towerEquipShadowObj);
    d.ref("_towerBuildPopupObj", _towerBuildPopupObj);
    d.ref("_adsPopupObj", _adsPopupObj);
    d.ref("_returnPopupObj", _returnPopupObj);
    d.ref("_towerRemovePopupObj", _towerRemovePopupObj);
    d.ref("_shopPopupObj", _shopPopupObj);
    d.ref("_purchasedPopupObj", _purchasedPopupObj);
    d.ref("_nickEditPopupObj", _nickEditPopupObj);
    d.ref("_goSaleIcon", _goSaleIcon);
    d.ref("_goNewItemIcon", _goNewItemIcon);
    d.ref("_goNewTalIcon", _goNewTalIcon);
    d.ref("_goTabTalNew", _goTabTalNew);
    d.ref("_goNewTowerBuild1", _goNewTowerBuild1);
    d.ref("_goNewTowerBuild2", _goNewTowerBuild2);
    d.ref("_goReturnLock", _goReturnLock);
    d.ref("_returnLockBtn", _returnLockBtn);
    d.ref("_goReturnParicle", _goReturnParicle);
    d.ref("_txtNowWave", _txtNowWave);
    d.ref("_txtReturnWave", _txtReturnWave);
    d.ref("_txtIfWave", _txtIfWave);
    d.ref("_txtChamplock", _txtChamplock);
    d.ref("_btnIfLock", _btnIfLock);
    d.ref("_btnIfNew", _btnIfNew);
    d.ref("_btnChampLock", _btnChampLock);
    d.ref("_btnChampNew", _btnChampNew);
    d.ref("_tabContent", _tabContent);
    d.ref("_waveTestObj", _waveTestObj);
    d.ref("_testCntInput", _testCntInput);
    d.action("btnClickGold", [this] { btnClickGold(); });
    d.action("btnClickRes", [this] { btnClickRes(); });
    d.action("btnClickStone", [this] { btnClickStone(); });
    d.action("btnClickKey", [this] { btnClickKey(); });
    d.action("btnClickStamina", [this] { btnClickStamina(); });
    d.action("DeleteSaveData", [this] { DeleteSaveData(); });
    d.action("PlayClickSound", [this] { PlayClickSound(); });
    d.action("ShowComingSoon", [this] { ShowComingSoon(); });
    d.action("ShowCastleLvUp", [this] { ShowCastleLvUp(); });
    d.action("btnClickPost", [this] { btnClickPost(); });
    d.action("OnClickIfStart", [this] { OnClickIfStart(); });
    d.action("OnClickBoss", [this] { OnClickBoss(); });
    d.action("btnClickMaintabClose", [this] { btnClickMaintabClose(); });
    d.action("btnClickSubPopupShadow", [this] { btnClickSubPopupShadow(); });
    d.action("moveMainFrameUi", [this](const wg::ActionArg& arg) { moveMainFrameUi(wg::actionInt(arg, kTabBase)); });
    // The toggle actions take any number but 0 as on. Unlike the listeners made in bindTabs, they
    // do not look at whether the tab is still lit.
    d.action("tglBaseFunc", [this](const wg::ActionArg& arg) { tglBaseFunc(wg::actionInt(arg) != 0); });
    d.action("tglHeroFunc", [this](const wg::ActionArg& arg) { tglHeroFunc(wg::actionInt(arg) != 0); });
    d.action("tglTowerFunc", [this](const wg::ActionArg& arg) { tglTowerFunc(wg::actionInt(arg) != 0); });
    d.action("tglShopFunc", [this](const wg::ActionArg& arg) { tglShopFunc(wg::actionInt(arg) != 0); });
    d.action("tglItemFunc", [this](const wg::ActionArg& arg) { tglItemFunc(wg::actionInt(arg) != 0); });
}

// ---- creation ----

void UIRootLobby::awake() {
    // A handheld draws the lobby at 60 frames a second; the desktop keeps the display's rate. Each visit is one
    // plain line of the log, which the window checks wait on.
    wg::log().info("lobby: a visit at wave {}", UserData::_myWaveData.idx);
    _sb.clear();
    // Published before the calls below, so that whatever they run finds this lobby there and not
    // the one of an earlier visit.
    GameSceneClass::_gLobbyUiRoot = this;
    // The game server's popups are made once, with the first lobby, and kept.
    if (MGNetwork* network = GameSceneClass::_gNetworkManager.get()) network->CreatePopup();
    LobbyBackKey::registerSteps();
    bindCloseCatchers();
    if (wg::Object* frame = mainFrameObj.get()) {
        mainFrmTrm = frame->rect();
        _frameSiblingIndex = frame->siblingIndex();
        // The position and the hide flag hold only until onEnable, which puts the frame in at
        // kFrameInX and clears the flag. beforeTabId stays, so the first tap on the base tab
        // counts as a tap on the current tab and slides the frame out.
        frame->setLocalPosition(wg::Vec3{MAINFRM_INIT_POS, 0, 0});
        beforeTabId = kTabBase;
        bMainFrameHide = true;
    }
    bindTabs();
    bindButtons();
    if (wg::Object* grid = _gridHeroObj.get()) heroConViewObj = grid->getComponent<UIBtnConHeroView>();
    if (wg::Object* grid = _gridTowerObj.get()) towerConViewObj = grid->getComponent<UIBtnConTowerView>();
    writeWaveTexts();
    checkTowerSlots();
    refreshUpgradePrice();
    InitLobbyData();
    // Only 0 hides the sale icon; with any other value it keeps the state it already has.
    if (DBLoader::extraValue().ShopActive == 0) setShown(_goSaleIcon.get(), false);
}

// Two click areas with different reach: the screen behind the main frame moves the frame itself,
// while the shade of the sub popup closes only the detail popups and leaves the frame where it is.
void UIRootLobby::bindCloseCatchers() {
    if (wg::Object* catcher = popupCloseScreenObj.get())
        lobby::rebind(catcher->getComponent<wg::Button>(), this, [this] { btnClickMaintabClose(); });
    if (wg::Object* shade = subPopupShadowObj.get())
        lobby::rebind(shade->getComponent<wg::Button>(), this, [this] { btnClickSubPopupShadow(); });
}

void UIRootLobby::bindTabs() {
    // Keeps the tab's toggle in `into`, where heroTabTglOn and towerTabTglOn look for it, and
    // binds its listener. A tab that the template lacks is skipped and its weak reference stays
    // empty, so users of these references test for null.
    auto take = [this](wg::Ref<wg::Object>& tab, wg::Weak<wg::Toggle>& into, const std::function<void(bool)>& fn) {
        if (!tab) return;
        into = tab->getComponent<wg::Toggle>();
        wg::Toggle* toggle = into.get();
        // A tap on the lit tab arrives as "off" while the tab stays lit (see UILobbyTab): it counts as a choice.
        lobby::rebind(toggle, this, [toggle, fn](bool on) { fn(on || (toggle && toggle->isOn())); });
    };
    // For example, a tap on the lit base tab arrives as false, isOn() makes it true, and
    // moveMainFrameUi gets the id it already remembers, which slides the frame out or back in.
    take(tabBtnBaseObj, tglBase, [this](bool on) { tglBaseFunc(on); });
    take(tabBtnHeroObj, tglHero, [this](bool on) { tglHeroFunc(on); });
    take(tabBtnTowerObj, tglTower, [this](bool on) { tglTowerFunc(on); });
    take(tabBtnShopObj, tglShop, [this](bool on) { tglShopFunc(on); });
    take(tabBtnItemObj, tglItem, [this](bool on) { tglItemFunc(on); });
}

void UIRootLobby::bindButtons() {
    btnNames.clear();
    for (std::size_t i = 0; i < _myButtons.size(); ++i) {
        // Added before the null test, so that a missing button still takes its place and the index
        // in btnNames stays equal to the enum value.
        btnNames.push_back(static_cast<eLobbyButtons>(i));
        wg::Button* button = _myButtons[i];
        if (!button) continue;
        wg::Object* buttonObject = &button->object();
        // The gate's level button sells one level and opens the bubble of ten and a hundred, priced from the
        // level just reached, as a hero's card does.
        if (static_cast<eLobbyButtons>(i) == eLobbyButtons::UpgradeGate)
            lobby::rebind(button, this, [this, buttonObject] {
                btnClick(buttonObject);
                ShowCastleLvUp();
            });
        else
            lobby::rebind(button, this, [this, buttonObject] { btnClick(buttonObject); });
    }
}

void UIRootLobby::writeWaveTexts() {
    lobby::setText(_txtNowWave.get(), lobby::textWith("UI_Lobby_Wave", UserData::_myWaveData.idx));
    constexpr std::int64_t kWaveAfterReturn = 2;
    // Before the first return the text names the wave that checkWave asks for. Afterwards it names
    // wave 2, which agrees with onEnable: there a past return unlocks the button at any wave above
    // 1.
    std::int64_t returnWave = UserData::_FirstReturn <= 0 ? checkWave(eWaveCheck::Return) : kWaveAfterReturn;
    lobby::setText(_txtReturnWave.get(), lobby::textWith("UI_Lobby_Wave", returnWave));
}

// ---- each showing, hiding, the first frame ----

void UIRootLobby::onEnable() {
    Global::_nowGameMode = eNowGameMode::GateLobby;
    // The frame stands where a slide in leaves it, so that the first slide out and back returns it to the same
    // place.
    bMainFrameHide = false;
    if (wg::Object* frame = mainFrameObj.get()) frame->setLocalPosition(wg::Vec3{kFrameInX, 0, 0});
    setShown(popupCloseScreenObj.get(), true);
    std::int32_t wave = UserData::_myWaveData.idx;
    // With a required wave of 30, wave 12 unlocks the button only for a player who has returned
    // before, and wave 30 unlocks it for everyone. Wave 1 does not unlock it, even after a past
    // return. The condition should stay in step with the wave that writeWaveTexts shows.
    if (wave > 1 && (wave >= checkWave(eWaveCheck::Return) || UserData::_FirstReturn > 0)) {
        setShown(_goReturnLock.get(), false);
        setShown(_returnLockBtn.get(), false);
        setShown(_goReturnParicle.get(), true);
        if (wg::Button* back = button(eLobbyButtons::Return)) back->setInteractable(true);
    }
    std::int32_t plays = UserData::_myAutoBalData.playCount;
    // The offer comes at every second match: 2, 4 and 6 show it, 1 and 3 do not. The test for more
    // than 0 is needed because 0 % 2 is 0 too, and a new player would get the offer before any
    // match.
    if (plays > 0 && plays % 2 == 0) {
        wg::log().debug("lobby: the advertisement offer after {} matches", plays);
        setShown(_adsPopupObj.get(), true);
    }
    // Made here when the first lobby comes before it, so that the first lobby hears the ship's claims too.
    TimedRewards::instance().onClaimPrize.add(this, [this](int index) { OnClaimPrizeTimedRewards(index); });
    Util::CallStopAllCoroutine(*this);
}

void UIRootLobby::onDisable() {
    // exists() is asked first because instance() would create the object just to remove a listener
    // from it. The removal pairs with the add in onEnable; without it, hiding and showing the
    // lobby again would leave a second listener and handle one claim twice.
    if (TimedRewards::exists()) TimedRewards::instance().onClaimPrize.remove(this);
}

void UIRootLobby::start() {
    if (DBLoader::isTestBuild()) setShown(_waveTestObj.get(), true);
    CheckMinon();
    checkTabOpen();
    if (UIRootTopBar* bar = topBar()) bar->showLobbyOnly(true);
    // Off first, then the check: the other way round, this call would undo what the check has just
    // shown.
    NewTowerIconActive(false);
    NewTowerCheck();
    checkTutorialByWave();
    lobby::setText(_txtIfWave.get(), lobby::textWith("UI_Lobby_Wave", UserStageData::_ifIdx));
    showFirstFrameEntries();
    // Last on purpose of order: the black panel turns fully transparent only after the steps above
    // have filled in the lobby, so the half-built screen is not uncovered.
    if (UIRoot* root = GameSceneClass::_gUiRoot.get())
        if (wg::Image* black = root->_blackPannel.get()) black->setColor(kClearBlack);
}

void UIRootLobby::showFirstFrameEntries() {
    // The badge depends on whether the lock is shown at this moment, so a step that hides or shows
    // the lock has to run before this one.
    if (UserData::_bChampModeOpen == 1)
        setShown(_btnChampLock.get(), false);
    else
        setShown(_btnChampNew.get(), UserStageData::_champNewIcon == 0 && !lobby::isShown(_btnChampLock.get()));
    lobby::setText(_txtChamplock.get(), lobby::textWith("UI_Stage_09", checkWave(eWaveCheck::Champ)));
    // One flag drives both talent badges, so they go on and off together; spending the last point
    // hides them at the next first frame.
    bool talentPoints = UserData::_talPoint != 0;
    setShown(_goNewTalIcon.get(), talentPoints);
    setShown(_goTabTalNew.get(), talentPoints);
}

// ---- tabs and the main frame ----

void UIRootLobby::moveMainFrameUi(std::int32_t tabId) {
    lobby::playSound(kClickSound);
    // The tab already remembered works as a switch for the frame, and another tab brings the frame
    // in. From the frame standing in on tab 1: a tap on 1 slides it out to 490, a tap on 3 slides
    // it in to -5, and a tap on 2 then only records the new id.
    if (tabId == beforeTabId) {
        setAniMainFrmUi(!bMainFrameHide);
    } else {
        // Recorded before the early return, so that the next tap on this same tab is taken as a
        // switch even though the frame did not move.
        beforeTabId = tabId;
        if (!bMainFrameHide) return; // another board in the frame that stands in
        setAniMainFrmUi(false);
    }
    // setAniMainFrmUi has already stored the new state in bMainFrameHide, so the click catcher is
    // shown exactly while the frame is in.
    setShown(popupCloseScreenObj.get(), !bMainFrameHide);
    closeMoreMenu();
}

// `out` is the target and not a toggle; moveMainFrameUi works out the direction. The sub popup
// closes with a slide either way, since it belongs to what the frame showed before.
void UIRootLobby::setAniMainFrmUi(bool out) {
    RefreshBoardTextColor();
    setShown(subPopupObj.get(), false);
    setShown(popupCloseScreenObj.get(), !out);
    if (wg::Object* frame = mainFrameObj.get())
        wg::Tween::moveLocalX(*frame, out ? kFrameOutX : kFrameInX, kFrameSlideSeconds)
            .ease(out ? wg::Ease::OutQuad : wg::Ease::InQuad);
    // Changed at once and not when the 0.1 s slide ends, so a second tap during the slide already
    // sees the new state and sends the frame back.
    bMainFrameHide = out;
}

// Passing the remembered tab picks the switch branch of moveMainFrameUi. The catcher is shown
// while the frame is in, so a click on it slides the frame out; a call with the frame already out
// would bring it in. The storage popup is closed along with it.
void UIRootLobby::btnClickMaintabClose() {
    moveMainFrameUi(beforeTabId);
    if (UIItemBoard* items = GameSceneClass::_gUIItemBoard.get()) items->StoragePopupActive(false);
}

void UIRootLobby::btnClickSubPopupShadow() {
    setShown(heroDetailPopupObj.get(), false);
    setShown(towerDetailPopupObj.get(), false);
    setShown(subPopupObj.get(), false);
    closeMoreMenu();
}

// The result of the move depends on the frame: it slides in when it was out, and with the tower
// tab remembered and the frame in, the same call slides it out. The sibling index is the one read
// in awake, which lifts the frame back from under the placing shade.
void UIRootLobby::backToTheMainTab() {
    setShown(towerEquipShadowObj.get(), false);
    moveMainFrameUi(kTabTower);
    setShown(_clickBtnGroup1.get(), true);
    if (wg::Object* frame = mainFrameObj.get()) frame->setSiblingIndex(_frameSiblingIndex);
}

void UIRootLobby::RefreshBoardTextColor() {
    // A slide started while the lobby is inactive lands here too, through setAniMainFrmUi; it is
    // logged and the colours are left alone, while the slide itself goes on.
    if (!object().activeInHierarchy()) {
        wg::log().error("lobby: board colours asked while the lobby is hidden");
        return;
    }
    // Stops at the first active board in list order, so if two were active at once, only the
    // earlier one would get its colours renewed. Empty entries are passed over.
    for (const auto& entry : _lobbyBoards)
        if (UIBoard* board = entry.get(); board && board->object().activeInHierarchy()) {
            board->RefreshTextColor();
            return;
        }
}

void UIRootLobby::tglBaseFunc(bool on) {
    if (on) moveMainFrameUi(kTabBase);
}

// The sub popup is hidden before `on` is looked at, so it also closes when this tab goes dark. A
// change to the shop relies on that: with the frame in, moveMainFrameUi returns before it reaches
// setAniMainFrmUi, which would otherwise close it.
void UIRootLobby::tglHeroFunc(bool on) {
    setShown(subPopupObj.get(), false);
    if (on) moveMainFrameUi(kTabHero);
}

void UIRootLobby::tglTowerFunc(bool on) {
    setShown(subPopupObj.get(), false);
    if (on) moveMainFrameUi(kTabTower);
}

void UIRootLobby::tglShopFunc(bool on) {
    if (on) moveMainFrameUi(kTabShop);
}

void UIRootLobby::tglItemFunc(bool on) {
    // The badge goes on either call, on or off, so leaving the item tab clears one that appeared
    // while the tab was open.
    setShown(_goNewItemIcon.get(), false);
    if (on) moveMainFrameUi(kTabItem);
}

// Works through the toggle so that the tab itself lights up; calling tglHeroFunc directly would
// move the frame and leave the old tab lit.
void UIRootLobby::heroTabTglOn() {
    if (wg::Toggle* hero = tglHero.get()) hero->setIsOn(true);
}

void UIRootLobby::towerTabTglOn() {
    if (wg::Toggle* tower = tglTower.get()) tower->setIsOn(!tower->isOn());
}

void UIRootLobby::PlayClickSound() { lobby::playSound(kClickSound); }

void UIRootLobby::ShowComingSoon() {
    // Without a UIRoot there is nowhere to show the alert, and the call does nothing.
    if (UIRoot* root = GameSceneClass::_gUiRoot.get()) root->ShowSimpleAlert(Global::getText("UI_Lobby_Comming"));
}
