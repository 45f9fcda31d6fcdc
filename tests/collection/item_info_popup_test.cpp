// The item detail popup's enhance button, in the running game: one enhancement at a time, the next waiting until
// the last one's effect has played out.
#include "collection/items/UIItemInfoPopup.h"
#include "foundation/GameAppFixture.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserItemData.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int32_t kIronShield = 20007;

struct ItemInfoPopupTest : GameAppTest {
    UIItemInfoPopup* popup = nullptr;

    ItemInfoPopupTest() {
        startInLobby(1);
        popup = GameSceneClass::_gUIItemInfoPopup.get();
        Item shield;
        shield._iNo = kIronShield;
        shield._rating = 1;
        shield._slotIdx = 0;
        UserItemData::_myItemList = {shield};
        UserData::_myRealEnhanceStone = 100'000;
    }
    double stones() const { return UserData::_myRealEnhanceStone; }
    bool effectShown() const {
        for (const auto& effect : popup->_particle)
            if (effect->activeSelf()) return true;
        return false;
    }
};

TEST_F(ItemInfoPopupTest, ASecondEnhancementWaitsForTheFirstOnesEffect) {
    ASSERT_NE(popup, nullptr);
    popup->ShowItemPopup({itemrules::kTabItems, false, 0});
    frames(0.5);
    popup->OnClickEnhance();
    double afterFirst = stones();
    ASSERT_LT(afterFirst, 100'000) << "the first enhancement is paid";
    EXPECT_TRUE(popup->effIsPlaying());
    EXPECT_TRUE(effectShown());

    frames(0.2);
    popup->OnClickEnhance();
    EXPECT_EQ(stones(), afterFirst) << "nothing while the effect plays";

    frames(1.5); // the effect plays once and leaves
    EXPECT_FALSE(popup->effIsPlaying());
    EXPECT_FALSE(effectShown());
    popup->OnClickEnhance();
    EXPECT_LT(stones(), afterFirst) << "the next enhancement once the effect is over";
    EXPECT_TRUE(popup->effIsPlaying());
}

} // namespace
