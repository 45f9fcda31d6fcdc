/*
 * Empties the WP map and enters both teams at 0.
 */
#include "battle/GamePlayData.h"

void GamePlayData::init() {
    _wpDic.clear();
    _wpDic[eTeam::Team1] = 0;
    _wpDic[eTeam::Team2] = 0;
}
