// The level-up bubble: where it opens, its prices for the kind and level, staying open over ten levels and
// fading out after a hundred, a card whose kind the save does not hold paying nothing, and closing on a press anywhere
// but on itself and its opener's button.
#include "collection/UILevelUp.h"

#include "collection/CollectionFixture.h"
#include "collection/Purchases.h"
#include "collection/UIShowHeroBtn.h"
#include "collection/towers/UIShowTowerBtn.h"
#include "foundation/GameSceneClass.h"

#include "engine/animation/AnimationSystems.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace {

using namespace wg::test;

// The bubble as its template makes it, a hero's level-up button that opens it, and an opener that pays as a
// card does.
struct BubbleTest : wg::UiTest {
    SaveState save;
    UILevelUp* bubble = nullptr;
    wg::Object* opener = nullptr;
    int ends = 0;

    BubbleTest() {
        wg::registerAnimationSystems(world);
        opener = &box("BTN_Paladin", canvas, {100, 300, 160, 60});
        opener->addComponent<wg::Button>();
        box("Elsewhere", canvas, {900, 500, 100, 100});
        wg::Object& root = world.createObject("UILevelUp", &canvas, false);
        root.addComponent<wg::RectTransform>().applyPreset(wg::AnchorPreset::Stretch);
        root.addComponent<wg::CanvasGroup>();
        bubble = &root.addComponent<UILevelUp>();
        wg::Object& panel = box("Panel", root, {0, 0, 372, 128});
        bubble->_panel.set(panel.rect());
        wg::Object& ten = box(UILevelUp::kButton10, panel, {14, 10, 166, 58});
        wg::Object& hundred = box(UILevelUp::kButton100, panel, {190, 10, 166, 58});
        ten.addComponent<wg::Button>().onClick.add(nullptr, [this] { bubble->OnClickLv10(); });
        hundred.addComponent<wg::Button>().onClick.add(nullptr, [this] { bubble->OnClickLv100(); });
        bubble->_txtLv10.set(&world.createObject("moneyText", &ten).addComponent<wg::Text>());
        UserData::_myRealGold = 10'000'000;
    }

    void buy(bool hundred) {
        std::int32_t levels = hundred ? bubble->_upCnt100 : bubble->_upCnt10;
        buyHeroLevels(ePrefabs::Paladin, levels, hundred ? bubble->_priceLv100 : bubble->_priceLv10);
        if (hundred || levels != kBulkTen) bubble->OnClose();
    }
    void open(float y) {
        bubble->OnShow(
            180, y, 0, ePrefabs::Paladin, [this] { buy(false); }, [this] { buy(true); }, [this] { ++ends; },
            opener->name());
        frames(1);
    }
    wg::Vec2 centreOf(const char* path) const {
        return wg::RectTransform::frameOf(bubble->object().find(path)).canvasRect().center();
    }
    std::int32_t level() const { return UserData::_myHeroData.at(ePrefabs::Paladin)._myLv; }
};

TEST_F(BubbleTest, OpensAboveALowButtonAndBelowAnyOther) {
    open(50);
    EXPECT_FLOAT_EQ(centreOf("Panel").y, 50 + UILevelUp::kShift);
    open(400);
    EXPECT_FLOAT_EQ(centreOf("Panel").y, 400 - UILevelUp::kShift);
    EXPECT_FLOAT_EQ(centreOf("Panel").x, 180);
}

TEST_F(BubbleTest, TenLevelsKeepItOpenAtTheNewPricesAndAHundredCloseIt) {
    open(400);
    EXPECT_EQ(bubble->_priceLv10, 2800); // 10 x 100 + 45 x 40
    EXPECT_EQ(bubble->_txtLv10->text(), "2800");
    tap(centreOf("Panel/10LvButton"));
    frames(30);
    EXPECT_EQ(level(), 11);
    EXPECT_TRUE(bubble->object().activeSelf());
    EXPECT_EQ(bubble->_priceLv10, 6800) << "10 x 100 + 40 x (10 x 11 + 35), the price from the level reached";
    EXPECT_EQ(UserData::_myRealGold, 10'000'000 - 2800);

    tap(centreOf("Panel/100LvButton"));
    frames(30);
    EXPECT_EQ(level(), 111);
    EXPECT_FALSE(bubble->object().activeSelf());
    EXPECT_EQ(ends, 1);
}

TEST_F(BubbleTest, APressElsewhereClosesItButNotOneOnItsOpenersButton) {
    open(400);
    UserData::_myRealGold = 100; // too little for ten levels: the press does nothing, and the bubble stays
    tap(centreOf("Panel/10LvButton"));
    tap({180, 330});
    frames(30);
    EXPECT_TRUE(bubble->object().activeSelf());
    EXPECT_EQ(level(), 1);
    tap({950, 550});
    frames(30);
    EXPECT_FALSE(bubble->object().activeSelf());
    EXPECT_EQ(ends, 1);
}

// A save older than a hero or tower kind holds no record of it: its card takes no levels from the bubble, and so
// pays nothing for them.
TEST_F(BubbleTest, ACardWithoutARecordPaysNothingForTheBubblesLevels) {
    GameSceneClass::_gLevelUpBtn = bubble;
    UserData::_myTowerData = {};
    auto& tower =
        world.createObject(std::string(enumName(ePrefabs::RedCannon1)), &canvas).addComponent<UIShowTowerBtn>();
    auto& hero = world.createObject(std::string(enumName(ePrefabs::Warrior)), &canvas).addComponent<UIShowHeroBtn>();
    hero.updateHeroData2();
    ASSERT_FALSE(tower.record() || hero.record());
    for (auto [card, buy] : {std::pair<const char*, std::function<void()>>{"tower", [&] { tower.OnCallbackLv10(); }},
                             {"tower", [&] { tower.OnCallbackLv100(); }},
                             {"hero", [&] { hero.OnCallbackLv10(); }},
                             {"hero", [&] { hero.OnCallbackLv100(); }}}) {
        open(400);
        ASSERT_GT(bubble->_priceLv10, 0);
        buy();
        EXPECT_EQ(UserData::_myRealGold, 10'000'000) << card;
    }
    EXPECT_FALSE(tower.record() || hero.record());
    EXPECT_EQ(level(), 1);
}

} // namespace
