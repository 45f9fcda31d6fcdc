// The options popup of the top bar, its frame and the quit confirmation, in the headless lobby: the two sound
// switches, the version line, and what the quit popup's buttons do in the lobby and in a battle.
#include "foundation/Environments.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGSound.h"
#include "foundation/UIRoot.h"
#include "foundation/Util.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserTownData.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/tables/EconomyRecords.h"
#include "lobby/UIPopupQuit.h"
#include "lobby/UIPopupSetting.h"
#include "lobby/UIRootLobby.h"
#include "lobby/UIRootTopBar.h"
#include "lobby/UIShowOption.h"

#include "foundation/GameAppFixture.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

// The fixture boots the lobby and opens the settings through the top bar, so a test starts with
// the popup shown. Tests find buttons by object name and hand them straight to btnClick, then read
// the effect from the live state (Environments, MGSound, Global, the time scale) and from the
// values saved in PlayerPrefEx. The quit popup is a separate object under the UI root and is
// switched on by its test.
struct OptionsTest : GameAppTest {
    OptionsTest() {
        startApp(1);
        EXPECT_TRUE(until([] { return GameSceneClass::_gLobbyUiRoot && GameSceneClass::_gTopBarUiRoot; }, 30));
        if (wg::Object* gift = GameSceneClass::_gLobbyUiRoot->firstRewardPopupObj.get()) gift->setActive(false);
        frames(0.5);
        GameSceneClass::_gTopBarUiRoot->btnClickSetting();
        frames(0.5);
    }
    // This one object carries both the UIShowOption and the UIPopupSetting component.
    wg::Object& frame() { return *GameSceneClass::_gTopBarUiRoot->_settingPopupObj; }
    UIShowOption& options() { return *frame().getComponent<UIShowOption>(); }
    wg::Object& button(const char* name) {
        // Entries may be null and are skipped. An unknown name records a failure and yields the
        // frame, which btnClick ignores, so the test can run on.
        for (const auto& b : options()._myButtons)
            if (b && b->object().name() == name) return b->object();
        ADD_FAILURE() << "no option button " << name;
        return frame();
    }
    MGSound& sound() { return MGSound::instance(); }
    // The index is read on each call, so the answer follows the music if it moves to another
    // source.
    const std::string& music() { return sound()._bgmSource[sound()._bgmIdx]->clip; }
};

TEST_F(OptionsTest, TheSwitchesTurnTheSoundsOffAndOnAndAreSaved) {
    ASSERT_TRUE(options().object().activeInHierarchy());
    // The image marks the sound as off: it is hidden while music plays and shown after the switch.
    EXPECT_FALSE(options()._bgmImg->activeSelf());
    options().btnClick(button("BgmButton"));
    EXPECT_EQ(Environments::_bgmOn, 0);
    EXPECT_EQ(PlayerPrefEx::getInt(MGSound::kBgmOnKey), 0);
    EXPECT_TRUE(options()._bgmImg->activeSelf());
    EXPECT_FALSE(sound()._bgmSource[sound()._bgmIdx]->isPlaying());
    options().btnClick(button("BgmButton"));
    EXPECT_EQ(PlayerPrefEx::getInt(MGSound::kBgmOnKey), 1);
    EXPECT_EQ(music(), "BGM_Lobby") << "away from a battle";

    // The cursor names the source the next effect will use, so it is read before the clicks.
    // Switching on plays one effect there and moves the cursor on by one, from _effMaxNum - 1 back
    // to 0.
    std::int32_t cursor = sound()._effIdx;
    options().btnClick(button("EffButton"));
    EXPECT_EQ(PlayerPrefEx::getInt(MGSound::kEffOnKey), 0);
    EXPECT_TRUE(options().effImg->activeSelf());
    EXPECT_EQ(sound()._effIdx, cursor) << "switching effects off plays nothing";
    options().btnClick(button("EffButton"));
    EXPECT_EQ(PlayerPrefEx::getInt(MGSound::kEffOnKey), 1);
    EXPECT_EQ(sound()._effIdx, (cursor + 1) % sound()._effMaxNum);
    EXPECT_EQ(sound()._effSource[cursor].myName, "effect_etc_summon");
}

TEST_F(OptionsTest, TheVersionLine) {
    EXPECT_EQ(options()._GameVersionText->text(), "ver. " + DBLoader::gameVersion().GameVer);
}

TEST_F(OptionsTest, TheFramesCloseButtonHidesItAndAnUnknownButtonDoesNothing) {
    options().btnClick(frame());
    EXPECT_TRUE(frame().activeSelf());
    frame().getComponent<UIPopupSetting>()->btnClickClose();
    EXPECT_FALSE(frame().activeSelf());
}

TEST_F(OptionsTest, TheQuitPopupsNoGoesBackAndInABattleAlsoResumesTheGame) {
    wg::Object& quit = *GameSceneClass::_gUiRoot->quitPopupObj;
    UIPopupQuit& popup = *quit.getComponent<UIPopupQuit>();
    wg::Object& no = popup._myButtons[0]->object();
    wg::Object& yes = popup._myButtons[1]->object();
    // The names are checked before any click, because mixing up the two buttons would quit the app
    // in the middle of the test.
    ASSERT_EQ(no.name(), UIPopupQuit::kNoName);
    ASSERT_EQ(yes.name(), UIPopupQuit::kYesName);

    // Tutorial differs from the Playing that the battle branch sets, so a resume done by mistake
    // in the lobby would show.
    Global::_gameStat = eGameStatus::Tutorial;
    quit.setActive(true);
    popup.btnClick(no);
    EXPECT_FALSE(quit.activeSelf());
    EXPECT_EQ(Global::_gameStat, eGameStatus::Tutorial) << "the lobby's status stays";

    // No battle is started; the mode, the paused status and a time scale of 0 are set by hand, and
    // No has to restore the last two.
    Global::_nowGameMode = eNowGameMode::BattleGround;
    Global::_gameStat = eGameStatus::Paused;
    wg::Time::setTimeScale(0);
    quit.setActive(true);
    popup.btnClick(no);
    EXPECT_EQ(Global::_gameStat, eGameStatus::Playing);
    EXPECT_FLOAT_EQ(wg::Time::timeScale(), 1);

    // This comes last because it makes the app quit.
    popup.btnClick(yes);
    EXPECT_TRUE(app->quitting());
    EXPECT_EQ(PlayerPrefEx::getInt("_outUnixTime"), Util::GetUnixTime()) << "the time of leaving, for the away reward";
}

} // namespace
