/*
 * Runs the loading screen as a chain of routines, one for each state. start fills the screen, then
 * NextState starts the routine that fits _myStat; a routine runs while its state lasts and calls
 * NextState as its last act. The order is None, Unload, GotoScene, Done, and Done holds until
 * something outside it changes the state. Global::_gameStat is set to Lodding in awake and to
 * Playing when the screen is disabled.
 */
#include "lobby/UIRootLoading.h"

#include "foundation/Environments.h"
#include "foundation/Global.h"
#include "foundation/MGScene.h"
#include "services/AdsManager.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

void UIRootLoading::describe(wg::Describe& d) {
    d.refs("_loadingTypeObj", _loadingTypeObj);
    d.refs("_loadingTooltipObj", _loadingTooltipObj);
    d.ref("_spineImg", _spineImg);
    d.field("_loadingSpineRes", _loadingSpineRes, wg::FieldKind::Skeleton);
    d.field("_moveAnimation", _moveAnimation);
}

void UIRootLoading::awake() {
    Global::_gameStat = eGameStatus::Lodding;
    _sb.clear();
}

void UIRootLoading::onDisable() { Global::_gameStat = eGameStatus::Playing; }

void UIRootLoading::start() {
    _myStat = eLoadingStatus::None;
    showPanels();
    showCharacter();
    showTooltip();
    NextState();
}

void UIRootLoading::showPanels() {
    for (const auto& panel : _loadingTypeObj)
        if (panel) panel->setActive(false);
    // The sign is tested before the cast, which would turn -1 into a huge index. A type with no
    // panel, such as 2 in a list of two, leaves them all hidden.
    if (_gLoadingType >= 0 && static_cast<size_t>(_gLoadingType) < _loadingTypeObj.size())
        if (wg::Object* panel = _loadingTypeObj[static_cast<size_t>(_gLoadingType)]) panel->setActive(true);
}

// A walking hero picked at random; switched off and on so that it starts its walk afresh.
void UIRootLoading::showCharacter() {
    if (!_spineImg || _loadingSpineRes.empty()) return;
    int pick = wg::Random::range(0, static_cast<int>(_loadingSpineRes.size()));
    wg::SkeletonGraphic& figure = *_spineImg;
    figure.setSkeleton(_loadingSpineRes[static_cast<size_t>(pick)]);
    figure.play(_moveAnimation, true);
    figure.object().setActive(false);
    figure.object().setActive(true);
}

// Returns the stored count and moves it on, wrapping at tipCount: with 3 tips the calls give 0, 1,
// 2, 0. A count left over from a longer list, say 5, is returned as it is and then reset, so
// showTooltip checks the range and shows no tip that time.
std::int32_t UIRootLoading::takeTooltip(std::int32_t tipCount) {
    std::int32_t shown = Environments::_tooltipCount;
    Environments::_tooltipCount += 1;
    if (Environments::_tooltipCount >= tipCount) Environments::_tooltipCount = 0;
    return shown;
}

void UIRootLoading::showTooltip() {
    for (const auto& tip : _loadingTooltipObj)
        if (tip) tip->setActive(false);
    if (_loadingTooltipObj.size() == 0) return;
    auto shown = static_cast<size_t>(takeTooltip(static_cast<std::int32_t>(_loadingTooltipObj.size())));
    if (shown < _loadingTooltipObj.size())
        if (wg::Object* tip = _loadingTooltipObj[shown]) tip->setActive(true);
}

void UIRootLoading::NextState() {
    switch (_myStat) {
    case eLoadingStatus::None:
        startRoutine(NoneState());
        break;
    case eLoadingStatus::Unload:
        startRoutine(UnloadState());
        break;
    case eLoadingStatus::GotoScene:
        startRoutine(GotoSceneState());
        break;
    case eLoadingStatus::Done:
        startRoutine(DoneState());
        break;
    }
}

wg::Routine UIRootLoading::NoneState() {
    _myStat = eLoadingStatus::Unload;
    while (_myStat == eLoadingStatus::None) co_await wg::nextFrame();
    NextState();
}

// Assets here are freed as soon as nothing holds them, so the unload has nothing left to do and is done at once.
wg::Routine UIRootLoading::UnloadState() {
    _unLoadDone = true;
    while (_myStat == eLoadingStatus::Unload) {
        if (_unLoadDone) _myStat = eLoadingStatus::GotoScene;
        co_await wg::nextFrame();
    }
    NextState();
}

wg::Routine UIRootLoading::GotoSceneState() {
    _loadLevelDone = world().loadScene(kMainScene);
    _myTimeLimit = kLeastSeconds;
    while (_myStat == eLoadingStatus::GotoScene) {
        _myTimeLimit -= wg::Time::delta();
        // Both must hold: a load finished after 0.4 s still waits for the full second, and one
        // that takes 3 s goes on as soon as it is done. The state changes in the same pass, so the
        // advertisement is asked for once.
        if (_loadLevelDone->done && _myTimeLimit <= 0) {
            if (AdsManager* ads = AdsManager::instance()) ads->ShowAppOpenAds();
            _myStat = eLoadingStatus::Done;
        }
        co_await wg::nextFrame();
    }
    NextState();
}

wg::Routine UIRootLoading::DoneState() {
    MGScene::instance().changeSceneToMain();
    while (_myStat == eLoadingStatus::Done) co_await wg::nextFrame();
    NextState();
}
