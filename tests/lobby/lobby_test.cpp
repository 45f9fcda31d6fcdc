// The lobby as the game builds it, headless: each of the sixteen lobby buttons runs its own command, the main
// frame stands in when the lobby first shows and a tap on the lit tab slides it out and back, and the top bar's
// pause button stops and restarts the game at the speed chosen before.
#include "app/Game.h"
#include "app/UIGameAwake.h"
#include "collection/UIBtnConHeroView.h"
#include "collection/UIHeroDetailPopup.h"
#include "collection/UILevelUp.h"
#include "collection/UILobbyMinionCell.h"
#include "collection/UIShowHeroBtn.h"
#include "collection/UpgradeCosts.h"
#include "collection/items/UIItemTutorial.h"
#include "foundation/Environments.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGLayer.h"
#include "foundation/MGScene.h"
#include "foundation/MGSound.h"
#include "foundation/PlaySpeedChanger.h"
#include "foundation/UIRoot.h"
#include "foundation/Util.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/player/UserTownData.h"
#include "lobby/UICastleBoard.h"
#include "lobby/UICursorData.h"
#include "lobby/UIPopupNotify.h"
#include "lobby/UIRootLobby.h"
#include "lobby/UIRootTopBar.h"
#include "lobby/WaveCheck.h"
#include "services/LocalNotifications.h"

#include "foundation/GameAppFixture.h"

#include "engine/TempFolder.h"
#include "engine/core/Time.h"
#include "engine/platform/App.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>

namespace {

using B = UIRootLobby::eLobbyButtons;

// Brings the game to a standing lobby for each case and offers two ways in: tapAt sends a real
// press through the event system, while the cases may also call the lobby's own methods directly.
// Player data and globals are static, so a case writes the values it depends on before it acts.
struct LobbyTest : GameAppTest {
    LobbyTest() {
        startApp(1);
        // Both roots are awaited, since the helpers below dereference them without a check.
        EXPECT_TRUE(until([] { return GameSceneClass::_gLobbyUiRoot && GameSceneClass::_gTopBarUiRoot; }, 30));
        // The new player's gift covers the lobby until it is claimed; these cases are about what lies under it.
        if (wg::Object* gift = lobby().firstRewardPopupObj.get()) gift->setActive(false);
        frames(0.5);
    }
    // Hides the base fixture's method only to give the wait a default limit of 5 seconds.
    bool until(const std::function<bool()>& done, double seconds = 5) { return GameAppTest::until(done, seconds); }
    // Taps the middle of an object through the event system. Press and release get a frame of
    // their own, so the game runs a step with the pointer down before it goes up again.
    void tapAt(wg::Object& object) {
        wg::Layout::run(app->world()); // the places that the layout groups give, as the events will see them
        wg::Vec2 at = object.rect()->rect().center();
        app->events().pointerMove(at);
        app->events().pointerDown(at);
        app->frame(wg::App::kStepSeconds);
        app->events().pointerUp(at);
        app->frame(wg::App::kStepSeconds);
    }

    UIRootLobby& lobby() { return *GameSceneClass::_gLobbyUiRoot; }
    UIRootTopBar& topBar() { return *GameSceneClass::_gTopBarUiRoot; }
    // Dereferences the button unchecked; the naming case asserts that all of them exist.
    wg::Object& buttonObject(B value) { return lobby().button(value)->object(); }
    float frameX() { return lobby().mainFrameObj->localPosition().x; }
    // The clip of the effect played last, and how many effects have played at all.
    const std::string& lastEffect() {
        // The sources form a ring and _effIdx is the place after the one used last. Adding
        // _effMaxNum before the modulo keeps the step back from going below zero: with 10 sources
        // and the index at 0, (0 + 10 - 1) % 10 gives 9.
        MGSound& sound = MGSound::instance();
        return sound._effSource[(sound._effIdx + sound._effMaxNum - 1) % sound._effMaxNum].myName;
    }
    // A place in the ring rather than a total. The cases only compare it before and after a
    // command to see whether a sound was played.
    std::int32_t effectCursor() { return MGSound::instance()._effIdx; }
    // A hidden stand-in for a popup that a later part of the game brings.
    wg::Object& marker(wg::Ref<wg::Object>& into, const char* name) {
        // The object is a child of the lobby and starts hidden, so that finding it active later
        // proves that the command showed it. Storing it in the lobby's own reference is what makes
        // the command act on it.
        wg::Object& o = app->world().createObject(name, &lobby().object(), false);
        o.setActive(false);
        into.set(&o);
        return o;
    }
    // The lobby made anew through the loading screen, as after a match; the old one is known by a weak handle, as
    // the new one may stand at the same address.
    bool revisitLobby() {
        wg::Weak<UIRootLobby> old(&lobby());
        MGScene::instance().changeSceneWithLoading(eSceneName::Lobby);
        // Both conditions are needed: the global still points to the old lobby when the change is
        // asked for, so testing it alone would end the wait at once.
        return until([&old] { return !old && GameSceneClass::_gLobbyUiRoot; }, 20);
    }
    // Tower placing, as a tower card's equip starts it.
    void pickTower(ePrefabs kind) {
        // Ownership and the picked kind have to be in place before the last call, which starts
        // placing from them: it slides the main frame out and moves it before the shadow in the
        // sibling order.
        UserData::_myTowerData[kind]._bOwned = true;
        UICursorData::_pickTowerName = kind;
        lobby().btnClickBackShadowWindow();
    }
};

// The names are checked both ways, from value to object name and from name back to value, because
// btnClick is handed only the object. A button renamed in the scene or an enum entry moved out of
// order shows up here.
TEST_F(LobbyTest, TheSixteenButtonsAreNamedAfterTheirValuesInTheirOrder) {
    // Fatal on purpose: the loop would otherwise ask for buttons that the list does not hold.
    ASSERT_EQ(lobby()._myButtons.size(), static_cast<std::size_t>(UIRootLobby::kLobbyButtonCount));
    for (int i = 0; i < UIRootLobby::kLobbyButtonCount; ++i) {
        auto value = static_cast<B>(i);
        ASSERT_NE(lobby().button(value), nullptr) << i;
        EXPECT_EQ(buttonObject(value).name(), UIRootLobby::buttonName(value));
        EXPECT_EQ(UIRootLobby::buttonFromName(UIRootLobby::buttonName(value)), i);
    }
}

// Nine commands are listed by hand, six slot buttons are added by the loop and the match start
// comes last, which makes sixteen. All of them run in one lobby, so what a case changes stays for
// those after it, and their order matters.
TEST_F(LobbyTest, EachButtonRunsItsCommand) {
    // Enough of both currencies that no purchase below is refused for its price.
    UserData::_myRealGold = 1'000'000;
    UserData::_myRealEnhanceStone = 1'000'000;
    // arrange runs just before the click and check right after it. Values to compare with are read
    // in arrange, not when the table is built, because earlier cases have spent money and moved
    // the sound index by then.
    struct Case {
        B button;
        std::function<void()> arrange;
        std::function<void()> check;
    };
    // Scratch values that the lambdas share by reference, each filled in arrange and read in the
    // check of the same case. They serve more than one meaning: gold also holds enhancement
    // stones, and cursor also holds a sibling index.
    std::int32_t gateLevel = 0, cursor = 0;
    double gold = 0;
    wg::Object* shown = nullptr;
    std::vector<Case> cases = {
        {B::UpgradeGate, [&] { gateLevel = UserData::_GateLevel, gold = UserData::_myRealGold; },
         [&] {
             // The price is that of the level left behind. From level 1 the gate goes to 2 and
             // costs levelUpCost(kGateCostRow, 1), so the old level must be kept for the sum.
             EXPECT_EQ(UserData::_GateLevel, gateLevel + 1);
             EXPECT_EQ(PlayerPrefEx::getInt("_GateLevel"), gateLevel + 1) << "saved with the payment";
             EXPECT_DOUBLE_EQ(UserData::_myRealGold, gold - levelUpCost(kGateCostRow, gateLevel));
             EXPECT_EQ(lastEffect(), "effect_etc_coin");
         }},
        {B::GateEnhance, [&] { gold = UserData::_myRealEnhanceStone; },
         [&] {
             // The gate starts without enhancement, so the first step leads to 1 at the price for
             // 0. A missing save is read as a default record, which makes the comparison fail
             // instead of ending the test with an exception.
             EXPECT_EQ(UserData::_myGateData.enhanceLv, 1);
             EXPECT_EQ(PlayerPrefEx::getClass<GateData>("_myGateData").value_or(GateData{}).enhanceLv, 1);
             EXPECT_DOUBLE_EQ(UserData::_myRealEnhanceStone, gold - enhanceCost(kGateEnhanceIndex, 0));
             EXPECT_EQ(lastEffect(), "vm_sfx_main_levelup");
         }},
        {B::UpgradeBowman, [&] { cursor = effectCursor(), gold = UserData::_myRealGold; },
         [&] {
             // This button is kept but buys nothing, so both the sound index and the gold must
             // stay as they were.
             EXPECT_EQ(effectCursor(), cursor) << "nothing at all, not even a sound";
             EXPECT_DOUBLE_EQ(UserData::_myRealGold, gold);
         }},
        {B::PickGate,
         [&] {
             // Starts from the opposite of what is expected, another tab lit and the frame out, so
             // that both checks need a real change.
             lobby().tglHero->setIsOn(true);
             lobby().setAniMainFrmUi(true);
         },
         [&] {
             EXPECT_TRUE(lobby().tglBase->isOn());
             EXPECT_FALSE(lobby().bMainFrameHide) << "the castle board slides in";
         }},
        {B::TowerPickClose,
         [&] {
             // The index is read before pickTower, because placing moves the frame to a spot
             // before the shadow. Read afterwards, it would be the moved place, and the check for
             // the return to the old one would mean nothing.
             std::size_t frameAt = lobby().mainFrameObj->siblingIndex();
             pickTower(ePrefabs::RedCannon1);
             EXPECT_LT(lobby().mainFrameObj->siblingIndex(), lobby().towerEquipShadowObj->siblingIndex());
             cursor = static_cast<std::int32_t>(frameAt);
         },
         [&] {
             EXPECT_EQ(lobby().mainFrameObj->siblingIndex(), static_cast<std::size_t>(cursor)) << "back in its place";
             EXPECT_FALSE(lobby().towerEquipShadowObj->activeSelf());
             EXPECT_TRUE(lobby()._clickBtnGroup1->activeSelf());
             EXPECT_FALSE(lobby().bMainFrameHide) << "the frame that placing slid out comes back";
         }},
        {B::TowerBuild, [&] { lobby().subPopupObj->setActive(true); },
         [&] { EXPECT_FALSE(lobby().subPopupObj->activeSelf()); }},
        {B::TowerSort, [&] { cursor = effectCursor(); },
         [&] {
             EXPECT_NE(effectCursor(), cursor);
             EXPECT_EQ(lastEffect(), "fx_click_02");
         }},
        {B::TowerRemove, [&] { shown = &marker(lobby()._towerRemovePopupObj, "RemovePopup"); },
         [&] { EXPECT_TRUE(shown->activeSelf()); }},
        {B::Return,
         [&] {
             shown = &marker(lobby()._returnPopupObj, "ReturnPopup");
             // The return is refused on wave 1 and before its entry in the unlock list, so the
             // larger of the two limits is used: an entry of 1 gives wave 2, an entry of 50 gives
             // wave 50.
             UserData::_myWaveData.idx = std::max(2, checkWave(eWaveCheck::Return));
         },
         [&] { EXPECT_TRUE(shown->activeSelf()); }},
    };
    // Relies on PickTop1 and the five values after it, and on RedCannon1 and the five after it,
    // being consecutive in their enums. Each slot gets a kind of its own, so no case pushes out a
    // tower placed by an earlier one.
    for (int slot = 0; slot < 6; ++slot) {
        auto kind = static_cast<ePrefabs>(static_cast<int>(ePrefabs::RedCannon1) + slot);
        // kind and slot are captured by value, as they are gone once the loop has moved on, while
        // the shared scratch values stay by reference.
        cases.push_back({static_cast<B>(static_cast<int>(B::PickTop1) + slot), [&, kind] { pickTower(kind); },
                         [&, kind, slot] {
                             // The deck list counts slots from 0 and _myDeckNum from 1, where 0
                             // means on no slot: the first button fills entry 0 and gives the
                             // tower number 1.
                             EXPECT_EQ(UserData::_myTowerDeckList[static_cast<std::size_t>(slot)], kind);
                             EXPECT_EQ(UserData::_myTowerData[kind]._myDeckNum, slot + 1);
                             EXPECT_EQ(PlayerPrefEx::getList<ePrefabs>("_myTowerDeckList"), UserData::_myTowerDeckList);
                             EXPECT_FALSE(lobby().towerEquipShadowObj->activeSelf()) << "placing ends with the tap";
                         }});
    }
    // Last: the match start takes the lobby away.
    cases.push_back({B::Battle, [] {},
                     [&] {
                         EXPECT_EQ(lastEffect(), "fx_click_02");
                         // The scene changes over several frames, so the case waits until the
                         // match root stands and the lobby root is gone.
                         EXPECT_TRUE(
                             until([] { return GameSceneClass::_gGameUiRoot && !GameSceneClass::_gLobbyUiRoot; }));
                         EXPECT_EQ(Global::_nowGameMode, eNowGameMode::BattleGround);
                     }});

    for (const Case& c : cases) {
        // Names the button in the message of any check that fails inside the lambdas.
        SCOPED_TRACE(UIRootLobby::buttonName(c.button));
        c.arrange();
        // Calls the command handler directly instead of tapping, so a panel left over the button
        // by an earlier case does not matter here.
        lobby().btnClick(&buttonObject(c.button));
        c.check();
    }
}

// Three refusals: a return from the first wave, a gate level without gold, and a slot button with
// no tower picked.
TEST_F(LobbyTest, ACommandThatIsNotYetOpenDoesNothing) {
    wg::Object& popup = marker(lobby()._returnPopupObj, "ReturnPopup");
    UserData::_myWaveData.idx = 1;
    // With the first return already made, the wave is the only thing left that can hold the popup
    // back.
    UserData::_FirstReturn = 1;
    lobby().btnClick(&buttonObject(B::Return));
    EXPECT_FALSE(popup.activeSelf()) << "no return from the first wave, even after a return";

    UserData::_myRealGold = 0;
    std::int32_t level = UserData::_GateLevel;
    lobby().btnClick(&buttonObject(B::UpgradeGate));
    EXPECT_EQ(UserData::_GateLevel, level);

    // A slot tap outside placing only opens the tower tab.
    lobby().btnClick(&buttonObject(B::PickTop1));
    EXPECT_TRUE(lobby().tglTower->isOn());
    EXPECT_EQ(UserData::_myTowerDeckList[0], ePrefabs::None);
}

// The deck list and each tower's own _myDeckNum describe the same placement from two sides, so a
// move has to update both. The case follows one tower pushed out of slot 0, then the other from
// slot 0 to slot 1, then off the deck.
TEST_F(LobbyTest, ATowerPlacedOnAnOccupiedSlotSendsTheOldOneBackAndMovesFromItsOwnSlot) {
    pickTower(ePrefabs::RedCannon1);
    lobby().equipTower(0);
    pickTower(ePrefabs::BlueFrost1);
    lobby().equipTower(0);
    // The displaced tower has to lose its number as well; otherwise it would claim a slot whose
    // entry names another tower.
    EXPECT_EQ(UserData::_myTowerData[ePrefabs::RedCannon1]._myDeckNum, 0);
    EXPECT_EQ(UserData::_myTowerDeckList[0], ePrefabs::BlueFrost1);

    // The same tower put on another slot leaves the first one instead of standing twice.
    pickTower(ePrefabs::BlueFrost1);
    lobby().equipTower(1);
    EXPECT_EQ(UserData::_myTowerDeckList[0], ePrefabs::None);
    EXPECT_EQ(UserData::_myTowerDeckList[1], ePrefabs::BlueFrost1);
    EXPECT_EQ(UserData::_myTowerData[ePrefabs::BlueFrost1]._myDeckNum, 2);

    // removeTower works on the picked kind and finds the slot from it. The pick is written
    // directly, without pickTower, because removing needs no placing mode.
    UICursorData::_pickTowerName = ePrefabs::BlueFrost1;
    lobby().removeTower();
    EXPECT_EQ(UserData::_myTowerDeckList[1], ePrefabs::None);
    lobby().removeTower(); // on no slot any more: nothing to take off
    // The second call meets a number of 0, which must not be turned into slot -1.
    EXPECT_EQ(UserData::_myTowerData[ePrefabs::BlueFrost1]._myDeckNum, 0);
}

// Checks the flag and the position together, since bMainFrameHide says where the frame belongs and
// the x coordinate whether the slide has brought it there.
TEST_F(LobbyTest, TheMainFrameStandsInWhenFirstShownAndTheLitTabSlidesItOutAndBack) {
    EXPECT_FALSE(lobby().bMainFrameHide);
    EXPECT_FLOAT_EQ(frameX(), UIRootLobby::kFrameInX);
    wg::Object& castleTab = *lobby().tabBtnBaseObj;
    tapAt(castleTab);
    // Long enough for the slide to end; the exact comparison below would fail on a frame still
    // moving.
    frames(0.3);
    EXPECT_TRUE(lobby().bMainFrameHide);
    EXPECT_FLOAT_EQ(frameX(), UIRootLobby::kFrameOutX);
    EXPECT_TRUE(lobby().tglBase->isOn()) << "the tapped tab stays lit";
    tapAt(castleTab);
    frames(0.3);
    EXPECT_FALSE(lobby().bMainFrameHide);
    EXPECT_FLOAT_EQ(frameX(), UIRootLobby::kFrameInX) << "back where it stood at first";

    // Another tab while the frame stands in changes the board only.
    tapAt(*lobby().tabBtnHeroObj);
    frames(0.3);
    EXPECT_FALSE(lobby().bMainFrameHide);
    EXPECT_TRUE(lobby().object().find("MainFrame/Boards/Heroes")->activeSelf());
    EXPECT_FALSE(lobby().object().find("MainFrame/Boards/Castle")->activeSelf());
}

// The button toggles on _gameStat, so the status is set to Playing before the first press. The
// same press has to change the status, the time scale and the panel together.
TEST_F(LobbyTest, ThePauseButtonStopsTheGameAndResumesAtTheSpeedChosenBefore) {
    UIRootTopBar& bar = topBar();
    wg::Object& panel = *bar._pausePopupObj;
    wg::RectTransform& rect = *panel.rect();
    Global::_gameStat = eGameStatus::Playing;
    // A speed other than 1, so that resuming at the normal speed instead of the chosen one would
    // be noticed.
    PlaySpeedChanger::Set(2);

    bar.btnClickPause();
    EXPECT_EQ(Global::_gameStat, eGameStatus::Paused);
    EXPECT_FLOAT_EQ(wg::Time::timeScale(), 0);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(rect.offsetMin(), (wg::Vec2{0, 0})) << "on screen";

    bar.btnClickPause();
    EXPECT_EQ(Global::_gameStat, eGameStatus::Playing);
    EXPECT_FLOAT_EQ(wg::Time::timeScale(), 2);
    EXPECT_FALSE(panel.activeSelf());
    // The panel is hidden and also moved: offsetMin is zero on screen and _screenHalf when parked.
    EXPECT_EQ(rect.offsetMin(), Environments::_screenHalf) << "parked off screen again";

    // Any status but playing resumes, a tutorial's too.
    Global::_gameStat = eGameStatus::Tutorial;
    // Goes straight to the switch behind the status. It treats Playing as the one state to pause
    // from, so from Tutorial it ends in Playing with the panel closed.
    bar.setGameStatus();
    EXPECT_EQ(Global::_gameStat, eGameStatus::Playing);
    EXPECT_FALSE(panel.activeSelf());
}

// The bar lives on from the lobby into the match and changes its layout on the way, so the
// reference taken here stays usable after the scene change.
TEST_F(LobbyTest, TheTopBarStandsInItsLobbyLayoutUntilAMatchStartSwitchesItToBattle) {
    UIRootTopBar& bar = topBar();
    auto plusShown = [&bar] { return bar._plusBtnList[0]->enabled(); };
    EXPECT_FALSE(bar._hpBarObj->activeSelf());
    EXPECT_FALSE(bar._pauseBtnObj->activeSelf());
    EXPECT_FALSE(plusShown()) << "a new player has no best wave above 2";

    // The "+" buttons show from a best stage above 5 or a best wave above 2.
    struct Case {
        std::int32_t bestStage, bestWave;
        bool shown;
    };
    // Both limits are strict and either one is enough: 5 and 2 show nothing, 6 and 2 pass by the
    // stage, 5 and 3 by the wave. The last case leaves the buttons shown, which gives the match
    // start below something to hide.
    for (Case c : {Case{5, 2, false}, Case{6, 2, true}, Case{5, 3, true}}) {
        UserStageData::_bestStageIdx = c.bestStage;
        UserData::_myWaveData._myBestWaveIdx = c.bestWave;
        bar.PlusBtnActiveCheck();
        EXPECT_EQ(plusShown(), c.shown) << c.bestStage << " " << c.bestWave;
    }

    lobby().btnClick(&buttonObject(B::Battle));
    ASSERT_TRUE(until([] { return GameSceneClass::_gGameUiRoot && !GameSceneClass::_gLobbyUiRoot; }));
    // Compares addresses: an equal but newly made bar would not do, as the checks below read the
    // old reference.
    EXPECT_EQ(GameSceneClass::_gTopBarUiRoot.get(), &bar) << "the same bar serves the match";
    EXPECT_TRUE(bar._hpBarObj->activeSelf());
    EXPECT_TRUE(bar._pauseBtnObj->activeSelf());
    EXPECT_FALSE(plusShown()) << "the battle has no shop to lead to";
    EXPECT_FALSE(bar._topSubOption->activeSelf()) << "the lobby-only entries leave with the lobby";
}

// A clip that the content lacks stops the game, so each sound the lobby plays by name must be there.
TEST_F(LobbyTest, TheModeEntriesAndTheTimedRewardPlayTheirOwnSounds) {
    // The boss entry needs its mode open, or its handler would not get as far as the sound.
    UserData::_bChampModeOpen = 1;
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"NEW_Infinite_Popup", [this] { lobby().OnClickIfStart(); }},
        {"NEW_Champ_Popup", [this] { lobby().OnClickBoss(); }},
        {"effect_tower_build", [this] { lobby().OnClaimPrizeTimedRewards(0); }},
    };
    for (const auto& [clip, run] : cases) {
        run();
        EXPECT_EQ(lastEffect(), clip);
    }
}

// Follows a troop's row from locked to open, then a purchase through the bowman's row as far as
// the saved record.
TEST_F(LobbyTest, ATroopRowOpensOnceTheBarrackTrainsItsTroopAndSellsALevelThatIsKeptAtOnce) {
    auto row = [this](ePrefabs kind) -> UILobbyMinionCell& {
        // Searches by troop type, so the case does not depend on the order of the rows. A missing
        // row throws, which gtest reports as a failure, rather than handing back a reference to
        // nothing.
        for (const auto& cell : lobby()._minionCellList)
            if (cell->GetMinionType() == kind) return *cell;
        throw std::runtime_error("no row");
    };
    UILobbyMinionCell& bowman = row(ePrefabs::MinionHumanBow);
    UILobbyMinionCell& footman = row(ePrefabs::MinionHumanSword);
    EXPECT_FALSE(bowman.locked()) << "the bowman needs no barrack";
    EXPECT_TRUE(bowman._imgGreenBtn->enabled());
    EXPECT_TRUE(footman.locked());
    EXPECT_FALSE(footman._imgGreenBtn->enabled()) << "a locked row shows no button face";
    EXPECT_EQ(footman._txtLv->text(), "0");

    UserTownData::SetUpgradeCnt("bldg_barrack_01", 1);
    // The lock is worked out by this call from the barrack's upgrade count, so it has to come
    // after the count is set.
    footman.CheckLock();
    EXPECT_FALSE(footman.locked());
    EXPECT_TRUE(footman._imgGreenBtn->enabled());

    // Set before the tap, as the row sells a level only for gold.
    UserData::_myRealGold = 1'000'000;
    auto bow = enumValue(ePrefabs::MinionHumanBow);
    std::int32_t level = UserData::GetMinionLevel(bow);
    tapAt(bowman._btnUpgrade->object());
    EXPECT_EQ(UserData::GetMinionLevel(bow), level + 1);
    EXPECT_EQ(bowman._txtLv->text(), std::to_string(level + 1)) << "the bare level; the badge carries the Lv mark";
    EXPECT_EQ(lastEffect(), "effect_etc_coin");
    // The save is read back under the bowman's own key right after the tap, so the level does not
    // wait for a later save. Without a stored record the default one would be compared and fail.
    EXPECT_EQ(PlayerPrefEx::getClass<MinionData>("_BowManData").value_or(MinionData{}).lv, level + 1);
}

// The detail panel stays open over the hero board while the card's buttons are used; it shows what they bought.
TEST_F(LobbyTest, AHeroCardsLevelAndEnhancementShowAtOnceInTheOpenDetailPanel) {
    UIBtnConHeroView& grid = *lobby().heroConViewObj;
    wg::Object* card = grid.object().findDescendant("Paladin");
    // Fatal, since the pointer is dereferenced further down.
    ASSERT_NE(card, nullptr);
    grid.btnClick(card);
    frames(0.2);
    auto* panel = lobby().heroDetailPopupObj->getComponentInChildren<UIHeroDetailPopup>(true);
    ASSERT_TRUE(panel && panel->object().activeInHierarchy());
    const HeroData& hero = UserData::_myHeroData.at(ePrefabs::Paladin);
    // hero refers to the live record, which the purchases change, so the starting values are
    // copied before anything is bought.
    std::int32_t level = hero._myLv, enhancement = hero._enhanceLv;

    UserData::_myRealGold = 1'000'000;
    UserData::_myRealEnhanceStone = 1'000'000;
    auto& shown = *card->getComponent<UIShowHeroBtn>();
    shown.btnLevlup();
    // Checked before the next line reads through it, as a panel without a hero gives null.
    ASSERT_NE(panel->shownHero(), nullptr);
    EXPECT_EQ(panel->shownHero()->_myLv, level + 1);
    shown.OnClickEnhanceUp();
    EXPECT_EQ(panel->_txtEnhanceLv->text(), std::to_string(enhancement + 1));
}

// The same key press is made twice: 0.2 seconds after the notice opens, when it must be ignored,
// and again once the slide is over, when it must close it.
TEST_F(LobbyTest, TheNoticeTakesTheBackKeyOnlyOnceItHasArrived) {
    UIPopupNotify& notice = *lobby().notifyPopupObj->getComponent<UIPopupNotify>();
    // The kind picks both the text and the icon: TowerLvup lights entry 4 of the icons and leaves
    // entry 0 dark.
    notice.setTutorialData(eTutorialKind::TowerLvup);
    EXPECT_EQ(notice._detailInfoText->text(), Global::getText("UI_Tutorial_WaveClear4"));
    EXPECT_TRUE(notice._notifyIcons[4]->activeSelf());
    EXPECT_FALSE(notice._notifyIcons[0]->activeSelf());
    frames(0.2);
    MGLayer::instance().TopLayerClose();
    // Leaves time both for the slide in to finish and for a wrongly accepted close to show. Only
    // an ignored key leaves the notice active here with its close button out.
    frames(0.8);
    EXPECT_TRUE(notice.object().activeSelf()) << "the key met the notice while it slid in";
    EXPECT_TRUE(notice._closeBtn->object().activeSelf());
    MGLayer::instance().TopLayerClose();
    frames(0.8);
    EXPECT_FALSE(notice.object().activeSelf());
}

// Two purchases in a row: from level 1 the tap leads to 2, and the bubble then offers ten levels
// priced from 2. Buying them leads to 12, eleven above the start, and the open bubble must be
// priced anew from there.
TEST_F(LobbyTest, TheGatesLevelButtonSellsALevelAndOpensTheBubblePricedFromTheLevelReached) {
    UserData::_myRealGold = 1'000'000;
    // The gold was written straight to the player data, so the lobby is asked to refresh its
    // prices before the tap.
    lobby().refreshUpgradePrice();
    std::int32_t level = UserData::_GateLevel;
    tapAt(buttonObject(B::UpgradeGate));
    EXPECT_EQ(UserData::_GateLevel, level + 1);
    UILevelUp& bubble = *GameSceneClass::_gLevelUpBtn;
    EXPECT_TRUE(bubble.object().activeSelf());
    EXPECT_EQ(bubble._eKind, ePrefabs::Castle);
    // Priced from the level just reached; using the level before the tap would include a step
    // already paid for.
    EXPECT_EQ(bubble._priceLv10, bulkLevelCost(kGateCostRow, level + 1, kBulkTen));
    EXPECT_EQ(lobby()._gateLevelText->text(), std::to_string(level + 1)) << "the badge carries the Lv mark";

    bubble.OnClickLv10();
    EXPECT_EQ(UserData::_GateLevel, level + 11);
    EXPECT_EQ(PlayerPrefEx::getInt("_GateLevel"), level + 11);
    EXPECT_EQ(bubble._priceLv10, bulkLevelCost(kGateCostRow, level + 11, kBulkTen)) << "priced again, still open";
}

// Each press may take away one thing only, from the innermost out: placing, the sub popup, the
// main frame, and with nothing left the question whether to quit, which the next press closes.
TEST_F(LobbyTest, TheBackKeyClosesTheLobbysPartsOneAPressThenAsksToQuit) {
    wg::Object& quit = *GameSceneClass::_gUiRoot->quitPopupObj;
    auto press = [this] {
        MGLayer::instance().TopLayerClose();
        // Gives closing and sliding time to finish, so the next press meets a settled lobby.
        frames(0.2);
    };
    pickTower(ePrefabs::RedCannon1);
    // Open at the same time as placing, to show which of the two the first press goes to.
    lobby().subPopupObj->setActive(true);
    press();
    EXPECT_FALSE(lobby().towerEquipShadowObj->activeSelf()) << "placing ends first";
    EXPECT_FALSE(lobby().bMainFrameHide) << "and brings the frame back";
    // Opened again so that the second press has a popup to close, whatever ending the placing did
    // to it.
    lobby().subPopupObj->setActive(true);
    press();
    EXPECT_FALSE(lobby().subPopupObj->activeSelf());
    press();
    EXPECT_TRUE(lobby().bMainFrameHide);
    EXPECT_FLOAT_EQ(frameX(), UIRootLobby::kFrameOutX);
    EXPECT_FALSE(quit.activeSelf());
    press();
    EXPECT_TRUE(quit.activeSelf());
    press();
    EXPECT_FALSE(quit.activeSelf());
}

// The locks depend on _FirstReturn, which is read when CellLockCheck runs, so the check is
// repeated after the value changes.
TEST_F(LobbyTest, StoneLocksCoverTheGatesEnhancementUntilTheFirstReturn) {
    auto& board = *lobby()._lobbyBoards[0];
    // A cast to a reference throws if the first board is of another type, so the case stops there
    // instead of going on with a wrong object.
    auto& castle = dynamic_cast<UICastleBoard&>(board);
    // Guards the access to entry 0 and keeps the loop at the end from passing over an empty list.
    ASSERT_GT(castle._lockList.size(), 0u);
    castle.CellLockCheck();
    EXPECT_TRUE(castle._lockList[0]->activeSelf());
    EXPECT_EQ(castle._txtLockList[0]->text(), Global::getText(UICastleBoard::kLockTextId));
    UserData::_FirstReturn = 1;
    castle.CellLockCheck();
    for (const auto& lock : castle._lockList) EXPECT_FALSE(lock->activeSelf());
}

// The tower and item tabs open with the best wave, the shop with the current one; a current wave exactly at the
// item entry starts the item tutorial and marks a new box. The entries come from the unlock list of the data.
TEST_F(LobbyTest, TabsOpenByTheirWavesAndTheItemEntryStartsItsTutorial) {
    UIRootLobby& l = lobby();
    const std::int32_t tower = checkWave(eWaveCheck::Tower), item = checkWave(eWaveCheck::Item),
                       shop = checkWave(eWaveCheck::Shop), town = checkWave(eWaveCheck::Town);
    // One wave below all three entries and one above them, whatever the data says: entries of 5, 8
    // and 12 would give 4 and 13.
    const std::int32_t low = std::min({tower, item, shop}) - 1, high = std::max({tower, item, shop}) + 1;
    // Waves below 1 would not be a state a player can be in, so the data must leave room under the
    // lowest entry.
    ASSERT_GT(low, 0);
    ASSERT_LT(high, town) << "the town's tutorial would open the tower tab as well";
    // The tutorial marks and the box mark are cleared first, so that what is found later was set
    // by the visits below.
    UserData::_towerTutorial = 0;
    UserItemData::_tutorialStep = 0;
    UserItemData::_newBox = 0;
    // Sets the two waves and runs the lobby's checks without building it anew, first the tabs,
    // then the tutorial.
    auto visit = [&l](std::int32_t current, std::int32_t best) {
        UserData::_myWaveData.idx = current;
        UserData::_myWaveData._myBestWaveIdx = best;
        l.checkTabOpen();
        l.checkTutorialByWave();
    };
    // A tab that is missing counts as closed instead of being dereferenced.
    auto open = [](const auto& tab) { return tab && tab->interactable(); };

    visit(low, low);
    EXPECT_FALSE(open(l.tglTower));
    EXPECT_FALSE(open(l.tglItem));
    EXPECT_FALSE(open(l.tglShop));
    EXPECT_TRUE(open(l.tglHero));

    visit(low, high); // a player who went back: the best wave opens the tabs, the current one no tutorial
    EXPECT_TRUE(open(l.tglTower));
    EXPECT_TRUE(open(l.tglItem));
    EXPECT_FALSE(open(l.tglShop));
    EXPECT_FALSE(GameSceneClass::_gUIItemTutorial);
    EXPECT_EQ(UserItemData::_newBox, 0);

    // The tutorial asks for the current wave to equal the entry, so this visit starts what the one
    // with a higher best wave did not.
    visit(item, item);
    EXPECT_TRUE(open(l.tglItem));
    // The order of the two entries belongs to the data: at this wave the shop is open only if its
    // own entry is not later.
    EXPECT_EQ(open(l.tglShop), item >= shop);
    EXPECT_TRUE(GameSceneClass::_gUIItemTutorial);
    EXPECT_EQ(UserItemData::_newBox, 1);
    EXPECT_TRUE(l._goNewItemIcon->activeSelf());
}

// A construction is announced when it ends at least 1780 seconds ahead: the soonest such building, until the end
// of its construction clears the mark, and the town hall on a mark of its own.
TEST_F(LobbyTest, TheSoonestLongConstructionIsAnnouncedOnceAndTheTownHallApart) {
    const std::int32_t now = Util::GetUnixTime();
    // Pending notices, marks and buildings are static, so the counts below hold only from an empty
    // start.
    LocalNotifications::cancelAll();
    UserData::_bldgLocalPush = 0;
    UserData::_hallLocalPush = 0;
    UserData::_myBldgData.clear();
    // End times are built from the one clock value read above, so the expected due time can be
    // written as an exact sum.
    auto building = [now](std::int32_t number, std::int32_t secondsLeft) {
        Bldg record;
        record._bldgNo = number;
        record._endTime = now + secondsLeft;
        return record;
    };
    UserData::_myBldgData.set(0, building(0, 1779)); // the town hall, just too soon
    UserData::_myBldgData.set(7, building(7, 1779));
    // Far enough ahead to be announced, but later than buildings 3 and 4, so it must lose to them
    // although it is set before them.
    UserData::_myBldgData.set(5, building(5, 4000));
    UserData::_myBldgData.set(3, building(3, 1780));
    UserData::_myBldgData.set(4, building(4, 1780)); // as soon, but later in the map's order
    lobby().TownLocalPushCheck();
    // Of 3, 4 and 5 the first two end soonest, and the tie goes to 3; building 7 is one second
    // under the limit and drops out.
    EXPECT_EQ(UserData::_bldgLocalPush, 3);
    EXPECT_EQ(PlayerPrefEx::getInt("_bldgLocalPush"), 3);
    EXPECT_EQ(UserData::_hallLocalPush, 0);
    // Fatal, because the next line reads the first entry.
    ASSERT_EQ(LocalNotifications::pending().size(), 1u);
    EXPECT_EQ(LocalNotifications::pending()[0].due, now + 1780);

    // One second more takes the town hall to the limit. Its mark is separate, so it is announced
    // even though building 3 already holds the other one.
    UserData::_myBldgData.at(0)._endTime = now + 1780;
    lobby().TownLocalPushCheck();
    // The repeated call must add nothing: both marks are set, which leaves two notices, one for
    // building 3 and one for the hall.
    lobby().TownLocalPushCheck();
    EXPECT_EQ(UserData::_bldgLocalPush, 3);
    EXPECT_EQ(UserData::_hallLocalPush, 1);
    EXPECT_EQ(PlayerPrefEx::getInt("_hallLocalPush"), 1);
    EXPECT_EQ(LocalNotifications::pending().size(), 2u);
}

// The offer needs an even count of matches that is not zero: 3 gives none, 4 gives one, and 0
// gives none although it divides by two.
TEST_F(LobbyTest, EverySecondMatchTheNextLobbyOffersGoldForAnAdvertisement) {
    for (std::int32_t plays : {3, 4, 0}) {
        UserData::_myAutoBalData.playCount = plays;
        // The count is written before the visit because the lobby decides on the offer while it is
        // being built.
        ASSERT_TRUE(revisitLobby()) << plays;
        ASSERT_TRUE(lobby()._adsPopupObj);
        EXPECT_EQ(lobby()._adsPopupObj->activeSelf(), plays == 4) << plays << " matches played";
    }
}

// The level fits a 32-bit integer but its price does not. The stored cost must stop at 2147483647,
// as a value that wrapped below zero would turn the purchase into a gain.
TEST_F(LobbyTest, ACardsFirstPriceFromAFarLevelSaturatesInsteadOfTurningNegative) {
    UserData::_myHeroData[ePrefabs::Paladin]._myLv = 2'000'000'000;
    ASSERT_TRUE(revisitLobby());
    EXPECT_EQ(UserData::_myHeroData[ePrefabs::Paladin]._levelUpCost, std::numeric_limits<std::int32_t>::max());
}

// The lobby gives the Paladin to a player who has lost him, and the case reads the grant back from
// the save, not only from memory.
TEST_F(LobbyTest, APaladinGrantedByTheLobbyIsStoredInTheVisitThatGrantsHim) {
    UserData::_myHeroData[ePrefabs::Paladin]._bOwned = false;
    UserData::_myHeroDeckList.clear();
    // The emptied deck and the unowned record are stored too; otherwise an older save with an
    // owned Paladin could satisfy the check below.
    PlayerPrefEx::setList("_myHeroDeckList", UserData::_myHeroDeckList);
    PlayerPrefEx::setDic("_myHeroData", UserData::_myHeroData);
    ASSERT_TRUE(revisitLobby());
    auto stored = PlayerPrefEx::getDic<ePrefabs, HeroData>("_myHeroData");
    // Fatal, since at() would throw on a missing entry.
    ASSERT_TRUE(stored.contains(ePrefabs::Paladin));
    EXPECT_TRUE(stored.at(ePrefabs::Paladin)._bOwned) << "not left to the save at leaving";
    EXPECT_EQ(UserData::_myHeroDeckList, std::vector<ePrefabs>{ePrefabs::Paladin});
}

// The lobby walks the stage list in its own order, marks each reward it deals with and stops after
// the first hero who joins. An owned hero does not end the walk, so stages 30 and 10 are both
// dealt with on the first visit.
TEST_F(LobbyTest, ClearedStagesHandTheirHeroesOutOneAVisitAndAnOwnedOneWithoutAPopup) {
    // Stage 30 gives the Archer, who is owned already; stages 10 and 20 give the Hunter and the Warrior.
    UserStageData::_stageDataList.clear();
    // The list is deliberately not sorted: the owned Archer's stage comes first, at index 0, so it
    // has to be passed over before the Hunter at 1 can be reached. The last value leaves each
    // reward still to be given.
    for (std::int32_t stage : {30, 10, 20}) UserStageData::_stageDataList.push_back(StageData{stage, true, false});
    UserData::_myHeroData[ePrefabs::Archer]._bOwned = true;
    UserData::_myHeroData[ePrefabs::Hunter]._bOwned = false;
    UserData::_myHeroData[ePrefabs::Warrior]._bOwned = false;
    auto inDeck = [](ePrefabs hero) {
        const std::vector<ePrefabs>& deck = UserData::_myHeroDeckList;
        return std::find(deck.begin(), deck.end(), hero) != deck.end();
    };
    // Takes an index into the list, not a stage number: 0 is stage 30, 1 is stage 10 and 2 is
    // stage 20.
    auto rewarded = [](std::size_t at) { return UserStageData::_stageDataList[at]._rewarded; };

    ASSERT_TRUE(revisitLobby());
    EXPECT_TRUE(rewarded(0)) << "an owned hero's stage is marked and passed over";
    EXPECT_TRUE(rewarded(1));
    EXPECT_FALSE(rewarded(2)) << "one hero joins per visit";
    EXPECT_TRUE(UserData::_myHeroData[ePrefabs::Hunter]._bOwned);
    EXPECT_TRUE(inDeck(ePrefabs::Hunter));
    EXPECT_FALSE(UserData::_myHeroData[ePrefabs::Warrior]._bOwned);
    EXPECT_TRUE(lobby().heroGetPopupObj->activeSelf());
    // Without the stored mark the same stage could be handed out again after a restart.
    EXPECT_TRUE(PlayerPrefEx::getList<StageData>("_stageDataList").at(1)._rewarded) << "saved at once";

    // The marks at 0 and 1 make this visit start with stage 20, so the Warrior joins now.
    ASSERT_TRUE(revisitLobby());
    EXPECT_TRUE(rewarded(2));
    EXPECT_TRUE(UserData::_myHeroData[ePrefabs::Warrior]._bOwned);
    EXPECT_TRUE(inDeck(ePrefabs::Warrior));
    // Passing over an owned hero only marks the stage; it does not put him into the deck.
    EXPECT_FALSE(inDeck(ePrefabs::Archer));
}

} // namespace
