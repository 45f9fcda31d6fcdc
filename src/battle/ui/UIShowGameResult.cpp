/*
 * Fills the panel in one pass each time it is enabled, gathering the outcome from UIRootGame, the
 * rewards from the stage manager and UserData, and the chests from UserItemData. The order inside
 * onEnable() matters: champion mode is read before it is cleared, and the reward texts are written
 * before the storage check may replace them. The last step starts the routine that loads the
 * lobby.
 */
#include "battle/ui/UIShowGameResult.h"

#include "battle/MGGame.h"
#include "battle/MGStage.h"
#include "battle/ui/UIRootGame.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGRes.h"
#include "foundation/MGScene.h"
#include "foundation/Util.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/wallet/Wallet.h"
#include "services/AnalyticsManager.h"

#include "engine/core/Numbers.h"

namespace {

MGStage* resultStage() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    return game ? game->_gStageManager.get() : nullptr;
}

void setText(const wg::Ref<wg::Text>& text, const std::string& words) {
    if (text) text->setText(words);
}

void showResultPart(wg::Object* object, bool shown) {
    if (object) object->setActive(shown);
}

} // namespace

void UIShowGameResult::describe(wg::Describe& d) {
    d.refs("_boxList", _boxList);
    d.ref("_goWin", _goWin);
    d.ref("goLose", goLose);
    d.ref("_winText", _winText);
    d.ref("_stageText", _stageText);
    d.ref("_killText", _killText);
    d.ref("deathText", deathText);
    d.ref("_rewardText", _rewardText);
    d.ref("_goldText", _goldText);
    d.ref("_woodText", _woodText);
    d.ref("_oreText", _oreText);
    d.ref("_getExp", _getExp);
    d.ref("_stoneText", _stoneText);
    d.ref("_imgBack", _imgBack);
}

void UIShowGameResult::onEnable() {
    UIRootGame* screen = GameSceneClass::_gGameUiRoot.get();
    // Without a battle screen the result counts as a loss.
    bool win = screen && screen->_bWinLose;
    // A stage's result names no wave; a won stage wave has already handed the run back to plain waves.
    const MGStage* match = resultStage();
    bool numbered = !Global::_bDuringChampMode && !UserStageData::_selectStage && !(match && match->_stageWaveWon);
    const std::int32_t wave = UserData::_myWaveData.idx;
    // The index is stored with an offset that players do not see: if IFPlusIdx were 1000, an idx
    // of 1012 would show as 12.
    setText(_stageText, numbered ? wg::formatText(Global::getText(kNextWaveText),
                                                  {std::int64_t{wave - DBLoader::extraValue().IFPlusIdx}})
                                 : "");
    // Must stay below the computation of numbered, which depends on this flag.
    Global::_bDuringChampMode = false;
    fillTexts();
    showResultPart(_goWin.get(), win);
    showResultPart(goLose.get(), !win);
    // The event carries the raw index, offset included, so its number can differ from the one on
    // the panel.
    AnalyticsManager::LogEvent((win ? kWinEvent : kLoseEvent) + std::to_string(wave));
    setText(_winText, Global::getText(win ? "Popup_GameResult_Win_name" : "Popup_GameResult_Lose_name"));
    // What the wallet refused for a full storage was never paid: the panel says so.
    const std::int32_t capacity = Wallet::storageCapacity();
    // Has to follow fillTexts(), which has already written the full reward. A balance exactly at
    // the capacity also shows 0.
    if (UserData::_myJewel >= capacity) setText(_oreText, "0");
    if (UserData::_myWood >= capacity) setText(_woodText, "0");
    fillChests();
    startRoutine(AutoPassDelay(), "AutoPassDelay");
}

void UIShowGameResult::fillTexts() {
    UIRootGame* screen = GameSceneClass::_gGameUiRoot.get();
    MGStage* match = resultStage();
    setText(_rewardText, Global::getText("Popup_GameResult_Reward"));
    setText(_stoneText, wg::formatNumber(std::int64_t{screen ? screen->_stoneCnt : 0}));
    setText(_goldText, Util::GetNumberByKMBT(match ? match->_rewardGoldTemp : 0));
    setText(_getExp, wg::formatText(kExpForm, {std::int64_t{UserData::_rewardExp}}));
    // One amount feeds both the wood and the ore label; onEnable() may then set either of them to
    // 0 on its own.
    std::string jewels = wg::formatText("{0}", {std::int64_t{match ? match->_victoryRewardJewel : 0}});
    setText(_woodText, jewels);
    setText(_oreText, jewels);
}

void UIShowGameResult::fillChests() {
    const auto& found = UserItemData::_waveGetItem;
    // Runs over the slots and not the chests: with five slots and three chests the last two slots
    // are hidden, and chests beyond the last slot are not drawn.
    for (std::size_t i = 0; i < _boxList.size(); ++i) {
        wg::Image* slot = _boxList[i];
        if (!slot) continue;
        bool shown = i < found.size();
        slot->object().setActive(shown);
        if (shown && MGRes::exists()) slot->setSprite(MGRes::Instance().GetItemSprite(found[i]._iNo));
    }
}

wg::Routine UIShowGameResult::AutoPassDelay() {
    co_await wg::seconds(kReturnSeconds);
    MGScene::Instance().changeSceneWithLoading(eSceneName::Lobby);
}
