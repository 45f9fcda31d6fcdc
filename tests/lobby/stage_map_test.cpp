// The stage map and its tutorial in the game as it runs, headless: the map decides which cells react from the
// player's clears, and the tutorial holds the game in its tutorial state from its start until it hides.
#include "foundation/GameAppFixture.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserStageData.h"
#include "lobby/UIRootLobby.h"
#include "lobby/stages/StageRules.h"
#include "lobby/stages/UIMap.h"
#include "lobby/stages/UIMapTutorial.h"
#include "lobby/stages/UIModePopup.h"
#include "lobby/stages/UIStageCell.h"

#include "engine/scene/Object.h"

namespace {

struct StageMapTest : GameAppTest {
    StageMapTest() {
        startApp(1);
        EXPECT_TRUE(GameAppTest::until([] { return static_cast<bool>(GameSceneClass::_gLobbyUiRoot); }, 30));
        if (wg::Object* gift = lobby().firstRewardPopupObj.get()) gift->setActive(false);
        frames(0.5);
    }
    UIRootLobby& lobby() { return *GameSceneClass::_gLobbyUiRoot; }
    UIMap& openMap() {
        lobby().object().find("StageMap")->setActive(true);
        frames(0.5);
        return *GameSceneClass::_gUIMap;
    }
};

TEST_F(StageMapTest, TheFirstCellAndTheCellsThatClearsOpenReact) {
    for (std::int32_t stage : {1, 2, 3}) UserStageData::GetStageData(stage)->_clear = stage != 2;
    UIMap& map = openMap();
    ASSERT_EQ(map._cellList.size(), 50U);
    // Stage 1 opens stage 2; stage 2 is not cleared, so stage 3 stays closed whatever its own record says.
    EXPECT_TRUE(map.GetStageCell(1, true)->_open);
    EXPECT_TRUE(map.GetStageCell(2, true)->_open);
    EXPECT_FALSE(map.GetStageCell(3, true)->_open);
    EXPECT_TRUE(map.GetStageCell(4, true)->_open); // a cleared stage 3 opens it
    EXPECT_FALSE(map.GetStageCell(5, true)->_open);
}

TEST_F(StageMapTest, TheInfinityTutorialHoldsTheGameUntilItsSecondTextHasSunk) {
    lobby().createMapTutorial(eMapTutorial::Infinity);
    UIMapTutorial& tutorial = *GameSceneClass::_gUIMapTutorial;
    EXPECT_EQ(Global::_gameStat, eGameStatus::Tutorial);
    frames(2.9);
    EXPECT_FALSE(tutorial._btnInfinity->activeSelf());
    frames(0.3); // 2.5 s to the sinking, and its follow-up half a second into it
    EXPECT_TRUE(tutorial._btnInfinity->activeSelf());
    tutorial.OnClickBtn();
    EXPECT_EQ(Global::_gameStat, eGameStatus::Tutorial);
    frames(3.2);
    EXPECT_FALSE(tutorial.object().activeSelf());
    EXPECT_EQ(Global::_gameStat, eGameStatus::Playing);
    // A later start shows the same overlay again from its first step.
    lobby().createMapTutorial(eMapTutorial::Infinity);
    EXPECT_EQ(GameSceneClass::_gUIMapTutorial.get(), &tutorial);
    EXPECT_EQ(tutorial._step, 0);
}

TEST_F(StageMapTest, HardStaysShutUntilStageFiftyIsCleared) {
    UIMap& map = openMap();
    EXPECT_TRUE(map._diffLockList[0]->activeSelf());
    map.OnClickTestBtn(stages::kHard);
    EXPECT_EQ(map._diff, stages::kNormal);
    EXPECT_EQ(PlayerPrefEx::getInt("_selectDiff"), stages::kNormal);
    EXPECT_EQ(map._cellList.front()->_idx, 1);
    EXPECT_FALSE(map._infoPopup->activeSelf());
}

// The first map after stage 50 tells of HARD once and arms the tutorial that closing the tale starts, once.
TEST_F(StageMapTest, StageFiftyOpensHardTellsOfItOnceAndItsTaleLeadsIntoTheInfinityTutorial) {
    UserStageData::GetStageData(stages::kHardGate)->_clear = true;
    UserData::_FirstReturn = 0;
    UIMap& map = openMap();
    EXPECT_TRUE(map._infoPopup->activeSelf());
    EXPECT_EQ(UserStageData::_mapInfoPopup, 1);
    EXPECT_TRUE(map._tuto);
    map.OnClickTestBtn(stages::kHard);
    EXPECT_EQ(map._cellList.front()->_idx, stages::kHard + 1);
    EXPECT_EQ(PlayerPrefEx::getInt("_selectDiff"), stages::kHard);

    auto* tale = map._infoPopup->getComponent<UIModePopup>();
    ASSERT_NE(tale, nullptr);
    tale->OnClose();
    frames(0.5);
    ASSERT_TRUE(GameSceneClass::_gUIMapTutorial);
    EXPECT_TRUE(GameSceneClass::_gUIMapTutorial->object().activeSelf());
    EXPECT_EQ(UserStageData::_mapTutorial, static_cast<std::int32_t>(eMapTutorial::Infinity));
    GameSceneClass::_gUIMapTutorial->object().setActive(false);
    map._infoPopup->setActive(true);
    tale->OnClose();
    frames(0.5);
    EXPECT_FALSE(GameSceneClass::_gUIMapTutorial->object().activeSelf());
}

} // namespace
