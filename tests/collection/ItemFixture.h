/*
 * Loads a small, mostly predictable item data set and then empties the player's item state, so
 * that tests can name exact prices, rolls and cells. The constructor fills one TestTables through
 * the private row builders, loads it, and calls reset last. Tables and player state are static and
 * shared with the rules under test, so a test needs an ItemSave before it touches either. Tests
 * build owned or worn items with the public piece and put them into the lists themselves.
 */
#pragma once
// A save of its own for the item tests, with a few item rows of each kind: two weapons, an armour piece, two
// accessories, a red jewel in its thirteen tiers, boxes with and without extras, and the values of enhancing,
// identifying and keys. The player owns nothing and has one storage page on each tab.
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/SaveOnDisk.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/player/UserTownData.h"
#include "gamedata/stats/TestTables.h"

namespace wg::test {

constexpr std::int32_t kSword = 10001, kBow = 10002, kMail = 20001, kRing = 30003, kAmulet = 30006;
// The thirteen tiers have consecutive numbers: tier t is kRuby1 + t - 1, so combining two jewels
// of tier 1 gives kRuby1 + 1.
constexpr std::int32_t kRuby1 = 50001, kRuby13 = 50013;
constexpr std::int32_t kNeedPrice = 30, kCap = 10;
constexpr float kLateChance = 5;
constexpr std::int32_t kKeyBasic = 5, kKeyUp = 2, kKeyStone = 200, kKeyCool = 1800;

class ItemSave : public SaveOnDisk {
public:
    ItemSave() {
        TestTables t;
        for (std::int32_t number : {kSword, kBow, kMail, kRing, kAmulet}) piece(t, number);
        for (std::int32_t tier = 1; tier <= 13; ++tier) jewel(t, kRuby1 + tier - 1, tier);
        // A box needs two rows under one number, this ItemDt and the ItemBoxDt added below.
        for (std::int32_t box : {7, 21, 22, 24, 25}) {
            ItemDt row;
            row.Index = box;
            row.Type = "ItemBox";
            t.add(row);
        }
        // The counts of boxes 22 and 25 include the extra: 22 stores two drawn pieces and one
        // extra, 25 three drawn jewels and one extra. Box 7 alone pays a resource.
        t.add(box(7, 2, 1, {0, 100, 0})).add(box(21, 1, 1, {})).add(box(22, 3, 2, {})).add(box(24, 1, 1, {}));
        t.add(box(25, 0, 4, {}));
        AbiltiesDt ability;
        ability.Index = 1;
        ability.Desc = "damage";
        t.add(ability);
        PrefixDt prefix;
        prefix.Index = 101;
        prefix.AbilitiesIndex = 1;
        // The prefix is open from rating 2 and the option from rating 3. With one row of each, a
        // rare piece can only get these two, and tests may name their indices.
        prefix.RequireRank = {2, 3, 4};
        prefix.StatRange = {0.5f, 1};
        t.add(prefix);
        OptionsDt option;
        option.Index = 301;
        option.AbilitiesIndex = 1;
        option.SuffixIndex = -1;
        option.RequireRank = {3, 4};
        // Both bounds are whole, so the value rolled must be whole too; the prefix range from 0.5
        // does not ask for that.
        option.StatRange = {5, 10};
        t.add(option);
        EtcValuesDt values;
        // Indexed by tier - 1: identifying the mail, tier 2, costs 300.
        values.IdentityPrice = {100, 300, 900, 2500};
        values.UpgradeVal2 = kLateChance;
        values.KeyBasicCnt = kKeyBasic;
        values.KeyUpMaxCnt = kKeyUp;
        values.KeyNeedStone = kKeyStone;
        values.KeyMaxCnt = 5;
        values.KeyCoolTime = kKeyCool;
        values.BoxStorageCnt = 20;
        t.add(values);
        RewardDt reward;
        reward.UpgradeVal = {1.5f, 4, 1.5f, 2};
        t.add(reward).add(ExtraValueDt{}).add(EtcStageDt{});
        t.load();
        reset();
    }
    // Only builds the item and adds it to no list. For a worn piece the slot means nothing, since
    // the map's key says where it is worn.
    static Item piece(std::int32_t number, std::int32_t slot, std::int32_t rating = 1) {
        Item it;
        it._iNo = number;
        it._rating = rating;
        it._slotIdx = slot;
        return it;
    }

private:
    static void piece(TestTables& t, std::int32_t number) {
        ItemDt row;
        row.Index = number;
        row.Type = "Equipment";
        t.add(row);
        EquipmentDt eq;
        eq.Index = number;
        // Sword and bow are tier 1, mail 2, amulet 3 and ring 4, so there is a piece for each
        // identifying price.
        eq.Tier = number == kMail ? 2 : number == kAmulet ? 3 : number == kRing ? 4 : 1;
        eq.AbilitiesIndex = 1;
        eq.NeedPrice = kNeedPrice;
        eq.UpgradeMaxCnt = kCap;
        eq.UpgradeValue = 0.5f;
        eq.RankRange = {1, 2, 3, 4};
        // Indexed by rating - 1 and counted without the main stat: a rare piece, rating 3, has two
        // options and so three entries in its list.
        eq.OptionCount = {0, 1, 2, 3};
        eq.SuffixIdxList = {1};
        eq.StatRangeNormal = {2, 3};
        eq.StatRangeMagic = {3, 4};
        eq.StatRangeRare = {4, 6};
        eq.StatRangeUnique = {6, 8};
        t.add(eq);
    }
    static void jewel(TestTables& t, std::int32_t number, std::int32_t tier) {
        ItemDt row;
        row.Index = number;
        row.Type = "Gem";
        t.add(row);
        GemDt gem;
        gem.Index = number;
        gem.Tier = tier;
        gem.AbilitiesIndex = 1;
        gem.SuffixIndex = {12};
        gem.StatRange = {static_cast<float>(2 * tier)};
        t.add(gem);
    }
    static ItemBoxDt box(std::int32_t number, std::int32_t items, std::int32_t gems, std::vector<std::int32_t> res) {
        ItemBoxDt row;
        row.Index = number;
        row.ItemCnt = items;
        row.GemCnt = gems;
        row.NeedKeyCnt = 1;
        row.GetTierList = {1};
        row.TierRange = {1};
        // Drawn pieces are normal or magic at even odds, so a rating of 3 in a box can only be the
        // extra piece.
        row.ItemRank = {1, 2};
        row.RankRange = {0.5f, 0.5f};
        row.GemRateRange = {1};
        row.GemRange = {1};
        row.StartBoxReward = std::move(res);
        return row;
    }
    // These fields are static and keep their values between tests; one left out here would let a
    // test depend on the one run before it.
    static void reset() {
        UserItemData::_myItemList = {};
        UserItemData::_myGemList = {};
        UserItemData::_myItemBoxList = {};
        UserItemData::_itemEqList = {};
        UserItemData::_gemList = {};
        UserItemData::_itemStorageCnt = 1;
        UserItemData::_gemStorageCnt = 1;
        UserItemData::_tutorialStep = 0;
        UserItemData::_keyCnt = 0;
        UserItemData::_keyMaxUpgradeCnt = 0;
        UserItemData::_keyEndTime = -1;
        UserData::_myRealGold = 0;
        UserData::_myRealEnhanceStone = 0;
        UserData::_myWood = 0;
        UserData::_myJewel = 0;
        UserTownData::_upgradeData = {};
        UserData::_myBldgData = {};
    }
};

} // namespace wg::test
