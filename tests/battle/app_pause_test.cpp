// The match manager when the game goes to the background and comes back, in the headless game: leaving stores
// the time and saves, pauses a running match and leaves the lobby as it was; coming back starts nothing unless an
// automatic wave waited for an advertisement.
#include "battle/MGGame.h"
#include "battle/MGStage.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/Util.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "lobby/UIRootLobby.h"

#include "foundation/GameAppFixture.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <gtest/gtest.h>

namespace {

struct AppPauseTest : GameAppTest {
    AppPauseTest() { startInLobby(1); }
    MGGame& game() { return *GameSceneClass::_gMGGame; }
};

TEST_F(AppPauseTest, LeavingTheLobbySavesTheTimeAndChangesNothingElse) {
    UserData::SetBldgCompleteCnt(2);
    const eGameStatus before = Global::_gameStat;
    game().onApplicationPause(true);
    EXPECT_EQ(Global::_gameStat, before);
    EXPECT_EQ(PlayerPrefEx::getInt("_outUnixTime"), Util::GetUnixTime());
    EXPECT_EQ(PlayerPrefEx::getInt("_BldgCnt"), 0) << "buildings finished while away are counted afresh";
    game().onApplicationPause(false);
    frames(0.5);
    EXPECT_EQ(Global::_gameStat, before);
    EXPECT_FALSE(Global::_bDuringStage) << "no wave starts by itself";
}

TEST_F(AppPauseTest, LeavingAMatchPausesItAndComingBackLeavesItPaused) {
    game()._gStageManager->runMatchStart(MGStage::eMatchStart::Battle);
    frames(0.5);
    ASSERT_TRUE(Global::_bDuringStage);
    ASSERT_EQ(Global::_gameStat, eGameStatus::Playing);
    game().onApplicationPause(true);
    EXPECT_EQ(Global::_gameStat, eGameStatus::Paused);
    EXPECT_FLOAT_EQ(wg::Time::timeScale(), 0);
    game().onApplicationPause(false);
    frames(0.5);
    EXPECT_EQ(Global::_gameStat, eGameStatus::Paused) << "the player resumes from the pause panel";
    EXPECT_TRUE(Global::_bDuringStage);
}

} // namespace
