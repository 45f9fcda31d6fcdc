/*
 * Rewrites its labels every frame from the current match, with no cached value to compare against.
 * While there is no match, update() returns early and a label keeps its last text.
 */
#include "battle/ui/UIShowMonsterLevel.h"

#include "battle/MGGame.h"
#include "battle/MGGameStatistics.h"
#include "battle/MGWave.h"
#include "foundation/GameSceneClass.h"
#include "gamedata/player/UserData.h"

#include "engine/core/Numbers.h"

void UIShowMonsterLevel::describe(wg::Describe& d) { d.ref("_MonLevelText", _MonLevelText); }

void UIShowMonsterLevel::update() {
    if (!GameSceneClass::_gMGGame || !_MonLevelText) return;
    _MonLevelText->setText(wg::formatText(kForm, {std::int64_t{UserData::_myWaveData.monLevel}}));
}

void UIShowRemainMonster::describe(wg::Describe& d) { d.ref("_myRemainMonText", _myRemainMonText); }

void UIShowRemainMonster::update() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    if (!game || !game->_gWaveManager || !_myRemainMonText) return;
    // Without a statistics object the kills count as 0, so the label still shows the wave's total,
    // for example 0 of 40.
    std::int64_t kills = MGGameStatistics::exists() ? MGGameStatistics::instance()._userTeamKillCount : 0;
    _myRemainMonText->setText(wg::formatText(kForm, {kills, std::int64_t{game->_gWaveManager->monMaxNumInWave}}));
}

void UIShowStageNumber::describe(wg::Describe& d) { d.ref("_mySubStageText", _mySubStageText); }
