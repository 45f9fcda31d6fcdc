/*
 * Runs a match from its start to its result. runMatchStart clears the reward totals and begins a
 * normal or champion wave; defeatMessage records the loser and pays at once; checkWinTeam lets a
 * delay run out and then applies the win or loss to the player's records. After a win,
 * afterVictory either shows the result or, in automatic battle, prepares the next wave, which may
 * first wait for an advertisement. _bDuringStage and _bDuringChampMode tell other managers, such
 * as MGHero, what is running, and _bDefeatCheckDone keeps a match from being decided twice.
 */
#include "battle/MGStage.h"

#include "battle/MGBossWave.h"
#include "battle/MGChampAi.h"
#include "battle/MGGame.h"
#include "battle/MGGameStatistics.h"
#include "battle/MGHero.h"
#include "battle/MGTeam.h"
#include "battle/MGWave.h"
#include "battle/MatchRewards.h"
#include "battle/WaveAdRules.h"
#include "battle/ui/MGBg.h"
#include "battle/ui/UIEtcBuffBar.h"
#include "battle/ui/UIRootGame.h"
#include "foundation/Environments.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGScene.h"
#include "foundation/MGSound.h"
#include "foundation/UtilCalls.h"
#include "gamedata/player/InfinityProgress.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/tables/WaveRecords.h"
#include "gamedata/wallet/CurrencyChange.h"
#include "lobby/UIRootTopBar.h"
#include "lobby/stages/StageRules.h"
#include "services/AdNetworkManager.h"
#include "services/AdsManager.h"
#include "units/castle/CONBoss.h"
#include "units/core/CONCharacter.h"
#include "units/troops/CONMinionHumanSword.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace {

constexpr const char* kStageBackground = "BgStage001";
constexpr const char* kChampBackground = "BgStage005";
constexpr int kAutoManaDrawMax = 100;
// Both values are exact in binary floating point, so setBattleReadyData can compare the item speed
// with them directly.
constexpr float kSpeed25 = 2.5f, kSpeed3 = 3.0f;
constexpr std::int32_t kSpeedRateWithoutCharges = 1;
constexpr std::int32_t kAutoBattleOn = 1;
// One key serves both the talent's table row and the player's upgrade of it.
constexpr const char* kTalentExpBonus = "TALENTS_17";

MGGame* stageGame() { return GameSceneClass::_gMGGame.get(); }
UIRootGame* battleScreen() { return GameSceneClass::_gGameUiRoot.get(); }
UIRootTopBar* topBar() { return GameSceneClass::_gTopBarUiRoot.get(); }

void setShown(wg::Object* object, bool shown) {
    if (object) object->setActive(shown);
}

void playSound(const char* clip) {
    if (Environments::_effOn != 0) MGSound::Instance().playEff(clip);
}

// A win's payout; a champion win pays its row instead and enters the champion in the clear list, saved with the
// payment rather than left to the next save of the stage store.
MatchRewards::Payout winPayout(std::int32_t wave, const RewardDt& reward) {
    RowRef<TalentsDt> talent = DBLoader::GetTalentsData(std::string_view(kTalentExpBonus));
    // The ordinary payout is worked out first because champWin starts from it. A missing talent
    // row counts as an increase of 0.
    MatchRewards::Payout payout = MatchRewards::win(wave, reward, talent ? talent->IncreaseValue : 0,
                                                    UserData::GetTalentsUpgrade(kTalentExpBonus));
    const ChampWaveDt* champ = UserData::_selectChampData.get();
    if (!Global::_bDuringChampMode || !champ) return payout;
    std::vector<std::int32_t>& cleared = UserStageData::_champClearList;
    // The search keeps a champion beaten twice from being listed twice.
    if (std::find(cleared.begin(), cleared.end(), champ->Index) == cleared.end()) cleared.push_back(champ->Index);
    UserStageData::SaveData();
    return MatchRewards::champWin(payout, champ->RewardList);
}

// A won wave of a run from the infinity popup raises the best infinity wave to that wave, saved at once.
void raiseInfinityBest(std::int32_t wonWaveIdx) {
    std::int32_t reached = infinity::indexForWave(wonWaveIdx, DBLoader::extraValue().IFPlusIdx);
    // An equal or lower result returns here, so the stored best never falls.
    if (reached <= UserStageData::_ifBsetIdx) return;
    UserStageData::_ifBsetIdx = reached;
    PlayerPrefEx::setInt("_ifBsetIdx", UserStageData::_ifBsetIdx);
}

// Slots that are empty or hold something other than a character are passed over.
template <std::size_t N> void forEachCharacter(const std::array<wg::Weak<CONEntity>, N>& slots, auto&& action) {
    for (const wg::Weak<CONEntity>& slot : slots)
        if (auto* unit = dynamic_cast<CONCharacter*>(slot.get())) action(*unit);
}

} // namespace

// ---------------------------------------------------------------- starts

void MGStage::runMatchStart(eMatchStart start) {
    // A handheld plays battles at 45 frames a second; the desktop keeps the display's rate.
    _rewardGoldTemp = 0;
    // The reward totals are cleared at a match start but not by nextAutoWave, so they add up over
    // a run of automatic waves.
    _victoryRewardJewel = 0;
    // Remembered for applyWin, which raises the best infinity wave only in such a run.
    _infinityRun = start == eMatchStart::Infinity;
    _stageWaveWon = false;
    if (UIRootTopBar* bar = topBar()) bar->initTopBarGameStart();
    if (start != eMatchStart::Champion) {
        UserData::_myAutoBalData.playCount += 1;
        UserData::_myAutoBalData.adsCount += 1;
    }
    UserData::_rewardExp = 0;
    // Only a stage start plays a stage: a plain or infinity wave won afterwards is not taken for one.
    if (start == eMatchStart::Battle || start == eMatchStart::Infinity) UserStageData::_selectStage.reset();
    if (MGScene::exists()) MGScene::Instance().changeUiGo(eSceneName::Game);
    if (MGGame* match = stageGame(); match && match->_gHeroManager) match->_gHeroManager->setHerosToSpawn(eTeam::Team1);
    // The index must be in place before startWave, which takes the monster level from it. With
    // _ifIdx 4 and IFPlusIdx 100 the run starts at wave index 104.
    if (start == eMatchStart::Infinity)
        UserData::_myWaveData.idx = UserStageData::_ifIdx + DBLoader::extraValue().IFPlusIdx;
    if (start == eMatchStart::Champion)
        startChampWave();
    else
        startWave();
    if (UIRootGame* screen = battleScreen()) screen->ResetStorageMaxPopup();
    if (UIRootTopBar* bar = topBar()) bar->showLobbyOnly(false);
}

// The three arguments are not read: the wave comes from UserData::_myWaveData.idx, which applyWin
// has already raised when the next automatic wave starts.
void MGStage::startWave(std::int32_t /*loadWave*/, std::int32_t /*mobLv*/, std::int32_t /*maxCnt*/) {
    const ExtraValueDt& tuning = DBLoader::extraValue();
    Environments::_WAVE_DELAY_TIME = tuning.IFSpawnDelay;
    _monAverageLevel =
        MatchRewards::monsterLevel(UserData::_myWaveData.idx, tuning.MonLvFreeSet, tuning.MonLvRate, tuning.IFPlusIdx);
    if (MGGame* match = stageGame(); match && match->_gWaveManager) {
        match->_gWaveManager->SetNextWaveGroupNum();
        match->_gWaveManager->InitAutoWaveData();
    }
    setBattleReadyData();
    UserStageData::_mapName = kStageBackground;
    if (MGBg* background = GameSceneClass::_mgBg.get()) background->setSubStageBg(kStageBackground);
    // Set last, so that MGHero::frameStep begins to add WP and count cool-downs only once the wave
    // is prepared.
    Global::_bDuringStage = true;
}

void MGStage::startChampWave() {
    setBattleReadyData();
    UserStageData::_mapName = kChampBackground;
    if (MGBg* background = GameSceneClass::_mgBg.get()) background->setSubStageBg(kChampBackground);
    if (MGGame* match = stageGame(); match && match->_gBossWaveManager)
        match->_gBossWaveManager->setDefaultChampWaveData();
    if (MGChampAi* ai = GameSceneClass::_gMGChampAi.get()) ai->StartAi();
    // A decision left from an earlier match would make defeatMessage ignore the end of this one.
    resetDecision();
    Global::_bDuringChampMode = true;
}

// Runs at every wave start, automatic waves included, so charges for automatic mana and game speed
// are spent by the wave and not by the match.
void MGStage::setBattleReadyData() {
    if (UIRootGame* screen = battleScreen()) screen->setWinUi(eTeam::None, false);
    const sItemBaseData& items = UserItemData::_itemBaseData;
    _itemAutoMana = false;
    // The draw starts at 1, so 30 percent passes on 1 to 30 and 0 percent never passes. Automatic
    // mana won by the draw costs nothing; a charge is spent only when the draw fails and one is
    // left.
    if (items._itemStartAutoManaPercent >= static_cast<float>(wg::Random::range(1, kAutoManaDrawMax + 1)))
        _itemAutoMana = true;
    else if (UserData::_autoManaCnt >= 1)
        UserData::UpdateMana(-1);
    // Items that already give this speed spare the charge. When the last charge is gone, the
    // chosen speed index goes back to 1 and is stored. The block for speed 3 follows the same rule
    // with its own count.
    if (items._itemGameSpeed != kSpeed25 && UserData::_speed2Cnt >= 1) {
        UserData::UpdateSpeed2(-1);
        if (UserData::_speed2Cnt < 1) {
            UserData::_currentSpeedRateIdx = kSpeedRateWithoutCharges;
            PlayerPrefEx::setInt("_currentSpeedRateIdx", UserData::_currentSpeedRateIdx);
        }
    }
    if (items._itemGameSpeed != kSpeed3 && UserData::_speed3Cnt >= 1) {
        UserData::UpdateSpeed3(-1);
        if (UserData::_speed3Cnt < 1) {
            UserData::_currentSpeedRateIdx = kSpeedRateWithoutCharges;
            PlayerPrefEx::setInt("_currentSpeedRateIdx", UserData::_currentSpeedRateIdx);
        }
    }
    if (UIRootTopBar* bar = topBar())
        if (UIEtcBuffBar* buffs = bar->_buffBarObj.get()) buffs->refreshBuffInfo();
    // createHeroInLobby initialises a hero with 0 as the second value; here the enhancement level
    // of the record goes in. A hero without a record is left as it is.
    forEachCharacter(_equipHeroEn, [](CONCharacter& hero) {
        const HeroData* record = UserData::_myHeroData.find(hero._myKind);
        if (record) hero.initChar(record->_myLv, record->_enhanceLv);
    });
    forEachCharacter(_footManEn, [](CONCharacter& footman) {
        if (auto* sword = dynamic_cast<CONMinionHumanSword*>(&footman)) sword->StartMoveStatus();
    });
}

void MGStage::resetDecision() {
    // startWave does not clear the decision itself: an automatic wave gets this through
    // initStageByAutoBattle, a champion wave through startChampWave.
    _defeatTeam = eTeam::None;
    _bDefeatCheckDone = false;
    _bWinTeamDone = false;
    _stageWaveWon = false;
}

// ---------------------------------------------------------------- decision and rewards

void MGStage::defeatMessage(eTeam inDefeatTeam) {
    // The first message decides: a later one, even for the other side, neither changes the loser
    // nor pays again.
    if (_bDefeatCheckDone) return;
    _defeatTeam = inDefeatTeam;
    if (UIRootGame* screen = battleScreen()) screen->setWinUi(inDefeatTeam, true);
    waveClearReward(inDefeatTeam);
    _bDefeatCheckDone = true;
    // Ends WP growth for a normal wave. The wave index is still the one just fought, since
    // applyWin raises it only later, so the rewards above were worked out for the right wave.
    Global::_bDuringStage = false;
}

void MGStage::waveClearReward(eTeam dTeam) {
    rewdDt = DBLoader::reward();
    const std::int32_t wave = UserData::_myWaveData.idx;
    // Anything other than a defeat of Team1 is treated as a win for the player.
    const MatchRewards::Payout payout =
        dTeam != eTeam::Team1 ? winPayout(wave, rewdDt) : MatchRewards::loss(wave, rewdDt);
    currency::addWood(payout.wood, false);
    currency::addJewel(payout.jewel, false);
    if (payout.talentExp != 0) UserData::UpdateTalExp(payout.talentExp);
    // The item bonus goes in once, and the same amount is added to the shown total and to the
    // wallet, so the two agree.
    const double gold = MatchRewards::paidGold(payout.gold, UserItemData::_itemBaseData._itemVictoryAddGoldPercent);
    _rewardGoldTemp += gold;
    currency::addGold(gold);
    _victoryRewardJewel += payout.shown;
    UserData::_rewardExp += payout.talentExp;
    if (dTeam != eTeam::Team1) addStageWin();
}

// A won stage wave pays the stage's amounts beside the wave's, and the result panel adds them up.
void MGStage::addStageWin() {
    std::optional<stages::StageAmounts> won = stages::recordStageWin();
    // Without a recorded stage win the wave's own payout stands alone and _stageWaveWon stays
    // false.
    if (!won) return;
    _stageWaveWon = true;
    _rewardGoldTemp += won->gold;
    _victoryRewardJewel += won->res;
    UserData::_rewardExp += won->exp;
    if (UIRootGame* screen = battleScreen()) screen->_stoneCnt += won->stones;
}

// ---------------------------------------------------------------- outcome

void MGStage::checkWinTeam() {
    if (!_bDefeatCheckDone) return;
    _changeSceneTime -= wg::Time::delta();
    // Frames before the delay has run out, and frames after the outcome was applied, end here, so
    // applyWin or applyLoss runs once for a decision.
    if (_changeSceneTime > 0 || _bWinTeamDone) return;
    _changeSceneTime = CHANGE_SCENE_TIME;
    if (_defeatTeam != eTeam::Team1)
        applyWin();
    else
        applyLoss();
    _bWinTeamDone = true;
}

void MGStage::applyWin() {
    _bVictory = true;
    AutoBalanceData& balance = UserData::_myAutoBalData;
    // A champion win leaves the wave index, the best wave and the win streak untouched.
    if (!Global::_bDuringChampMode) {
        WaveData& wave = UserData::_myWaveData;
        // Must come before the increment: the best infinity wave is the one just won, not the next
        // one.
        if (_infinityRun) raiseInfinityBest(wave.idx);
        wave.idx += 1;
        // The raised index is compared: with ChampOpenVal at 10, winning wave index 9 opens the
        // champion mode.
        if (wave.idx >= DBLoader::reward().ChampOpenVal) {
            UserData::_bChampModeOpen = 1;
            PlayerPrefEx::setInt("_bChampModeOpen", UserData::_bChampModeOpen);
        }
        wave._myBestWaveIdx = std::max(wave._myBestWaveIdx, wave.idx);
        PlayerPrefEx::setClass("_myWaveData", wave);
        // The infinity series starts where the main series stands, so that starting it never sets it back.
        infinity::followWaveRecord();
        // The two counts are streaks, each result clearing the other. nextAutoWave hands the win
        // streak to the advertisement rules.
        balance.winCount += 1;
        balance.lossCount = 0;
    }
    PlayerPrefEx::setClass("_myAutoBalData", balance);
    playSound("effect_etc_win");
}

void MGStage::applyLoss() {
    // A loss shows the result right here, while a win leaves that to afterVictory, which may go on
    // to the next wave instead.
    showResult();
    UserData::_myAutoBalData.lossCount += 1;
    UserData::_myAutoBalData.winCount = 0;
    playSound("effect_etc_lose");
}

void MGStage::showResult() {
    if (UIRootGame* screen = battleScreen()) setShown(screen->_resultObj.get(), true);
    // The bar stays hidden until something turns it on again, as initStageByAutoBattle does.
    if (UIRootTopBar* bar = topBar()) bar->object().setActive(false);
}

// ---------------------------------------------------------------- between automatic waves

void MGStage::afterVictory(wg::Component& background) {
    // Champion mode stops at the result even when automatic battle is on.
    if (UserData::_autoBattleOnOff != kAutoBattleOn || Global::_bDuringChampMode)
        showResult();
    else
        nextAutoWave(background);
    _bVictory = false;
}

void MGStage::nextAutoWave(wg::Component& background) {
    // The old kills go first and the old decision next, both before startWave. Otherwise the new
    // wave would begin with the last one's kill count, and its winning kill would be ignored.
    MGGameStatistics::instance().initData();
    initStageByAutoBattle();
    if (MGGame* match = stageGame(); match && match->_gHeroManager) match->_gHeroManager->setHerosToBase(eTeam::Team1);
    Util::CallStopAllCoroutine(background);
    _bAutoInstOn = false;
    // A test build asks once, without a server timing. In the other branch the || stops asking as
    // soon as one request has been taken.
    if (DBLoader::isTestBuild())
        _bAutoInstOn = askInterstitial({});
    else
        // The server's rules, when it sent any; each advertisement they call for is tried until one shows.
        for (const std::string& timing :
             WaveAdRules::afterWonWave(Global::_intstConditionDic, UserData::_myAutoBalData.winCount,
                                       UserData::_intstiData._waveMultipleClearCnt))
            _bAutoInstOn = _bAutoInstOn || askInterstitial(timing);
    // When a request was taken the wave waits: resumeAfterInterstitial starts it, or
    // checkInterstitialWait when nothing opens in time.
    if (!_bAutoInstOn) startWave();
}

// Asks the advertising service for an interstitial (held back by the server's timing, when one is given): true
// when it took one to show. The service empties its loaded slot for a showing, so one still loaded afterwards was
// refused (too soon after the last one, or advertisements removed), and the wave need not wait for it.
bool MGStage::askInterstitial(const std::optional<std::string>& serverTiming) {
    AdsManager* ads = AdsManager::instance();
    // Without a service or a loaded advertisement the answer is false, and nothing holds the wave
    // back.
    if (!ads || !ads->isInterstalAdsReady()) return false;
    if (serverTiming)
        AdNetworkManager::instance().ShowInterstitialAdByFixedTime(*serverTiming);
    else
        ads->ShowInterstitialAds();
    if (ads->isInterstalAdsReady()) return false;
    // Unscaled time keeps the wait running at any game speed, even when game time stands still.
    _interstitialAskTime = wg::Time::unscaledTime();
    _interstitialShowing = false;
    return true;
}

void MGStage::interstitialOpened() {
    // Once it is open the time limit no longer applies, and the wave waits for
    // resumeAfterInterstitial. An opening with no wave waiting is ignored.
    if (_bAutoInstOn) _interstitialShowing = true;
}

void MGStage::checkInterstitialWait() {
    if (!_bAutoInstOn || _interstitialShowing) return;
    // A request that does not open within kInterstitialOpenSeconds is given up and the wave
    // starts, so the match cannot hang on it.
    if (wg::Time::unscaledTime() - _interstitialAskTime < kInterstitialOpenSeconds) return;
    startWaitingWave();
}

void MGStage::resumeAfterInterstitial() {
    // If the time limit has already started the wave, a late return finds the flag down and does
    // not start it a second time.
    if (!_bAutoInstOn) return;
    if (UIRootTopBar* bar = topBar()) bar->setGameStatus();
    startWaitingWave();
}

void MGStage::startWaitingWave() {
    // Both flags go down before the start, so neither the time limit nor a return can start the
    // same wave again.
    _bAutoInstOn = false;
    _interstitialShowing = false;
    startWave();
}

void MGStage::initStageByAutoBattle() {
    // Only a base that is a CONBoss has its HP restored; a missing or different one is passed
    // over.
    if (auto* castle = dynamic_cast<CONBoss*>(getBaseEntity(eTeam::Team1))) castle->restoreMyHp();
    MGGame* match = stageGame();
    if (match && match->_gTeamManager) match->_gTeamManager->removeBaseAttackers();
    setFootmanToBase();
    if (UIRootTopBar* bar = topBar()) {
        bar->object().setActive(true);
        setShown(bar->_bossHpBarObj.get(), false);
    }
    if (UIRootGame* screen = battleScreen()) setShown(screen->_waveBarObj.get(), true);
    resetDecision();
    UserData::_myAutoBalData.adsCount += 1;
    // Stays off until startWave sets it, so no WP is gained while an advertisement holds the wave
    // back.
    Global::_bDuringStage = false;
}
