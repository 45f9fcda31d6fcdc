// The developer panel of test builds, in the headless lobby: the settings make a run a test build, which shows the
// panel; each operation takes the number in the field and leaves everything as it was for a text that is no number.
#include "foundation/GameSceneClass.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/tables/EconomyRecords.h"
#include "lobby/UIRootLobby.h"

#include "foundation/GameAppFixture.h"

#include "engine/platform/Settings.h"
#include "engine/scene/Object.h"
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

namespace {

struct DeveloperPanelTest : GameAppTest {
    wg::Settings testBuild = wg::Settings::fromText(R"({"build": {"type": "TEST"}})", "test build");
    DeveloperPanelTest() {
        startApp(1);
        // In place of the application's settings before its first scene reads them.
        wg::Settings::setCurrent(&testBuild);
        EXPECT_TRUE(until([] { return GameSceneClass::_gLobbyUiRoot.get() != nullptr; }, 30));
        frames(0.5);
    }
    ~DeveloperPanelTest() override { wg::Settings::setCurrent(nullptr); }
    UIRootLobby& lobby() { return *GameSceneClass::_gLobbyUiRoot; }
    void type(const std::string& text) { lobby()._testCntInput->setText(text); }
};

TEST_F(DeveloperPanelTest, ATestBuildShowsThePanelAndEachOperationTakesTheNumber) {
    ASSERT_EQ(DBLoader::gameVersion().BuildType, "TEST");
    EXPECT_TRUE(lobby()._waveTestObj->activeSelf());
    type("2500.5");
    lobby().btnClickGold();
    EXPECT_DOUBLE_EQ(UserData::_myRealGold, 2500.5);
    EXPECT_EQ(PlayerPrefEx::getDouble("_myRealGold"), 2500.5);
    lobby().btnClickStone();
    EXPECT_DOUBLE_EQ(UserData::_myRealEnhanceStone, 2500.5);
    type("40");
    lobby().btnClickRes();
    EXPECT_EQ(UserData::_myWood, 40);
    EXPECT_EQ(UserData::_myJewel, 40);
    UserItemData::_keyEndTime = 0;
    type("0");
    lobby().btnClickKey();
    EXPECT_EQ(PlayerPrefEx::getInt("_keyCnt"), 0);
    EXPECT_GT(UserItemData::_keyEndTime, 0) << "fewer keys than the most start the refill";
    type("1");
    lobby().btnClickStamina();
    EXPECT_EQ(PlayerPrefEx::getInt("_staminaCnt"), 1);
    lobby().DeleteSaveData();
    EXPECT_FALSE(PlayerPrefEx::hasKey("_myRealGold"));
}

TEST_F(DeveloperPanelTest, ATextThatIsNoNumberChangesNothing) {
    UserData::_myRealGold = 700;
    for (const char* text : {"", "abc", "12abc", " 5", "nan", "inf"}) {
        type(text);
        lobby().btnClickGold();
        EXPECT_DOUBLE_EQ(UserData::_myRealGold, 700) << '"' << text << '"';
    }
    // The counts take whole numbers only.
    UserData::_myWood = 30;
    UserStageData::_staminaCnt = 9;
    for (const char* text : {"1.5", "99999999999", "7x"}) {
        type(text);
        lobby().btnClickRes();
        lobby().btnClickStamina();
    }
    EXPECT_EQ(UserData::_myWood, 30);
    EXPECT_EQ(UserStageData::_staminaCnt, 9);
}

} // namespace
