#include "foundation/MGScene.h"

#include "foundation/BarCover.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/LobbySideNotices.h"
#include "foundation/MGLayer.h"
#include "foundation/MGSound.h"
#include "foundation/PrefabInstance.h"
#include "foundation/UIRoot.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <array>
#include <fmt/format.h>

namespace {

// The shared popups that the lobby side makes once each, in this order; each fills its own slot when made.
struct SharedPopup {
    ePrefabs kind;
    bool (*made)();
};
const std::array<SharedPopup, 7> kSharedPopups = {{
    {ePrefabs::UIBuildTower, [] { return static_cast<bool>(GameSceneClass::_gUIBuildTower); }},
    {ePrefabs::UIItemRemovePopup, [] { return static_cast<bool>(GameSceneClass::_gUIItemRemovePopup); }},
    {ePrefabs::UIGetItemPopup, [] { return static_cast<bool>(GameSceneClass::_gUIGetItemPopup); }},
    {ePrefabs::UIItemInfoPopup, [] { return static_cast<bool>(GameSceneClass::_gUIItemInfoPopup); }},
    {ePrefabs::UIShopPackagePopup, [] { return static_cast<bool>(GameSceneClass::_gUIShopPackagePopup); }},
    {ePrefabs::UIRewardPopup, [] { return static_cast<bool>(GameSceneClass::_gUIRewardPopup); }},
    {ePrefabs::UIKeyPopup, [] { return static_cast<bool>(GameSceneClass::_gUIKeyPopup); }},
}};

void stretchOverParent(wg::Object& o) {
    if (wg::RectTransform* rect = o.rect()) {
        rect->setAnchors({0, 0}, {1, 1});
        rect->setOffsets({0, 0}, {0, 0});
    }
}

} // namespace

wg::Object* MGScene::topBar() {
    if (!exists()) return nullptr;
    return instance()._subUiTs.get();
}

ePrefabs MGScene::screenKind(eSceneName screen) {
    std::string name = fmt::format(fmt::runtime(kScreenTemplate), enumName(screen));
    return parseEnumOrFail<ePrefabs>(name, "screen template");
}

void MGScene::awake() {
    if (!claimInstance()) return;
    wg::Object& root = instantiatePrefab(ePrefabs::UIRoot);
    root.setPersistent(true); // and with it everything that is ever placed on it
    _uiRootTransform = &root;
    _uiRootCanvas = root.getComponent<wg::Canvas>();
    _addUiTs.reset();
    _subUiTs.reset();
    _seq = wg::Sequence();
    initScene();
}

void MGScene::initScene() {
    _beforeScene = eSceneName::None;
    changeSceneWithLoading(eSceneName::Title);
}

void MGScene::changeSceneWithLoading(eSceneName screen) {
    _curScene = screen;
    _loadingSceneLoad = world().loadScene(fmt::format(fmt::runtime(kSceneOfScreen), enumName(eSceneName::Loading)));
    changeUiGo(screen == eSceneName::Title ? eSceneName::Title : eSceneName::Loading);
}

void MGScene::changeUiGo(eSceneName screen) {
    ePrefabs kind = screenKind(screen);
    if (wg::Object* old = _addUiTs.get()) {
        old->setParent(nullptr);
        old->destroy();
    }
    wg::Object& made = placeUnderRoot(instantiatePrefab(kind, _uiRootTransform.get()));
    stretchOverParent(made);
    _addUiTs = &made;
    if (screen == eSceneName::Game)
        if (wg::Object* bar = _subUiTs.get()) bar->setAsLastSibling();
}

wg::Object& MGScene::placeUnderRoot(wg::Object& made) {
    made.setLocalPosition(wg::Vec3{0, 0, 0});
    made.setLocalScale({1, 1});
    return made;
}

// Parts of the lobby side whose screens are not in the template dictionary are left out, so that the lobby
// stands with whatever screens the content has.
wg::Object* MGScene::instanceUnderRoot(ePrefabs kind) {
    if (!hasPrefab(kind)) {
        wg::log().debug("screen manager: no template of {} yet", enumName(kind));
        return nullptr;
    }
    return &placeUnderRoot(instantiatePrefab(kind, _uiRootTransform.get()));
}

void MGScene::changeSceneToMain() {
    _beforeScene = _curScene;
    changeUiGo(_curScene);
    if (wg::Object* bar = _subUiTs.get()) {
        bar->setParent(nullptr);
        bar->destroy();
    }
    _subUiTs.reset();
    if (_curScene == eSceneName::Game) {
        if (wg::Object* townBar = _townSubTs.get()) townBar->setActive(false);
        return;
    }
    if (_curScene != eSceneName::Lobby) return;
    buildLobbySide();
}

void MGScene::buildLobbySide() {
    instantiatePrefab(ePrefabs::PoolManager);
    instantiatePrefab(ePrefabs::GameManager);
    MakeUI();
    placeTownView();
    placeTopBar();
    placeTownBar();
    if (!GameSceneClass::_gLevelUpBtn) DrawUILevelUpBtn(); // also while the town bar has no template yet
    if (UIRoot* root = GameSceneClass::_gUiRoot.get(); root && root->_blackPannel)
        root->_blackPannel->object().setAsFirstSibling();
    tellOfMovedSave();
    // The daily and away-reward checks run once per process, as soon as the first lobby stands.
    LobbySideNotices::lobbySideBuilt();
}

// A save file that would not open as a database was moved aside at start and a new one begun: the player hears
// of it once, in the first lobby, so that a lost game does not pass unexplained.
void MGScene::tellOfMovedSave() {
    if (_movedSaveTold || PlayerPrefEx::store().brokenSaveMovedTo().empty()) return;
    _movedSaveTold = true;
    if (UIRoot* root = GameSceneClass::_gUiRoot.get()) root->ShowSimpleAlert(Global::getText(kSaveMovedTextId));
}

void MGScene::MakeUI() {
    for (const SharedPopup& popup : kSharedPopups)
        if (!popup.made())
            if (wg::Object* made = instanceUnderRoot(popup.kind)) made->setActive(false);
    MGLayer::instance().ClearLayerList();
}

void MGScene::placeTownView() {
    if (wg::Object* town = _townUiTs.get()) {
        town->setAsLastSibling();
        return;
    }
    wg::Object* town = instanceUnderRoot(ePrefabs::UIRootTown);
    if (!town) return;
    _townUiTs = town;
    town->setActive(false);
    if (auto* group = town->getComponent<wg::CanvasGroup>()) group->setAlpha(1);
}

// Behind the lobby's notice and hero-get popups when one of them already shows, and behind any popup still
// covering it.
void MGScene::placeTopBar() {
    wg::Object* bar = instanceUnderRoot(ePrefabs::UISubTopBars);
    _subUiTs = bar;
    if (bar && (LobbySideNotices::lobbyPopupShown() || bars::topBarCovers() > 0)) bar->setAsFirstSibling();
}

void MGScene::placeTownBar() {
    if (wg::Object* townBar = _townSubTs.get()) {
        townBar->setActive(true);
        standUnderTopBar(*townBar);
        return;
    }
    wg::Object* townBar = instanceUnderRoot(ePrefabs::UIRootTownSub);
    if (!townBar) return;
    _townSubTs = townBar;
    standUnderTopBar(*townBar);
    DrawUILevelUpBtn();
}

// Over the lobby and the town, whose button it carries, and under the top bar and its popups.
void MGScene::standUnderTopBar(wg::Object& townBar) {
    if (bars::townBarCovers() > 0)
        townBar.setAsFirstSibling();
    else if (wg::Object* top = _subUiTs.get())
        townBar.setSiblingIndex(top->siblingIndex());
    else
        townBar.setAsLastSibling();
}

void MGScene::DrawUILevelUpBtn() {
    wg::Object* bubble = instanceUnderRoot(ePrefabs::UILevelUp);
    if (!bubble) return;
    bubble->setAsLastSibling();
    bubble->setActive(false);
}

bool MGScene::changeTownGO() {
    wg::Object* camera = GameSceneClass::_gMainCamTs.get();
    if (!camera) return false;
    _seq.kill();
    bool backToLobby = _townCheck;
    if (wg::Object* lobby = _addUiTs.get())
        if (auto* group = lobby->getComponent<wg::CanvasGroup>()) group->setAlpha(0);
    if (wg::Object* town = _townUiTs.get()) town->setActive(false);
    _tutirial = false;
    MGSound::instance().playBgm(backToLobby ? "BGM_Lobby" : "BGM_Town");
    if (!backToLobby) LobbySideNotices::townOpening();
    UserData::SetBldgCompleteCnt(0);
    slideCamera(*camera, !backToLobby);
    if (_townSlideListener) _townSlideListener(!backToLobby, false);
    _townCheck = !_townCheck;
    return _townCheck;
}

void MGScene::slideCamera(wg::Object& camera, bool toTown) {
    _seq = wg::Tween::sequence();
    _seq.append(wg::Tween::moveLocalX(camera, toTown ? kTownCameraX : kLobbyCameraX, kTownSlideSeconds));
    _seq.appendCallback(this, [this, toTown] {
        if (wg::Object* lobby = _addUiTs.get())
            if (auto* group = lobby->getComponent<wg::CanvasGroup>()) {
                group->setBlocksRaycasts(!toTown);
                if (!toTown) group->setAlpha(1);
            }
        if (wg::Object* town = _townUiTs.get(); town && toTown) town->setActive(true);
        if (_townSlideListener) _townSlideListener(toTown, true);
    });
}
