// The champion and infinity popups: which champion stages and difficulties are open, the champion and infinity
// starts with their stamina and conditions, the infinity milestones claimed one after another, and the infinity
// wave and best wave that won waves move. The popups are opened through the lobby of the headless game.
#include "battle/MGChamp.h"
#include "battle/MGGame.h"
#include "battle/MGStage.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/tables/DBLoader.h"
#include "lobby/UIRootLobby.h"
#include "lobby/modes/ModeRules.h"
#include "lobby/modes/UIBossPopup.h"
#include "lobby/modes/UIInfinityPopup.h"
#include "shop/UIStamina.h"

#include "foundation/GameAppFixture.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using D = eDifficulty;

// The lock rules are checked first as plain functions over lists of won stage numbers, and then
// the popups through a fixture that boots the game and waits for the lobby and the match. The
// tests call the click handlers directly, so a refusal has to come from the handler and not from
// input that never arrives. Player state lives in static fields of UserData, UserStageData,
// UserItemData and Global: a test writes what it depends on before it opens a popup or clicks, and
// reads the outcome from the same fields. Wave changes need frames to run after the enemy's
// defeat.
TEST(ChampionLocks, BallsAndDifficultiesOpenWithTheWinsOfTheirDifficulty) {
    struct Case {
        // A stage number is the stage times 100 plus the difficulty from 1 to 6, so 502 is the
        // fifth stage won on HARD.
        std::vector<std::int32_t> won;
        D difficulty;
        // This equals the number of wins on the tested difficulty: six NORMAL wins open index 6,
        // and none leave just index 0.
        std::int32_t lastOpenBall; // from 0
        // The lock is judged apart from the balls. With no wins HARD is locked, yet ballOpen still
        // accepts its ball 0, so a caller has to ask both.
        bool locked;
    };
    const std::vector<Case> cases = {
        {{}, D::NORMAL, 0, false},
        {{}, D::HARD, 0, true},
        {{}, D::LEGEND, 0, true},
        {{101, 201, 301, 401}, D::HARD, 0, true},       // four NORMAL wins do not open HARD
        {{101, 201, 301, 401, 501}, D::HARD, 0, false}, // the fifth does
        {{101, 201, 301, 401, 501, 601}, D::NORMAL, 6, false},
        {{101, 201, 301, 401, 501, 102}, D::HARD, 1, false},
        {{102, 202, 302, 402, 502}, D::EXPERT, 0, false},
        {{106, 100, 107, -3}, D::LEGEND, 1, true}, // numbers that name no difficulty count for none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "wins " << c.won.size() << ", difficulty " << difficultyName(c.difficulty));
        modes::ClearCounts counts = modes::clearCounts(c.won);
        EXPECT_TRUE(modes::ballOpen(c.lastOpenBall, counts, c.difficulty));
        // Together with the check above this pins the edge from both sides: with one HARD win
        // index 1 is open and index 2 is not.
        EXPECT_FALSE(modes::ballOpen(c.lastOpenBall + 1, counts, c.difficulty));
        EXPECT_EQ(modes::difficultyLocked(c.difficulty, counts), c.locked);
    }
    // Here the stage counts from 1, unlike the ball index above: stage 2 on LEGEND is 2 * 100 + 6
    // = 206.
    EXPECT_EQ(modes::champIndex(1, D::NORMAL), 101);
    EXPECT_EQ(modes::champIndex(2, D::LEGEND), 206);
}

struct ModesTest : GameAppTest {
    ModesTest() {
        startApp(5);
        // Both pointers are awaited because the accessors below dereference them unchecked. A
        // fatal assertion cannot be used in a constructor, so a timeout is recorded as a failure
        // and the code runs on.
        EXPECT_TRUE(until([] { return GameSceneClass::_gLobbyUiRoot && GameSceneClass::_gMGGame; }, 30));
        if (wg::Object* gift = GameSceneClass::_gLobbyUiRoot->firstRewardPopupObj.get()) gift->setActive(false);
        frames(0.5);
    }
    // The chosen champion and the mode flag are static and outlive the fixture, so without this a
    // later test would begin with a champion battle still marked as running.
    ~ModesTest() override {
        UserData::_selectChampData.reset();
        Global::_bDuringChampMode = false;
    }

    UIRootLobby& lobby() { return *GameSceneClass::_gLobbyUiRoot; }
    MGStage& stage() { return *GameSceneClass::_gMGGame->_gStageManager; }
    // Gives an empty string when there is no alert object. It does not look at whether the alert
    // is visible, so the text of an earlier alert would be returned too.
    std::string alertText() {
        wg::Object* alert = app->world().find("UIRoot/UISimpleAlert");
        return alert ? alert->find("Text")->getComponent<wg::Text>()->text() : "";
    }
    // Every parent must be active as well. Null counts as not shown, so a negative check also
    // passes for an object that does not exist.
    static bool shown(wg::Object* object) { return object && object->activeInHierarchy(); }
    // Needs _bChampModeOpen set beforehand, since the returned reference is taken from the popup
    // pointer. The test of the closed mode calls OnClickBoss itself for that reason.
    UIBossPopup& openChampions() {
        lobby().OnClickBoss();
        frames(0.3);
        UIBossPopup* popup = GameSceneClass::_gUIBossPopup.get();
        EXPECT_TRUE(popup);
        return *popup;
    }
    UIInfinityPopup& openInfinity() {
        lobby().OnClickIfStart();
        frames(0.3);
        UIInfinityPopup* popup = GameSceneClass::_gUIInfinityPopup.get();
        EXPECT_TRUE(popup);
        return *popup;
    }
    // Wins the match that runs, as the enemy's fall does, and lets the win take effect.
    void winTheWave() {
        stage().defeatMessage(eTeam::Team2);
        // The half second carries the run past the scene change. Checks of the wave made earlier
        // could still see the old number.
        frames(MGStage::CHANGE_SCENE_TIME + 0.5);
    }
};

TEST_F(ModesTest, TheChampionPopupOpensOnlyWithTheModeAndKeepsLockedStagesShut) {
    UserData::_bChampModeOpen = 0;
    lobby().OnClickBoss();
    frames(0.2);
    EXPECT_FALSE(GameSceneClass::_gUIBossPopup) << "the mode is closed: nothing opens";

    UserData::_bChampModeOpen = 1;
    UserStageData::_champClearList = {101};
    UIBossPopup& popup = openChampions();
    EXPECT_TRUE(shown(popup._flagList[0])) << "the stage won shows its flag";
    EXPECT_FALSE(shown(&popup._imgBattleList[0]->object()));
    EXPECT_TRUE(shown(&popup._imgBattleList[1]->object()));

    // OnClickBall and _bossSelectIdx count from 1 while the lists count from 0, so ball 2 shows
    // _spineList[1] and selects stage number 201.
    popup.OnClickBall(2);
    EXPECT_EQ(UserStageData::_bossSelectIdx, 2) << "one win opens the next stage";
    ASSERT_TRUE(UserData::_selectChampData);
    EXPECT_EQ(UserData::_selectChampData->Index, 201);
    EXPECT_TRUE(shown(popup._spineList[1]));
    EXPECT_FALSE(shown(popup._spineList[0]));

    // Ball 3 is index 2 and would need two NORMAL wins; the list holds one.
    popup.OnClickBall(3);
    EXPECT_EQ(alertText(), "Defeat the champion before this one first.");
    EXPECT_EQ(UserStageData::_bossSelectIdx, 2) << "a locked stage leaves the selection";

    popup.OnClickDiff();
    frames(0.3);
    UIDifficultyPopup& list = *popup._uiDiff;
    // The size is asserted first because the rows are then read by index, NORMAL at 0 and HARD at
    // 1.
    ASSERT_EQ(list._cellList.size(), 6u);
    EXPECT_FALSE(shown(list._cellList[0]->_lockObj.get()));
    EXPECT_TRUE(shown(list._cellList[1]->_lockObj.get())) << "HARD waits for five NORMAL wins";
    list._cellList[1]->OnClickCell();
    EXPECT_EQ(popup._selectDiffi, D::NORMAL) << "a locked row does nothing";
}

TEST_F(ModesTest, AChampionStartCostsItsStaminaAndStartsTheChampionBattle) {
    UserData::_bChampModeOpen = 1;
    UserData::_FirstReturn = 0;
    const std::int32_t cost = DBLoader::etcStage().NeedBossStamina;
    ASSERT_GT(cost, 0);
    // Five more than the cost, so that exactly 5 is left after the one paid start, whatever cost
    // the table holds.
    UserStageData::_staminaCnt = cost + 5;
    UIBossPopup& popup = openChampions();
    EXPECT_FALSE(popup._btnBattle->interactable()) << "before a return and before stage 50 the button is off";
    // The handler is called although the button is off: it must itself refuse, spending nothing
    // and leaving the mode flag unset.
    popup.OnClickBattle();
    EXPECT_EQ(UserStageData::_staminaCnt, cost + 5);
    EXPECT_FALSE(Global::_bDuringChampMode);

    UserData::_FirstReturn = 1;
    // One below the cost is the largest amount that must still be refused.
    UserStageData::_staminaCnt = cost - 1;
    // The popup is hidden and opened again so that the button is judged with the new _FirstReturn.
    // The same address afterwards means that the reference held here stays valid.
    popup.object().setActive(false);
    ASSERT_EQ(&openChampions(), &popup) << "the popup is made once and shown again";
    EXPECT_TRUE(popup._btnBattle->interactable()) << "a return opens the fight";
    popup.OnClickBattle();
    frames(0.3);
    EXPECT_EQ(UserStageData::_staminaCnt, cost - 1) << "short of stamina nothing is spent";
    ASSERT_TRUE(GameSceneClass::_gUIEnergyPopup);
    EXPECT_TRUE(GameSceneClass::_gUIEnergyPopup->object().activeInHierarchy());
    EXPECT_FALSE(Global::_bDuringChampMode);
    GameSceneClass::_gUIEnergyPopup->object().setActive(false);

    UserStageData::_staminaCnt = cost + 5;
    popup.OnClickBattle();
    EXPECT_EQ(UserStageData::_staminaCnt, 5);
    EXPECT_TRUE(Global::_bDuringChampMode);
    EXPECT_FALSE(popup.object().activeSelf());
    ASSERT_TRUE(UserData::_selectChampData);
    EXPECT_EQ(UserData::_selectChampData->Index, 101);
    // OnClickBattle sets the flag at once, but the champion may take some frames to arrive. The
    // defeat below is sent after it stands in Team2's list.
    EXPECT_TRUE(
        until([&] { return !GameSceneClass::_gMGGame->_gChampManager->getChampList(eTeam::Team2).empty(); }, 20))
        << "the champion enters";
    // No frames run between the defeat and the check, so a save put off to a later frame would
    // fail here.
    stage().defeatMessage(eTeam::Team2);
    EXPECT_EQ(PlayerPrefEx::getList<std::int32_t>("_champClearList"), std::vector<std::int32_t>{101})
        << "the win is in the save of the frame that decides it";
}

TEST_F(ModesTest, AnInfinityRunStartsAtTheMainWaveAndItsWonWavesRaiseTheBest) {
    UserData::_FirstReturn = 1;
    UserData::_myWaveData.idx = 7;
    // The stale 1 differs from the main wave 7, so the text WAVE 7 shows that the popup goes by
    // the main wave.
    UserStageData::_ifIdx = 1; // a save from before the infinity wave followed the main one
    UserStageData::_ifBsetIdx = 1;
    UserStageData::_staminaCnt = 30;
    UIInfinityPopup& popup = openInfinity();
    EXPECT_EQ(popup._txtWave->text(), "WAVE 7");
    EXPECT_TRUE(shown(popup._goReturnLock.get()));
    popup.OnClickStart();
    EXPECT_EQ(UserStageData::_staminaCnt, 30 - DBLoader::etcStage().NeedIFStamina);
    EXPECT_EQ(UserData::_myWaveData.idx, 7 + DBLoader::extraValue().IFPlusIdx) << "the run keeps the progress";
    frames(1);
    winTheWave();
    EXPECT_EQ(UserData::_myWaveData.idx, 8);
    // The infinity wave is the next one to play and the best is the last one won, so winning wave
    // 7 gives 8 here and 7 below.
    EXPECT_EQ(UserStageData::_ifIdx, 8);
    EXPECT_EQ(UserStageData::_ifBsetIdx, 7) << "the wave won is the best";
}

TEST_F(ModesTest, APlainBattleMovesTheInfinityWaveButNotTheBest) {
    UserData::_myWaveData.idx = 3;
    UserStageData::_ifBsetIdx = 1;
    // The match starts without the infinity popup. Winning wave 3 moves _ifIdx to 4, but the best
    // stays 1 even though 3 is higher, as this was no infinity run.
    stage().runMatchStart(MGStage::eMatchStart::Battle);
    frames(1);
    winTheWave();
    EXPECT_EQ(UserStageData::_ifIdx, 4);
    EXPECT_EQ(UserStageData::_ifBsetIdx, 1);
}

TEST_F(ModesTest, MilestonesAreClaimedOneAfterAnotherOnceTheBestWaveAllows) {
    const std::vector<InfinityRewardDt>& rows = DBLoader::infinityReward();
    ASSERT_GE(rows.size(), 3u);
    UserItemData::_myItemBoxList.clear();
    // Room for 100 chests keeps the storage limit out of this test; the next test covers it.
    UserItemData::_boxStorageCnt = 100;
    UserItemData::_boxStorageUpCnt = 0;
    // Holds the NeedWave of the last milestone claimed, with 0 for none.
    UserStageData::_ifReward = 0;
    UserStageData::_ifBsetIdx = 1;
    openInfinity();
    UIInfinityReward* offer =
        GameSceneClass::_gUIInfinityPopup->object().getComponentInChildren<UIInfinityReward>(true);
    ASSERT_TRUE(offer);
    offer->Init();
    offer->OnClick();
    EXPECT_EQ(UserStageData::_ifReward, 0) << "below the first milestone nothing is claimed";

    // Init is not called again after this change, so the click has to read the best wave afresh.
    UserStageData::_ifBsetIdx = rows[0].NeedWave;
    offer->OnClick();
    EXPECT_EQ(UserStageData::_ifReward, rows[0].NeedWave);
    ASSERT_EQ(UserItemData::_myItemBoxList.size(), static_cast<std::size_t>(rows[0].BoxCnt));
    EXPECT_EQ(UserItemData::_myItemBoxList[0]._iNo, rows[0].BoxNo);
    EXPECT_EQ(offer->_gdeData.NeedWave, rows[1].NeedWave);
    // The best wave still equals rows[0].NeedWave. From the second row on, a claim asks for the
    // wave of the row before, so this one passes and the third, which asks for rows[1].NeedWave,
    // does not.
    offer->OnClick();
    EXPECT_EQ(UserStageData::_ifReward, rows[1].NeedWave) << "the next row asks only for the row claimed before";
    offer->OnClick();
    EXPECT_EQ(UserStageData::_ifReward, rows[1].NeedWave) << "the third asks for the second";

    const std::int32_t last = rows.back().NeedWave;
    UserStageData::_ifReward = last;
    UserStageData::_ifBsetIdx = last + modes::kRewardStepPastLast;
    // _ifReward was written directly, so Init has to choose the offer again. Past the table's end
    // it keeps the last row's data while the claimed number goes up by kRewardStepPastLast.
    offer->Init();
    EXPECT_EQ(offer->_gdeData.NeedWave, last);
    offer->OnClick();
    EXPECT_EQ(UserStageData::_ifReward, last + modes::kRewardStepPastLast) << "past the last row each claim adds 50";
    EXPECT_EQ(offer->_txtNextWave->text(), "Next reward at WAVE " + std::to_string(last + modes::kRewardStepPastLast));
}

TEST_F(ModesTest, AClaimThatWouldFillTheBoxListIsRefused) {
    UserItemData::_boxStorageCnt = 10;
    UserItemData::_boxStorageUpCnt = 0;
    UserStageData::_ifReward = 0;
    UserStageData::_ifBsetIdx = DBLoader::infinityReward().front().NeedWave;
    // The counts 9 and 8 below depend on a reward of one chest.
    ASSERT_EQ(DBLoader::infinityReward().front().BoxCnt, 1);
    // With room for 10, nine held plus one would make 10, and reaching the limit is already
    // refused. Eight plus one makes 9 and passes.
    UserItemData::_myItemBoxList.assign(9, Item{});
    openInfinity();
    UIInfinityReward* offer =
        GameSceneClass::_gUIInfinityPopup->object().getComponentInChildren<UIInfinityReward>(true);
    ASSERT_TRUE(offer);
    offer->Init();
    offer->OnClick();
    EXPECT_EQ(alertText(), "Your chest storage is full.");
    EXPECT_EQ(UserItemData::_myItemBoxList.size(), 9u);
    EXPECT_EQ(UserStageData::_ifReward, 0);

    UserItemData::_myItemBoxList.assign(8, Item{});
    // The same offer is clicked again without Init: a refused claim leaves it ready for another
    // try.
    offer->OnClick();
    EXPECT_EQ(UserItemData::_myItemBoxList.size(), 9u);
    EXPECT_EQ(UserStageData::_ifReward, DBLoader::infinityReward().front().NeedWave);
}

} // namespace
