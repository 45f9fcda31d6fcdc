// The tower prices and purchases without their screens: the reinforcement track's stones and copies, its limit
// of ten levels, a tower's level and enhancement saved with their payment, and what a removal refunds and
// resets. Then the removal popup, which refunds nothing while no owned tower is picked.
#include "collection/CollectionFixture.h"

#include "collection/towers/TowerRules.h"
#include "collection/towers/UIBtnConTowerView.h"
#include "collection/towers/UIPopupTowerRemove.h"
#include "gamedata/player/records/TowerData.h"
#include "lobby/UICursorData.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace wg::test {
namespace {

// The copies that a track's first level takes; a later one takes this plus the level.
constexpr std::int32_t kCopies = 1;
constexpr std::int32_t kReinforceFirst[] = {20, 40, 80}; // by grade

// The cost rows in their places (troops, hero, tower levels, build cost, copies), then the named rows.
void loadTowerTables(std::int32_t buildCost) {
    TestTables tables;
    auto cost = [](std::int32_t first, std::int32_t increase, const char* kind) {
        UpgradeDt row;
        row.CostFirst = first;
        row.CostIncrease = increase;
        row.CostKind = kind;
        return row;
    };
    // Five troop rows fill places 0 to 4, which puts the hero at 5, the tower levels at 6, the
    // build cost at 7 and the copies at 8. A row inserted among them would shift all those after
    // it.
    for (std::int32_t row = 0; row < 5; ++row) tables.add(cost(50, 25, ""));
    tables.add(cost(100, 40, "Hero")).add(cost(120, 45, "Tower")).add(cost(buildCost, 0, "TowerBuild"));
    tables.add(cost(kCopies, 0, "TowerReinforceCopy"));
    for (int g = 0; g < 3; ++g)
        tables.add(cost(kReinforceFirst[g], 0, ("TowerReinforce" + std::to_string(g + 1)).c_str()));
    tables.add(cost(300, 2, "RedCannon2"));
    RewardDt reward;
    reward.UpgradeVal = {1.5f, 4, 1.5f, 2};
    reward.EhnValA = {20, 10, 10, 15, 15, 20, 15, 25, 40};
    reward.EhnValB = {10, 5, 5, 8, 8, 10, 8, 12, 20};
    BldgDt lab;
    lab.IndexName = kLabCostBldg;
    lab.UpgradeVal = 0.05f;
    tables.add(reward).add(lab).load();
}

// The save is a base here, so the tests call reopen() and the stored readers directly, and it is
// ready before the constructor's body. Each test starts with two owned towers, one of grade 1 and
// one of grade 3, with one copy each and an empty deck of six.
struct TowerRulesTest : ::testing::Test, SaveState {
    TowerRulesTest() {
        loadTowerTables(20);
        // The tower records and the deck are static and outlive a test, so both are replaced whole
        // before the two records go in.
        UserData::_myTowerData = {};
        UserData::_myTowerDeckList.assign(6, ePrefabs::None);
        for (ePrefabs kind : {ePrefabs::RedCannon1, ePrefabs::BlueFrost3}) {
            TowerData record(kind);
            record._bOwned = true;
            record._obtainNum = 1;
            UserData::_myTowerData.set(kind, record);
        }
    }
    // Reads the whole dictionary from the store and picks one record; call reopen() first to see
    // what was really saved.
    static TowerData stored(ePrefabs kind) { return PlayerPrefEx::getDic<ePrefabs, TowerData>(kTowerDataKey).at(kind); }
    // Looks the record up anew at each call. The dereference relies on the constructor having
    // added this kind.
    TowerData& cannon() { return *towerRecord(ePrefabs::RedCannon1); }
};

TEST_F(TowerRulesTest, ATracksPriceGrowsWithItsLevelAndTheLab) {
    EXPECT_EQ(reinforceCost(1, 0, 1), 20);
    // The price is the first price times the level plus one: 20 at level 0, 200 at level 9.
    EXPECT_EQ(reinforceCost(1, 9, 1), 10 * reinforceCost(1, 0, 1));
    EXPECT_EQ(reinforceCost(3, 0, 1), 80);
    EXPECT_EQ(reinforceCost(2, 2, 1.05f), 126); // 40 x 3 x 1.05, rounded up in single precision
    EXPECT_EQ(reinforceCopies(0), kCopies);
    EXPECT_EQ(reinforceCopies(4), kCopies + 4);
}

TEST_F(TowerRulesTest, ATrackStopsAtTenAndTakesCopiesPastZero) {
    // Far more stones than any price here, so a refusal can only come from the level limit.
    UserData::_myRealEnhanceStone = 1e6;
    cannon()._reinforce1Lv = 9;
    ASSERT_TRUE(buyReinforce(ePrefabs::RedCannon1, 1));
    EXPECT_EQ(cannon()._reinforce1Lv, 10);
    // Taken after the tenth level is paid, so the comparison below shows that the refused purchase
    // costs nothing.
    const double stones = UserData::_myRealEnhanceStone;
    EXPECT_FALSE(buyReinforce(ePrefabs::RedCannon1, 1)) << "a track ends at level 10";
    EXPECT_EQ(UserData::_myRealEnhanceStone, stones);
    // One copy from the build; each level takes copies + level, and nothing refuses the count below zero.
    ASSERT_TRUE(buyReinforce(ePrefabs::RedCannon1, 2));
    // Track 2 starts at level 0, where reinforceCopies gives 1 and then 2. That is three copies
    // against the one held, so the count must end below zero whatever track 1 took.
    ASSERT_TRUE(buyReinforce(ePrefabs::RedCannon1, 2));
    EXPECT_LT(cannon()._obtainNum, 0);
    reopen();
    EXPECT_EQ(stored(ePrefabs::RedCannon1)._reinforce2Lv, 2);
    EXPECT_EQ(storedStones(), UserData::_myRealEnhanceStone);
}

TEST_F(TowerRulesTest, TooFewStonesBuyNothing) {
    // One stone below the 20 that grade 1 asks at level 0. The copy must stay too, so a refusal
    // takes neither kind of payment.
    UserData::_myRealEnhanceStone = 19;
    EXPECT_FALSE(buyReinforce(ePrefabs::RedCannon1, 1));
    EXPECT_EQ(cannon()._reinforce1Lv, 0);
    EXPECT_EQ(cannon()._obtainNum, 1);
}

TEST_F(TowerRulesTest, LevelsAndEnhancementAreSavedWithTheirPayment) {
    UserData::_myRealGold = 1000;
    UserData::_myRealEnhanceStone = 1000;
    // The caller passes the price, so 1000 - 300 = 700 gold remain, and two levels on top of level
    // 1 make 3.
    ASSERT_TRUE(buyTowerLevels(ePrefabs::RedCannon1, 2, 300));
    // Read before the purchase, because the price can change once the enhancement has gone up.
    const double enhance = towerEnhanceCost(ePrefabs::RedCannon1);
    ASSERT_TRUE(buyTowerEnhance(ePrefabs::RedCannon1));
    reopen();
    EXPECT_EQ(stored(ePrefabs::RedCannon1)._myLv, 3);
    EXPECT_EQ(stored(ePrefabs::RedCannon1)._enhanceLv, 1);
    EXPECT_EQ(storedGold(), 700);
    EXPECT_EQ(storedStones(), 1000 - enhance);
}

// One removal: the tower's grade, build cost, gold price and two track levels, with the refund it
// must give. The stones in expected are not compared; the test wants 0 in every case.
struct RefundCase {
    std::int32_t grade, buildCost, upgradeCost, track1, track2;
    TowerRefund expected;
};

TEST_F(TowerRulesTest, ARemovalRefundsByGradeAndTracks) {
    // Gold is half the upgrade cost, cut to a whole number: 4501 / 2 = 2250. Wood and jewels are
    // the build cost over a divisor set by the grade, 10, 5 or 2 for grades 1, 2 and 3, plus half
    // the build cost for each track level. In the third case that is 1000 / 5 = 200 plus (3 + 4) x
    // 500 = 3500. In the last, 5 / 10 gives 0 and the one track level gives 2.
    const RefundCase cases[] = {
        {3, 1000, 4501, 0, 0, {.gold = 2250, .wood = 500, .jewels = 500}},
        {1, 1000, 4501, 0, 0, {.gold = 2250, .wood = 100, .jewels = 100}},
        {2, 1000, 10, 3, 4, {.gold = 5, .wood = 200 + 3500, .jewels = 3500 + 200}},
        {1, 5, 0, 1, 0, {.gold = 0, .wood = 0 + 2, .jewels = 2}}, // 5 / 2 truncated
    };
    for (const RefundCase& c : cases) {
        TowerData record;
        record._starGrade = c.grade;
        record._upgradeCost = c.upgradeCost;
        record._reinforce1Lv = c.track1;
        record._reinforce2Lv = c.track2;
        // Each grade from 1 to 3 brings its own divisors, so the empty starting ones do not matter
        // here; the check after the loop covers a grade that has none.
        TowerRefund got = towerRefund(record, c.buildCost, refundDivisors(c.grade, {}));
        EXPECT_EQ(got.gold, c.expected.gold) << c.grade;
        EXPECT_EQ(got.wood, c.expected.wood) << c.grade;
        EXPECT_EQ(got.jewels, c.expected.jewels) << c.grade;
        EXPECT_EQ(got.stones, 0);
    }
    EXPECT_EQ(refundDivisors(7, {.wood = 5, .ore = 5}).wood, 5) << "another grade keeps the last divisors";
}

TEST_F(TowerRulesTest, ARemovedTowerStartsOverButKeepsItsKind) {
    TowerData& frost = *towerRecord(ePrefabs::BlueFrost3);
    // Every field that the reset clears first gets a value other than its starting one, so a field
    // left out would show.
    frost._myLv = 9;
    frost._enhanceLv = 4;
    frost._reinforce1Lv = frost._reinforce2Lv = 3;
    frost._myDeckNum = 2;
    resetRemovedTower(frost);
    EXPECT_FALSE(frost._bOwned);
    EXPECT_EQ(frost._myLv, 1);
    EXPECT_EQ(frost._enhanceLv + frost._reinforce1Lv + frost._reinforce2Lv + frost._myDeckNum + frost._obtainNum, 0);
    // The first price of the "Tower" row from loadTowerTables, which is what a tower at level 1
    // asks for its next level.
    EXPECT_EQ(frost._upgradeCost, 120);
    EXPECT_EQ(frost._myKind, ePrefabs::BlueFrost3);
    EXPECT_EQ(frost._starGrade, 3);
}

// The removal popup in a world of its own, picked on a tower that the player does not own.
TEST_F(TowerRulesTest, TheRemovalPopupDoesNothingWhileNoOwnedTowerIsPicked) {
    World world;
    // Registers the type under its name before the popup is added to an object.
    ComponentTypes::add<UIPopupTowerRemove>("UIPopupTowerRemove");
    TowerData& frost = *towerRecord(ePrefabs::BlueFrost3);
    frost._bOwned = false;
    UICursorData::_pickTowerName = ePrefabs::BlueFrost3;
    // Created switched off, so that the picked tower is already set when the popup becomes active.
    Object& o = world.createObject("TowerRemove", nullptr, false);
    auto& popup = o.addComponent<UIPopupTowerRemove>();
    o.setActive(true);
    world.frame(1.0f / 60);
    // From zero gold, any refund would show at once. The record exists here but is not owned,
    // which must be enough to stop the removal.
    UserData::_myRealGold = 0;
    popup.btnRemove();
    EXPECT_EQ(UserData::_myRealGold, 0);
    EXPECT_EQ(frost._starGrade, 3);
    // The second case: no tower is picked at all, so there is no owned record to remove.
    UICursorData::_pickTowerName = ePrefabs::None;
    o.setActive(true);
    popup.btnRemove();
    EXPECT_EQ(UserData::_myRealGold, 0);
    world.clear();
}

// The grid sorts its cards highest first and keeps the order of equals: by deck place, then by grade.
TEST_F(TowerRulesTest, TheGridPutsTheHighestSlotFirstAndKeepsTheOrderOfEquals) {
    World world;
    ComponentTypes::add<UIBtnConTowerView>("UIBtnConTowerView");
    // This is also the order in which the cards are created, and so the order that equal cards
    // must keep.
    const ePrefabs kinds[] = {ePrefabs::RedCannon1, ePrefabs::RedMeteor2, ePrefabs::BlueFrost3, ePrefabs::GreenWind1};
    for (ePrefabs kind : kinds) {
        TowerData record(kind);
        record._bOwned = true;
        // Replaces the fixture's records for two of the kinds, so all four start alike, owned and
        // in no deck place.
        UserData::_myTowerData.set(kind, record);
    }
    towerRecord(ePrefabs::BlueFrost3)->_myDeckNum = 6;
    towerRecord(ePrefabs::RedMeteor2)->_myDeckNum = 2;
    Object& grid = world.createObject("Grid", nullptr, false);
    // The cards carry the enum name of their kind, which is what order() reads back.
    for (ePrefabs kind : kinds) world.createObject(std::string(enumName(kind)), &grid);
    auto& view = grid.addComponent<UIBtnConTowerView>();
    // Switching the grid on already sorts it by deck place: the first check comes before any call
    // to sortTowerListByEquip.
    grid.setActive(true);
    auto order = [&] {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < grid.childCount(); ++i) names.push_back(grid.child(i)->name());
        return names;
    };
    // Deck places 6 and 2 come first. RedCannon1 and GreenWind1 have none and stay in the order of
    // their creation.
    EXPECT_EQ(order(), (std::vector<std::string>{"BlueFrost3", "RedMeteor2", "RedCannon1", "GreenWind1"}));
    // By grade the cards rank 3, 2, 1, 1, which gives the same order, again with RedCannon1 before
    // its equal.
    view.sortTowerListByEquip(1);
    EXPECT_EQ(order(), (std::vector<std::string>{"BlueFrost3", "RedMeteor2", "RedCannon1", "GreenWind1"}));
    // Level 5 against level 1 for the others brings the last card to the front, so mode 2 sorts by
    // level.
    towerRecord(ePrefabs::GreenWind1)->_myLv = 5;
    view.sortTowerListByEquip(2);
    EXPECT_EQ(order().front(), "GreenWind1");
    world.clear();
}

} // namespace
} // namespace wg::test
