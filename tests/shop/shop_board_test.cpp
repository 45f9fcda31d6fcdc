// The shop board and the purchase popup in the running game, over the shipped shop table: one cell per row of
// the four tabs, one list shown at a time, owned marks after a permanent good, and a payment that grants only
// when it is confirmed.
#include "app/Game.h"
#include "app/UIGameAwake.h"
#include "collection/items/UIItemBoxBoard.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/tables/DBLoader.h"
#include "lobby/UIRootLobby.h"
#include "services/TimedRewards.h"
#include "shop/UIPopupShop.h"
#include "shop/UIShipSupply.h"
#include "shop/UIShopBoard.h"
#include "shop/UIShopCells.h"
#include "shop/UIStamina.h"
#include "town/UIRootTownSub.h"

#include "engine/TempFolder.h"
#include "engine/platform/App.h"
#include "engine/scene/Object.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace wg {
namespace {

struct ShopBoardTest : ::testing::Test {
    test::TempFolder save;
    std::unique_ptr<App> app;

    ShopBoardTest() {
        setenv("WG_BAKED", WG_TEST_BAKED_DIR, 1);
        setenv("WG_CONTENT", WG_TEST_CONTENT_DIR, 1);
        UIGameAwake::bInitGame = false;
        Global::_prefabDic.clear();
        game::registerGameComponents();
        AppOptions options;
        options.headless = true;
        options.sound = false;
        options.seed = 1;
        options.saveDir = save.path();
        options.clock = 1'767'614'400;
        options.language = "en";
        options.firstScene = game::kFirstScene;
        app = std::make_unique<App>(std::move(options));
        for (int i = 0; i < 30 * 60 && !GameSceneClass::_gLobbyUiRoot; ++i) app->frame(App::kStepSeconds);
    }
    ~ShopBoardTest() override {
        app.reset();
        PlayerPrefEx::setStore(nullptr);
        UIGameAwake::bInitGame = false;
    }

    // The board of the shop tab, built as the tab first shows it.
    UIShopBoard* board() {
        UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get();
        Object* shop = lobby ? lobby->object().find("MainFrame/Boards/Shop") : nullptr;
        if (!shop) return nullptr;
        shop->setActive(true);
        app->frame(App::kStepSeconds);
        return shop->getComponent<UIShopBoard>();
    }
    UIPopupShop* purchasePopup() {
        Object* popup = GameSceneClass::_gLobbyUiRoot->_shopPopupObj.get();
        return popup ? popup->getComponent<UIPopupShop>() : nullptr;
    }
    static size_t cellsIn(const Object* content) { return content ? content->children().size() : 0; }
};

TEST_F(ShopBoardTest, EveryTabHoldsACellForEachOfItsRowsAndShowsAlone) {
    UIShopBoard* board = this->board();
    ASSERT_NE(board, nullptr);
    // Goods: gold and supplies; battle: speed, mana, construction and workers; energy and key packs have no cell.
    const size_t expected[] = {8, 11, 4, 4};
    for (size_t tab = 0; tab < 4; ++tab) EXPECT_EQ(cellsIn(board->_contents[tab]), expected[tab]) << tab;

    board->ResetTab(static_cast<std::int32_t>(UIShopBoard::eShopType::Box));
    for (size_t tab = 0; tab < 4; ++tab) {
        EXPECT_EQ(board->_scrolls[tab]->activeSelf(), tab == 2) << tab;
        EXPECT_EQ(board->_topTgls[tab]->isOn(), tab == 2) << tab;
    }
}

// The board opens on the goods tab each time it is shown, with that list back at its top even when the tab
// was lit already.
TEST_F(ShopBoardTest, ATabShownAgainStartsAtTheTopOfItsList) {
    UIShopBoard* board = this->board();
    ASSERT_NE(board, nullptr);
    Object* rows = board->_contents[0];
    rows->setLocalPosition(Vec3{0, 300, 0});
    board->RefreshTextColor();
    EXPECT_EQ(rows->localPosition().y, 0);
}

// The first lobby's ship hands its due supply to the lobby, which starts the next period, and opens its popup.
TEST_F(ShopBoardTest, TheShipClaimsItsDueSupplyOnceAndOpensItsPopup) {
    auto* ship = GameSceneClass::_gLobbyUiRoot->object().getComponent<UIShipSupply>();
    ASSERT_NE(ship, nullptr);
    app->frame(App::kStepSeconds);
    ASSERT_TRUE(ship->_ship->activeSelf());
    ship->OnClickShip();
    EXPECT_FALSE(TimedRewards::instance().isReady(0));
    EXPECT_TRUE(ship->_popup->activeSelf());
    app->frame(App::kStepSeconds);
    EXPECT_FALSE(ship->_ship->activeSelf());
}

TEST_F(ShopBoardTest, APermanentGoodMarksEveryCellOfItsKindOwned) {
    UIShopBoard* board = this->board();
    ASSERT_NE(board, nullptr);
    UserData::_autoManaInfinite = 1;
    board->BattleCellCheck();
    size_t owned = 0;
    for (const auto& cell : board->_contents[1]->children()) {
        auto* goods = cell->getComponent<UIShopBaseCell>();
        const bool mana = goods->row()->Name.starts_with("mana_");
        EXPECT_EQ(goods->_goPurchased->activeSelf(), mana) << goods->row()->Name;
        owned += mana;
    }
    EXPECT_EQ(owned, 4u); // the advertisement-paid one too
    UserData::_autoManaInfinite = 0;
}

TEST_F(ShopBoardTest, ACancelledPaymentGrantsNothingAndAConfirmedOneGrantsOnce) {
    UIPopupShop* popup = purchasePopup();
    ASSERT_NE(popup, nullptr);
    Object& made = popup->object();
    const double gold = UserData::_myRealGold;
    popup->DrawUI(DBLoader::GetShopData(std::string_view{"gold_2"}));
    EXPECT_TRUE(made.activeSelf());
    popup->OnClickClose();
    EXPECT_EQ(UserData::_myRealGold, gold);
    EXPECT_EQ(UserData::_payCount, 0);

    popup->DrawUI(DBLoader::GetShopData(std::string_view{"gold_2"}));
    popup->OnClickBuyBtn();
    EXPECT_EQ(UserData::_myRealGold, gold + 20000);
    EXPECT_EQ(PlayerPrefEx::getInt("_payCount"), 1);
    EXPECT_FALSE(made.activeSelf());
}

// The town bar stands over the lobby and the box board under the key popup: a purchase redraws them at once.
TEST_F(ShopBoardTest, APurchaseRedrawsTheTownBarAndTheBoxBoardInView) {
    UIPopupShop* popup = purchasePopup();
    UIRootTownSub* townBar = GameSceneClass::_gTownSubUi.get();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(townBar, nullptr);
    Object* items = GameSceneClass::_gLobbyUiRoot->object().find("MainFrame/Boards/Items");
    ASSERT_NE(items, nullptr);
    items->setActive(true);
    UIItemBoxBoard* boxBoard = items->getComponentInChildren<UIItemBoxBoard>(true);
    ASSERT_NE(boxBoard, nullptr);
    for (Object* o = &boxBoard->object(); o != items; o = o->parent()) o->setActive(true);
    app->frame(App::kStepSeconds);
    const size_t boxRows = boxBoard->_scrollContent->children().size();

    for (const char* name : {"work_1", "bldg_1", "key_1", "box_1", "box_1", "box_1", "box_1"}) {
        popup->DrawUI(DBLoader::GetShopData(std::string_view{name}));
        popup->OnClickBuyBtn();
    }
    EXPECT_TRUE(townBar->_goWorkerSpeed->activeSelf());
    EXPECT_FALSE(townBar->_txtTime->text().empty());
    EXPECT_TRUE(townBar->_goBldgIcon->activeSelf());
    EXPECT_NE(boxBoard->txtKeyCnt()->text().find(std::to_string(UserItemData::_keyCnt)), std::string::npos);
    // Four new boxes need a new row of three.
    EXPECT_GT(boxBoard->_scrollContent->children().size(), boxRows);
}

// The pack cards of the key and energy popups hand their row to the purchase popup, whose confirmation grants it.
TEST_F(ShopBoardTest, APackOfTheKeyOrEnergyPopupIsOfferedForPayment) {
    UIPopupShop* popup = purchasePopup();
    UIKeyPopup* keys = GameSceneClass::_gUIKeyPopup.get();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(keys, nullptr);
    keys->Init();
    const std::int32_t held = UserItemData::_keyCnt;
    keys->OnClickKeyBuy(0);
    ASSERT_TRUE(popup->object().activeSelf());
    ASSERT_TRUE(popup->_shopData);
    EXPECT_EQ(popup->_shopData->Name, "key_1");
    popup->OnClickBuyBtn();
    EXPECT_EQ(UserItemData::_keyCnt, held + 5);

    if (UIEnergyPopup* energy = GameSceneClass::_gUIEnergyPopup.get()) {
        energy->Init();
        energy->OnClickBuy(2);
        ASSERT_TRUE(popup->_shopData);
        EXPECT_EQ(popup->_shopData->Index, 27);
    }
}

TEST(ShopPopupIcon, TheLastMatchingNameWinsAndAnUnknownNameKeepsTheIcon) {
    using I = UIPopupShop::eShopPopup;
    ShopDt row;
    struct Case {
        const char* name;
        const char* type;
        I icon;
    };
    for (const Case& c :
         {Case{"work_1", "INAPP", I::Work1}, Case{"work_2", "INAPP", I::Work2}, Case{"speed_1", "ADVS", I::Speed2},
          Case{"speed_2", "INAPP", I::Speed3}, Case{"key_3", "INAPP", I::Key3}, Case{"set_1", "INAPP", I::Mana}}) {
        row.Name = c.name;
        row.Type = c.type;
        EXPECT_EQ(UIPopupShop::iconFor(row, I::Mana), c.icon) << c.name;
    }
}

} // namespace
} // namespace wg
