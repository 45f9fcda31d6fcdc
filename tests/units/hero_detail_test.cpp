// The hero detail panel's figures: its number forms, and the unit it reads them from, which is the hero on the
// castle side when there is one and otherwise a unit of its own that no list of the match knows.
#include "units/HeroWorld.h"

#include "collection/UIHeroDetailPopup.h"
#include "collection/UIPopupHeroGet.h"
#include "gamedata/player/UserData.h"
#include "lobby/UICursorData.h"

namespace wg::test {
namespace {

TEST(HeroDetailForms, DamageIntervalRangeAndCoolTime) {
    EXPECT_EQ(UIHeroDetailPopup::damageText(20, 20), "20");         // no item bonus: one number
    EXPECT_EQ(UIHeroDetailPopup::damageText(25.5f, 20), "20 +5.5"); // the base, a blank, the bonus
    EXPECT_EQ(UIHeroDetailPopup::intervalText(0.84f), "0.8s");
    EXPECT_EQ(UIHeroDetailPopup::rangeText(0.5f), ".5"); // no leading zero
    EXPECT_EQ(UIHeroDetailPopup::rangeText(12), "12");
    EXPECT_EQ(UIHeroDetailPopup::coolTimeText(7.125f), "7.12s"); // two decimals, halves to even
    EXPECT_EQ(UIHeroDetailPopup::coolTimeText(15), "15s");
}

struct HeroDetailTest : ::testing::Test, HeroWorld {
    HeroDetailTest() {
        HeroData record(ePrefabs::Hunter);
        record._myLv = 3;
        UserData::_myHeroData.set(ePrefabs::Hunter, record);
        UICursorData::_pickHeroName = ePrefabs::Hunter;
    }
    ~HeroDetailTest() override { UserData::_myHeroData = {}; }
    UIHeroDetailPopup& open() {
        if (!panel) {
            Object& o = world.createObject("HeroDetail", nullptr, false);
            panel = &o.addComponent<UIHeroDetailPopup>();
        }
        panel->object().setActive(true); // each showing reads the pick anew
        return *panel;
    }
    UIHeroDetailPopup* panel = nullptr;
};

TEST_F(HeroDetailTest, WithoutTheHeroOnTheFieldItReadsAHiddenUnitThatNoListKnows) {
    UIHeroDetailPopup& detail = open();
    CONHero* unit = detail.shownHero();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->kind(), ePrefabs::Hunter);
    EXPECT_FALSE(unit->isActive());
    EXPECT_EQ(unit->_myLv, 3);
    EXPECT_EQ(heroes().getHero(ePrefabs::Hunter, eTeam::Team1), nullptr) << "it stands in for no hero";
    EXPECT_EQ(heroes().getHeroCount(eTeam::Team1), 0) << "no skill turn can choose it";
    detail.object().setActive(false);
    open();
    EXPECT_EQ(detail.shownHero(), unit) << "a later opening reuses it";

    // The real hero comes to the field: the panel reads him, and the hidden unit takes his place nowhere.
    CONHero& real = field(ePrefabs::Hunter);
    EXPECT_EQ(heroes().getHero(ePrefabs::Hunter, eTeam::Team1), &real);
    detail.object().setActive(false);
    open();
    EXPECT_EQ(detail.shownHero(), &real);
    EXPECT_EQ(heroes().getHeroCount(eTeam::Team1), 1);
}

// The popup of a new hero hides itself five seconds after it shows, unless it was hidden before.
TEST_F(HeroDetailTest, TheHeroJoinedPopupLeavesAfterFiveSeconds) {
    Object& o = world.createObject("HeroGet", nullptr, false);
    auto& popup = o.addComponent<UIPopupHeroGet>();
    o.setActive(true);
    popup.updateHeroGetPopup(ePrefabs::Hunter);
    frames(static_cast<int>(4.9f / kFrame));
    EXPECT_TRUE(o.activeSelf());
    frames(12);
    EXPECT_FALSE(o.activeSelf());
}

} // namespace
} // namespace wg::test
