// The tutorials' rules that need no screen: the item tutorial's chest, given once and kept across a restart, and
// the game status that a tutorial holds and gives back.
#include "ItemFixture.h"

#include "collection/items/UIItemTutorial.h"
#include "foundation/Global.h"
#include "lobby/TutorialOverlay.h"

#include <gtest/gtest.h>

namespace {

using wg::test::ItemSave;

TEST(ItemTutorialTest, GivesItsChestOnceAndTheChestOutlivesARestart) {
    ItemSave save;
    UserItemData::_tutorialStep = 0;
    UserItemData::_myItemBoxList = {ItemSave::piece(7, 0)};
    EXPECT_TRUE(UIItemTutorial::GiveBox());
    EXPECT_FALSE(UIItemTutorial::GiveBox()) << "a tutorial started again gives no second chest";
    ASSERT_EQ(UserItemData::_myItemBoxList.size(), 2u);
    EXPECT_EQ(UserItemData::_myItemBoxList[1]._iNo, UIItemTutorial::kBoxNo);
    EXPECT_EQ(UserItemData::_myItemBoxList[1]._idx, 1) << "the chest goes after the boxes already held";
    save.reopen();
    UserItemData::_myItemBoxList.clear();
    UserItemData::Init();
    EXPECT_EQ(UserItemData::_tutorialStep, 1);
    ASSERT_EQ(UserItemData::_myItemBoxList.size(), 2u);
    EXPECT_EQ(UserItemData::_myItemBoxList[1]._iNo, UIItemTutorial::kBoxNo);
}

TEST(ItemTutorialTest, APlayerPastTheChestGetsNone) {
    ItemSave save;
    UserItemData::_tutorialStep = 2;
    UserItemData::_myItemBoxList.clear();
    EXPECT_FALSE(UIItemTutorial::GiveBox());
    EXPECT_TRUE(UserItemData::_myItemBoxList.empty());
}

// Ending a tutorial gives the game back to play, but not over a pause or a loading that came in between.
TEST(TutorialHoldTest, GivesBackOnlyItsOwnStatus) {
    struct Case {
        eGameStatus before;
        bool running;
        eGameStatus after;
    };
    const Case cases[] = {{eGameStatus::Playing, true, eGameStatus::Tutorial},
                          {eGameStatus::Tutorial, false, eGameStatus::Playing},
                          {eGameStatus::Paused, false, eGameStatus::Paused},
                          {eGameStatus::Lodding, false, eGameStatus::Lodding},
                          {eGameStatus::None, false, eGameStatus::None}};
    for (const Case& c : cases) {
        Global::_gameStat = c.before;
        tutorial::hold(c.running);
        EXPECT_EQ(Global::_gameStat, c.after) << static_cast<int>(c.before) << (c.running ? " held" : " let go");
    }
    Global::_gameStat = eGameStatus::None;
}

} // namespace
