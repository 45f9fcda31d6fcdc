// The rules of the item board, the detail popup and box opening, on a small data set and a save of their own.
#include "ItemFixture.h"

#include "collection/items/ItemRules.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <map>

namespace ir = itemrules;
using namespace wg::test;

namespace {

// googletest builds a new fixture for each test, so the save member reloads the tables and empties
// the player before the body runs.
class ItemRulesTest : public ::testing::Test {
protected:
    ItemSave save;
    // A plain reference to the live list: filling it here writes nothing to the save. What a test
    // finds after reopen was therefore stored by the rule it called.
    static std::vector<Item>& items() { return UserItemData::_myItemList; }
    static std::vector<Item>& gems() { return UserItemData::_myGemList; }
};

// One drop on the equipment slots; landsIn is -1 where the piece must not be placed, and the slot
// is then not compared.
struct SlotCase {
    const char* what;
    std::vector<std::pair<std::int32_t, std::int32_t>> equipped; // slot, number
    std::int32_t number, droppedOn;
    ir::Fit fit;
    std::int32_t landsIn;
};

// Slots 0 and 1 take weapons, 2 armour, 3 and 4 accessories. A piece dropped on another kind's
// slot looks for a free slot of its own, and only a drop straight onto its own kind replaces what
// is there. The same number may not be worn twice, even if the target slot is free.
TEST_F(ItemRulesTest, EquipmentSlotsTakeTheirOwnKind) {
    const SlotCase cases[] = {
        {"weapon on a free weapon slot", {}, kSword, 1, ir::Fit::Placed, 1},
        {"weapon on an accessory slot goes to slot 0", {}, kSword, 3, ir::Fit::Placed, 0},
        {"weapon on another kind's slot, slot 0 taken", {{0, kBow}}, kSword, 3, ir::Fit::Refused, -1},
        {"weapon replaces a weapon", {{1, kBow}}, kSword, 1, ir::Fit::Replaced, 1},
        {"armour goes to slot 2", {}, kMail, 4, ir::Fit::Placed, 2},
        {"accessory on slot 0 goes to slot 3", {}, kRing, 0, ir::Fit::Placed, 3},
        {"accessory on slot 0 goes to slot 4 when 3 is taken", {{3, kAmulet}}, kRing, 0, ir::Fit::Placed, 4},
        {"accessory refused with both taken", {{3, kAmulet}, {4, kAmulet + 1}}, kRing, 1, ir::Fit::Refused, -1},
        {"a second accessory of one number", {{3, kRing}}, kRing, 4, ir::Fit::Duplicate, -1},
        {"a second weapon of one number", {{0, kSword}}, kSword, 1, ir::Fit::Duplicate, -1},
        {"a jewel fits any slot and swaps", {{2, kRuby1 + 1}}, kRuby1, 2, ir::Fit::Replaced, 2},
    };
    for (const SlotCase& c : cases) {
        ir::EquipMap slots;
        // The pieces are put in directly, past placeEquipment, so a case can start from any
        // layout.
        for (auto [slot, number] : c.equipped) slots.set(slot, ItemSave::piece(number, 0));
        ir::EquipAnswer answer = ir::placeEquipment(slots, ItemSave::piece(c.number, 0), c.droppedOn);
        EXPECT_EQ(answer.fit, c.fit) << c.what;
        if (c.landsIn >= 0) {
            EXPECT_EQ(answer.slot, c.landsIn) << c.what;
            // placeEquipment changes the map it is given, not just its answer, so the new piece
            // must already be in the slot.
            EXPECT_EQ(slots.at(c.landsIn)._iNo, c.number) << c.what;
        }
    }
}

// Only equal jewels below the top tier react to each other; a drop on another occupied cell
// changes nothing. Cells up to 19 are the inventory, and the storage pages follow from 20.
TEST_F(ItemRulesTest, CellsMoveAndCombineButNeverSwap) {
    gems() = {ItemSave::piece(kRuby1, 0), ItemSave::piece(kRuby1, 1), ItemSave::piece(kRuby1 + 1, 2),
              ItemSave::piece(kRuby13, 3), ItemSave::piece(kRuby13, 4)};
    // Two jewels of tier 1 become one of tier 2 in the target cell. That leaves tier 2 in cells 1
    // and 2 and the two of tier 13 in cells 3 and 4 for the next moves.
    EXPECT_EQ(ir::moveToSlot(ir::kTabJewels, 0, 1), ir::Move::Combined);
    ASSERT_EQ(gems().size(), 4u);
    EXPECT_EQ(ir::itemInSlot(gems(), 1)->_iNo, kRuby1 + 1);
    EXPECT_EQ(ir::moveToSlot(ir::kTabJewels, 3, 4), ir::Move::Nothing) << "the highest tier does not combine";
    EXPECT_EQ(ir::moveToSlot(ir::kTabJewels, 2, 3), ir::Move::Nothing) << "occupied cells do not swap";
    EXPECT_EQ(ir::moveToSlot(ir::kTabJewels, 2, 30), ir::Move::Moved) << "a storage cell of an open page";
    EXPECT_EQ(ir::moveToSlot(ir::kTabJewels, 30, 50), ir::Move::Nothing) << "page 1 is locked";
    EXPECT_EQ(ir::itemInSlot(gems(), 30)->_iNo, kRuby1 + 1);

    save.reopen();
    EXPECT_EQ(PlayerPrefEx::getList<Item>("_myGemList"), gems()) << "each move is saved in its frame";
}

// Follows one weapon slot and one jewel slot through a chain of moves, each starting from the
// state the last one left; the order of the calls matters.
TEST_F(ItemRulesTest, EquippingSwapsCombinesAndUnequips) {
    items() = {ItemSave::piece(kSword, 5), ItemSave::piece(kBow, 6)};
    items()[1]._unknown = true;
    EXPECT_EQ(ir::equipFromSlot(ir::kTabItems, 6, 0), ir::Move::Unknown);
    EXPECT_EQ(ir::equipFromSlot(ir::kTabItems, 5, 0), ir::Move::Equipped);
    // The sword has left the list, so index 0 is now the bow, still in cell 6. Identifying it
    // lifts the refusal seen above.
    items()[0]._unknown = false;
    EXPECT_EQ(ir::equipFromSlot(ir::kTabItems, 6, 0), ir::Move::Swapped);
    EXPECT_EQ(UserItemData::_itemEqList.at(0)._iNo, kBow);
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(items()[0]._iNo, kSword);
    EXPECT_EQ(items()[0]._slotIdx, 6) << "the piece that came off takes the cell";

    gems() = {ItemSave::piece(kRuby1, 0), ItemSave::piece(kRuby1, 1)};
    EXPECT_EQ(ir::equipFromSlot(ir::kTabJewels, 0, 2), ir::Move::Equipped);
    // The equal jewel merges into the worn one instead of swapping with it: slot 2 now holds tier
    // 2 and the list is empty.
    EXPECT_EQ(ir::equipFromSlot(ir::kTabJewels, 1, 2), ir::Move::Combined);
    EXPECT_TRUE(gems().empty());
    EXPECT_EQ(UserItemData::_gemList.at(2)._iNo, kRuby1 + 1);
    EXPECT_EQ(ir::moveEquippedJewel(ir::kTabJewels, 2, 2), ir::Move::Nothing) << "onto its own slot";
    EXPECT_EQ(ir::moveEquippedJewel(ir::kTabJewels, 2, 4), ir::Move::Moved);
    EXPECT_TRUE(UserItemData::_itemEqList.contains(0)) << "the jewel tab leaves the equipment alone";

    // Fills the whole inventory but no storage. Unequipping to -1, the inventory, then fails and
    // leaves the jewel worn, while page 0 takes it in its first cell, 20.
    for (std::int32_t s = 0; s < ir::kInvenCount; ++s) gems().push_back(ItemSave::piece(kRuby1 + 2, s));
    EXPECT_EQ(ir::unequip(ir::kTabJewels, 4, -1), ir::Move::NoRoom);
    EXPECT_TRUE(UserItemData::_gemList.contains(4));
    EXPECT_EQ(ir::unequip(ir::kTabJewels, 4, 0), ir::Move::Moved);
    EXPECT_EQ(ir::itemInSlot(gems(), 20)->_iNo, kRuby1 + 1);
    EXPECT_EQ(ir::storeFault(), std::nullopt);
}

// The promise of the board: no order of picks and drops loses or doubles an item or puts one where it may not be.
TEST_F(ItemRulesTest, ALongRandomRunOnAFullStoreKeepsEveryItem) {
    // Both tabs start full, with the five pieces in turn at ratings 1 to 4 and jewels of tiers 1
    // to 3, so equal jewels are there to combine from the first step.
    const std::int32_t numbers[] = {kSword, kBow, kMail, kRing, kAmulet};
    for (std::int32_t s = 0; s < ir::tabCapacity(1); ++s) {
        items().push_back(ItemSave::piece(numbers[s % 5], s, 1 + s % 4));
        gems().push_back(ItemSave::piece(kRuby1 + s % 3, s));
    }
    // A fixed seed repeats the same steps on every run, so the step number in a failure message
    // leads back to the same state.
    wg::Random::seed(7);
    auto total = [](std::int32_t tab) { return ir::ownedList(tab).size() + ir::equippedOf(tab).size(); };
    // Stored and worn items are counted together, since equipping only moves an item from one to
    // the other.
    std::size_t before[2] = {total(0), total(1)};
    std::size_t combined[2] = {0, 0};
    for (int step = 0; step < 4000; ++step) {
        std::int32_t tab = wg::Random::range(0, 2);
        // The upper bound is excluded. Cells 50 to 69 lie on locked pages, so the run also tries
        // targets that must be refused.
        std::int32_t slot = wg::Random::range(0, 70), other = wg::Random::range(0, 70);
        std::int32_t eq = wg::Random::range(0, 5), eq2 = wg::Random::range(0, 5);
        ir::Move m = ir::Move::Nothing;
        switch (wg::Random::range(0, 6)) {
        case 0:
            m = ir::moveToSlot(tab, slot, other);
            break;
        case 1:
            m = ir::equipFromSlot(tab, slot, eq);
            break;
        case 2:
            // Draws the inventory (-1), the open page 0 or the locked page 1.
            m = ir::unequip(tab, eq, wg::Random::range(-1, 2));
            break;
        case 3:
            m = ir::moveEquippedJewel(tab, eq, eq2);
            break;
        case 4:
            ir::sortCells(tab, wg::Random::range(-1, 1));
            break;
        // An empty cell gives null and nothing happens. The move stays Nothing, so the totals must
        // not change.
        default:
            if (Item* it = ir::itemInSlot(ir::ownedList(tab), slot)) it->_unknown = false;
        }
        // Combining turns two items into one and is the only way a total may shrink; adding the
        // count back must give the starting number after each step.
        if (m == ir::Move::Combined) ++combined[tab];
        ASSERT_EQ(ir::storeFault(), std::nullopt) << "step " << step;
        ASSERT_EQ(total(0) + combined[0], before[0]) << "step " << step;
        ASSERT_EQ(total(1) + combined[1], before[1]) << "step " << step;
    }
    save.reopen();
    EXPECT_EQ(PlayerPrefEx::getList<Item>("_myItemList"), items());
    EXPECT_EQ((PlayerPrefEx::getDic<std::int32_t, Item>("_gemList")), UserItemData::_gemList);
}

// The price is the row's price times the level aimed at, so going from 2 to 3 costs 30 x 3 = 90.
// The chance falls by 10 a level from 90 to 10 at level 8, the late chance applies at level 9, and
// at the cap it is 0. A roll succeeds only if it is below the chance.
TEST_F(ItemRulesTest, EnhancingPaysFirstAndKeepsTheStonesOnFailure) {
    EquipmentDt row = *DBLoader::GetEquipmentData(kSword);
    EXPECT_EQ(ir::enhancePrice(row, 2, 1.0f), 90);
    EXPECT_EQ(ir::enhancePrice(row, 0, 1.05f), 32) << "rounded up";
    EXPECT_FLOAT_EQ(ir::enhanceChance(row, 0), 90);
    EXPECT_FLOAT_EQ(ir::enhanceChance(row, 8), 10);
    EXPECT_FLOAT_EQ(ir::enhanceChance(row, 9), kLateChance);
    EXPECT_FLOAT_EQ(ir::enhanceChance(row, kCap), 0);
    EXPECT_TRUE(ir::enhanceSucceeds(90, 89));
    EXPECT_FALSE(ir::enhanceSucceeds(90, 90));

    items() = {ItemSave::piece(kSword, 0)};
    UserData::_myRealEnhanceStone = 100;
    // The second argument is the roll: 95 is not below 90, so the try fails, yet its 30 stones are
    // gone. False means paid and failed; an empty answer means that nothing was tried or paid.
    EXPECT_EQ(ir::enhance(items()[0], 95), false);
    EXPECT_EQ(items()[0]._upgradeCnt, 0);
    EXPECT_EQ(UserData::_myRealEnhanceStone, 70);
    // The failure left the level at 0, so this try costs 30 again; from level 1 the next would
    // cost 60.
    EXPECT_EQ(ir::enhance(items()[0], 0), true);
    EXPECT_EQ(UserData::_myRealEnhanceStone, 40);
    EXPECT_EQ(ir::enhance(items()[0], 0), std::nullopt) << "60 stones wanted, 40 held";
    save.reopen();
    EXPECT_EQ(PlayerPrefEx::getList<Item>("_myItemList")[0]._upgradeCnt, 1);
    EXPECT_EQ(PlayerPrefEx::getDouble("_myRealEnhanceStone"), 40.0);
}

// One gold short refuses the piece, and the exact price is enough and leaves 0.
TEST_F(ItemRulesTest, IdentifyingPaysGoldAndRollsTheRatingsOptions) {
    items() = {ItemSave::piece(kMail, 0, 3)};
    items()[0]._unknown = true;
    UserData::_myRealGold = 299;
    EXPECT_FALSE(ir::identify(items()[0])) << "tier 2 costs 300";
    UserData::_myRealGold = 300;
    ASSERT_TRUE(ir::identify(items()[0]));
    const Item& mail = items()[0];
    EXPECT_FALSE(mail._unknown);
    ASSERT_EQ(mail._optionList.size(), 3u) << "a rare piece: main stat, prefix and one option";
    // The main stat comes first and is rolled from the rare range, 4 to 6, because the piece's
    // rating is 3.
    EXPECT_GE(mail._optionList[0]._value, 4);
    EXPECT_LE(mail._optionList[0]._value, 6);
    EXPECT_EQ(mail._optionList[1]._etcIdx, 101);
    EXPECT_EQ(mail._optionList[2]._etcIdx, 301);
    EXPECT_EQ(mail._optionList[2]._value, std::floor(mail._optionList[2]._value)) << "a whole range rolls whole";
    save.reopen();
    EXPECT_EQ(PlayerPrefEx::getList<Item>("_myItemList")[0], mail);
    EXPECT_EQ(PlayerPrefEx::getDouble("_myRealGold"), 0.0);
}

// The check must count the extras before a box is opened, and for pieces and jewels separately, as
// they lie on different tabs.
TEST_F(ItemRulesTest, TheRoomCheckCountsTheExtraPieceAndJewel) {
    // Rebuilds both lists so that exactly the given number of cells is free on each tab, at the
    // end of the open page.
    auto fillTo = [](std::int32_t free) {
        items().clear();
        gems().clear();
        for (std::int32_t s = 0; s < ir::tabCapacity(1) - free; ++s) {
            items().push_back(ItemSave::piece(kSword, s));
            gems().push_back(ItemSave::piece(kRuby1, s));
        }
    };
    fillTo(2);
    EXPECT_TRUE(ir::boxFits(21)) << "one drawn piece and one extra";
    EXPECT_TRUE(ir::boxFits(24)) << "one drawn jewel and one extra";
    EXPECT_FALSE(ir::boxFits(22)) << "two drawn pieces and one extra";
    fillTo(1);
    EXPECT_FALSE(ir::boxFits(21));
    EXPECT_FALSE(ir::boxFits(24));
    UserItemData::_itemStorageCnt = UserItemData::_gemStorageCnt = 2;
    EXPECT_TRUE(ir::boxFits(21)) << "a second page";
}

// The answer lists pieces first, then jewels, then paid resources, and the extra piece comes after
// the drawn ones.
TEST_F(ItemRulesTest, ABoxStoresItsDrawsInOrderAndPaysItsResources) {
    std::vector<Item> got = ir::openBox(22);
    ASSERT_EQ(got.size(), 5u) << "two drawn pieces, the extra piece, two jewels";
    EXPECT_EQ(got[2]._rating, 3);
    EXPECT_TRUE(got[2]._unknown);
    EXPECT_TRUE(ir::isJewel(got[3]) && ir::isJewel(got[4]));
    EXPECT_EQ(items().size(), 3u);
    for (const Item& it : items()) {
        EXPECT_TRUE(it._newIcon);
        // A normal piece gets its options when it is stored. Higher ratings keep an empty list
        // until they are identified, so an empty list and the unknown mark go together.
        EXPECT_EQ(it._unknown, it._rating != 1) << "only normal pieces come identified";
        EXPECT_EQ(it._optionList.empty(), it._unknown);
    }
    EXPECT_EQ(ir::openBox(25).size(), 4u) << "three drawn jewels and the extra";
    // The extra jewel is stored last and is of tier 10, number 50010.
    EXPECT_EQ(gems().back()._iNo, kRuby1 + 9);

    UserData::_myWood = 1'000'000;
    // Two pieces and one jewel fill the first three places. The resource is the fourth and carries
    // its amount in _upgradeCnt; it takes no cell.
    got = ir::openBox(7);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[3]._iNo, 5);
    EXPECT_EQ(got[3]._upgradeCnt, 100);
    EXPECT_EQ(UserData::_myWood, 1'000'100) << "paid past a full storage";
    EXPECT_EQ(UserData::_myJewel, 100);
    EXPECT_EQ(ir::storeFault(), std::nullopt);
    save.reopen();
    EXPECT_EQ(PlayerPrefEx::getList<Item>("_myGemList").size(), gems().size());
}

// At step 1 box 7 gives a fixed list of jewels instead of its row's draws, and opening it moves
// the tutorial on to step 2. At step 0, as in the test above, it opens by its row.
TEST_F(ItemRulesTest, TheTutorialBoxHoldsSevenJewels) {
    UserItemData::_tutorialStep = 1;
    std::vector<Item> got = ir::openBox(7);
    std::vector<std::int32_t> numbers;
    for (const Item& it : got) numbers.push_back(it._iNo);
    EXPECT_EQ(numbers, ir::tutorialJewels());
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(UserItemData::_tutorialStep, 2);
}

TEST_F(ItemRulesTest, DiscardingTakesTheItemFromWhereItLies) {
    gems() = {ItemSave::piece(kRuby1, 3)};
    // The worn jewel's own _slotIdx is 9, yet it is found under slot 1: the map's key decides. The
    // same jewel in cell 3 must stay, so the number alone may not choose what is discarded.
    UserItemData::_gemList.set(1, ItemSave::piece(kRuby1, 9));
    EXPECT_TRUE(ir::discard({ir::kTabJewels, true, 1}));
    EXPECT_TRUE(UserItemData::_gemList.empty());
    EXPECT_EQ(gems().size(), 1u);
    EXPECT_FALSE(ir::discard({ir::kTabJewels, false, 4}));
    EXPECT_TRUE(ir::discard({ir::kTabJewels, false, 3}));
    save.reopen();
    EXPECT_TRUE(PlayerPrefEx::getList<Item>("_myGemList").empty());
}

} // namespace

namespace {

// The counter runs down from 3: two taps show an interstitial and the third, at 1, the video,
// after which it is 3 again. The two flags say whether an interstitial and a video are ready. The
// function only returns the new state, so this test needs no save.
TEST(StorageAdTap, ThreeTapsOpenAPageAndTheCountRestarts) {
    ir::AdTap tap = ir::storageAdTap(3, true, true, 3);
    EXPECT_TRUE(tap.interstitial);
    tap = ir::storageAdTap(tap.counter, true, true, 3);
    EXPECT_EQ(tap.counter, 1);
    tap = ir::storageAdTap(tap.counter, true, true, 3);
    EXPECT_TRUE(tap.video);
    EXPECT_EQ(tap.counter, 3);
    EXPECT_FALSE(ir::storageAdTap(2, false, true, 3).changed) << "no interstitial ready: nothing changes";
    tap = ir::storageAdTap(1, true, false, 3);
    EXPECT_FALSE(tap.video);
    EXPECT_EQ(tap.counter, 3) << "the count restarts even without a video";
    // A counter of 0 is outside the range 3 to 1 and is left as it is, even with both ads ready.
    EXPECT_FALSE(ir::storageAdTap(0, true, true, 3).changed);
}

} // namespace
