#include "battle/MGGame.h"

#include "battle/GamePlayData.h"
#include "battle/MGBossWave.h"
#include "battle/MGChamp.h"
#include "battle/MGGameStatistics.h"
#include "battle/MGHero.h"
#include "battle/MGStage.h"
#include "battle/MGTeam.h"
#include "battle/MGTowerGacha.h"
#include "battle/MGUCCollider2D.h"
#include "battle/MGWave.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/Util.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UserTownData.h"
#include "lobby/UIRootTopBar.h"
#include "services/AdNetworkManager.h"
#include "shop/UIStamina.h"

namespace {

void staminaDisplay(UIRootTopBar* bar, bool running) {
    UIStamina* stamina = bar ? bar->_uiStamina.get() : nullptr;
    if (!stamina) return;
    if (running)
        stamina->Init();
    else
        stamina->_update = false;
}

} // namespace

MGGame::MGGame() = default;
MGStage* MGGame::castleSide() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    return game ? game->_gStageManager.get() : nullptr;
}

MGGame::~MGGame() = default;

// The order is load-bearing: the castle side takes its units through the team manager and registers its heroes
// with the hero manager, and every box registers with the collision manager as its unit is enabled; the wave is
// built last, so that its monster total is known in the lobby.
void MGGame::awake() {
    GameSceneClass::_gMGGame = this;
    _colManager = std::make_unique<MGUCCollider2D>();
    GameSceneClass::_gColManager = _colManager.get();
    _gTeamManager = std::make_unique<MGTeam>();
    _gHeroManager = std::make_unique<MGHero>();
    _gStageManager = std::make_unique<MGStage>();
    _gStageManager->buildCastleSide();
    _gWaveManager = std::make_unique<MGWave>();
    _gChampManager = std::make_unique<MGChamp>();
    _gBossWaveManager = std::make_unique<MGBossWave>();
    _gTowerGachaManager = std::make_unique<MGTowerGacha>();
}

void MGGame::onEnable() {
    GamePlayData::init();
    MGGameStatistics::instance().initData();
}

void MGGame::update() {
    _gStageManager->checkWinTeam();
    _gStageManager->checkInterstitialWait();
    _gWaveManager->processWaveTimer();
    _gWaveManager->processAutoWaveData();
    if (Global::_bDuringStage || Global::_bDuringChampMode) _gHeroManager->frameStep();
    _gChampManager->frameStep();
    _gBossWaveManager->processWaveData();
}

// Boxes switched off during the frame leave their lists only now, so no contact pass saw a list change.
void MGGame::lateUpdate() { _colManager->applyRemovals(); }

void MGGame::onApplicationFocus(bool focused) {
    if (!focused) UserData::SaveAllData();
}

void MGGame::onApplicationPause(bool paused) {
    if (paused)
        wentToBackground();
    else
        cameBack();
}

void MGGame::onApplicationQuit() {
    UserData::SaveAllData();
    UserItemData::SaveData();
    UserTownData::SetOutTime(Util::GetUnixTime());
    UserData::SetBldgCompleteCnt(0);
}

void MGGame::wentToBackground() {
    UserTownData::SetOutTime(Util::GetUnixTime());
    UserData::SetBldgCompleteCnt(0);
    UserData::SaveAllData();
    UserItemData::SaveData();
    UIRootTopBar* bar = GameSceneClass::_gTopBarUiRoot.get();
    staminaDisplay(bar, false);
    if (_gStageManager->_bAutoInstOn) _gStageManager->interstitialOpened();
    if (bar && (Global::_nowGameMode == eNowGameMode::BattleGround || _gStageManager->_bAutoInstOn))
        bar->setGameStatus();
}

void MGGame::cameBack() {
    UIRootTopBar* bar = GameSceneClass::_gTopBarUiRoot.get();
    staminaDisplay(bar, true);
    _gStageManager->resumeAfterInterstitial();
    AdNetworkManager& ads = AdNetworkManager::instance();
    if (!ads.IsInterstitialAdLoaded()) ads.RequestInterstitial();
    if (!ads.IsRwdAdLoaded()) ads.RequestRewardBasedVideo();
    // Full screen is a handheld's request; the desktop keeps its window.
    if (bar) bar->TownRewardCheck();
}
