/*
 * Runs the bar that leads between lobby and town and shows the worker counts. Its awake publishes
 * the bar in GameSceneClass and registers followSlide with MGScene; changeTown then asks MGScene
 * for the slide, and followSlide adjusts the town and the bar as the slide reports its steps. The
 * buttons are bound after a delay, since one of them belongs to the town screen. Worker sounds are
 * kept in _soundCheck once started, and only their volume changes between the two views.
 */
#include "town/UIRootTownSub.h"

#include "town/UIRootTown.h"

#include "foundation/GameSceneClass.h"
#include "foundation/MGScene.h"
#include "foundation/MGSound.h"
#include "foundation/Util.h"
#include "foundation/UtilCalls.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserTownData.h"
#include "gamedata/tables/DBLoader.h"
#include "lobby/LobbyShared.h"
#include "lobby/UIRootLobby.h"
#include "lobby/UIRootTopBar.h"
#include "lobby/WaveCheck.h"
#include "services/UIPopupRank.h"
#include "shop/UIShopCells.h"

#include "engine/audio/AudioSource.h"

#include <fmt/format.h>

namespace {

struct WorkerKind {
    eWorkerType type;
    const char* sound;
};
// The order is shared: index i picks the kind here, its sound in _soundCheck and its text in
// UpdateWorkerUI's counters, so all three must change together.
constexpr WorkerKind kKinds[] = {{eWorkerType::GoldWorker, "worker_gold"},
                                 {eWorkerType::WoodWorker, "worker_wood"},
                                 {eWorkerType::JewelWorker, "worker_jewel"}};

// Null until UIRootTown::awake has set it, so callers test it.
UIRootTown* townRoot() { return GameSceneClass::_gTownUiRoot.get(); }

// The slide's steps on the town's side: the map views, the list, the bar's buttons, the worker sounds.
void followSlide(bool toTown, bool arrived) {
    UIRootTownSub* bar = GameSceneClass::_gTownSubUi.get();
    UIRootTown* town = townRoot();
    // On arrival only the way back to the lobby has work left: the bar's buttons return. In the
    // town they stay hidden.
    if (arrived) {
        if (!toTown && bar) bar->HideFuncButtons(true);
        return;
    }
    if (town) {
        if (toTown) town->MapBldgActive(true);
        // The list closes in either direction, so it is never left open behind the lobby.
        town->BuildListActive(false);
    }
    if (!bar) return;
    bar->HideFuncButtons(false);
    bar->SoundVolum(toTown);
    bar->showCompletionBadge(false);
}

} // namespace

void UIRootTownSub::describe(wg::Describe& d) {
    d.ref("_txtGold", _txtGold);
    d.ref("_txtWood", _txtWood);
    d.ref("_txtJewel", _txtJewel);
    d.ref("_goWorkerSpeed", _goWorkerSpeed);
    d.ref("_txtTime", _txtTime);
    d.ref("_goBldgIcon", _goBldgIcon);
    d.ref("_townBtnObj", _townBtnObj);
    d.ref("_townLock", _townLock);
    d.ref("_townText", _townText);
    d.ref("_txtTownLock", _txtTownLock);
    d.ref("_bldgComplete", _bldgComplete);
    d.ref("_rankBtnObj", _rankBtnObj);
    d.ref("_mailBtnObj", _mailBtnObj);
    d.ref("_saleBtnObj", _saleBtnObj);
    d.action("changeTown", [this] { changeTown(); });
    d.action("OnClickSalePackage", [this] { OnClickSalePackage(); });
}

void UIRootTownSub::awake() {
    _soundCheck = {};
    // Persistence is asked for only when the bar is a root object; under a parent it is left to
    // that parent.
    object().setPersistent(object().parent() == nullptr);
    GameSceneClass::_gTownSubUi = this;
    UpdateBldgIcon();
    UpdateWorkerTime();
    UpdateWorkerUI();
    Init();
    // UpdateWorkerUI may just have started the sounds; this silences them unless the town is the
    // current view.
    Util::CallFuncAfterTime(
        kSoundDelay, [this] { SoundVolum(MGScene::exists() && MGScene::instance()._townCheck); }, this);
    lobby::setText(_txtTownLock.get(), lobby::textWith("UI_Stage_09", checkWave(eWaveCheck::Town)));
    if (MGScene::exists()) MGScene::instance()._townSlideListener = followSlide;
}

void UIRootTownSub::onEnable() { showCompletionBadge(UserData::_BldgCnt > 0); }

void UIRootTownSub::showCompletionBadge(bool shown) { lobby::setShown(_bldgComplete.get(), shown); }

void UIRootTownSub::Init() {
    TownBtnCheck();
    // Binding waits because the town screen may not have published itself yet, and bindButtons
    // would then pass over its lobby button.
    Util::CallFuncAfterTime(
        kBindDelay, [this] { bindButtons(); }, this);
}

void UIRootTownSub::bindButtons() {
    // The town's lobby button and the bar's town button share one handler, since changeTown works
    // in both directions.
    if (UIRootTown* town = townRoot()) lobby::rebind(town->_btnLobby.get(), this, [this] { changeTown(); });
    auto buttonOf = [](wg::Object* o) { return o ? o->getComponent<wg::Button>() : nullptr; };
    lobby::rebind(buttonOf(_townBtnObj.get()), this, [this] { changeTown(); });
    lobby::rebind(buttonOf(_rankBtnObj.get()), this, [this] { showRank(); });
    lobby::rebind(buttonOf(_mailBtnObj.get()), this, [this] { showMail(); });
}

// Takes the lock away but never puts it back.
void UIRootTownSub::TownBtnCheck() {
    if (UserData::_TownOpen > 0) lobby::setShown(_townLock.get(), false);
}

void UIRootTownSub::changeTown() {
    // The lock's visibility is itself the rule: while it is shown, no slide starts. TownBtnCheck
    // must therefore have run before the town can be entered.
    if (lobby::isShown(_townLock.get())) return;
    if (UIRootLobby* lobbyRoot = GameSceneClass::_gLobbyUiRoot.get()) {
        lobby::setShown(lobbyRoot->heroDetailPopupObj.get(), false);
        lobby::setShown(lobbyRoot->towerDetailPopupObj.get(), false);
        lobby::setShown(lobbyRoot->subPopupObj.get(), false);
        // The wardrobe leaves the popup stack too, or the town's first back key would go to it.
        lobby::setShown(lobbyRoot->skinShopObj.get(), false);
    }
    lobby::playSound("fx_click_02");
    if (UIRootTopBar* top = GameSceneClass::_gTopBarUiRoot.get()) top->OffMoreBtn();
    if (MGScene::exists()) MGScene::instance().changeTownGO();
    // Hidden at once in both directions; followSlide shows them again after arrival in the lobby.
    HideFuncButtons(false);
}

void UIRootTownSub::changeTownTo(const std::string& indexName) {
    changeTown();
    // The delays count from here, alongside the slide: the list is toggled after 0.75 s and the
    // named row pressed after 1.0 s.
    if (UIRootTown* town = townRoot()) town->OnShowBldgInfo(indexName, true);
}

// The flag rules the town and sale buttons only; rank and mail are hidden whatever it says.
void UIRootTownSub::HideFuncButtons(bool onOff) {
    lobby::setShown(_townBtnObj.get(), onOff);
    lobby::setShown(_saleBtnObj.get(), onOff);
    lobby::setShown(_rankBtnObj.get(), false);
    lobby::setShown(_mailBtnObj.get(), false);
}

void UIRootTownSub::showRank() {
    if (UIPopupRank* rank = GameSceneClass::_gUIRankPopup.get()) rank->Init();
}

void UIRootTownSub::showMail() {
    if (UIRootLobby* lobbyRoot = GameSceneClass::_gLobbyUiRoot.get()) lobbyRoot->btnClickPost();
}

void UIRootTownSub::UpdateBldgIcon() { lobby::setShown(_goBldgIcon.get(), UserData::_buildInstantly == 1); }

void UIRootTownSub::UpdateWorkerTime() {
    bool boosted = UserData::_workerSpeed != 0;
    lobby::setShown(_goWorkerSpeed.get(), boosted);
    // The time is written only while the boost runs; otherwise the old text stays in the hidden
    // object.
    if (boosted) lobby::setText(_txtTime.get(), Util::GetReplaceTime2(UserData::_workerSpeed));
}

void UIRootTownSub::UpdateWorkerUI() {
    for (std::size_t i = 0; i < std::size(kKinds); ++i)
        if (!_soundCheck[i] && UserTownData::GetWorkerUpgradeCnt(kKinds[i].type) > 0 && MGSound::exists())
            _soundCheck[i] = MGSound::instance().playEff(kKinds[i].sound, 0, true);
    RowRef<BldgDt> hut = DBLoader::GetBldgData("bldg_workerhut");
    // One maximum, the hut's, serves all three counters: level 2 of 5 reads "2/5". Without the
    // table row it reads "2/0".
    std::int32_t most = hut ? hut->UpgradeCnt : 0;
    std::array<wg::Text*, 3> counters = {_txtGold.get(), _txtWood.get(), _txtJewel.get()};
    for (std::size_t i = 0; i < std::size(kKinds); ++i)
        lobby::setText(counters[i], fmt::format("{}/{}", UserTownData::GetWorkerUpgradeCnt(kKinds[i].type), most));
}

void UIRootTownSub::SoundVolum(bool volum) {
    // Mutes instead of stopping, so the entries stay filled and the sounds can return without
    // being started again.
    for (EffectSource* sound : _soundCheck)
        if (sound)
            if (wg::AudioSource* source = sound->mySource.get()) source->setVolume(volum ? 1.0f : 0.0f);
}

void UIRootTownSub::OnClickSalePackage() {
    RowRef<ShopDt> sale = DBLoader::GetShopData(kSalePackage);
    UIShopPackagePopup* popup = GameSceneClass::_gUIShopPackagePopup.get();
    // Tested before the click sound, so a press that can open nothing stays silent.
    if (!sale || !popup) return;
    lobby::playSound("fx_click_02");
    popup->DrawCell(sale);
}
