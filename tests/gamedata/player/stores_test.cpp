// The town, item and skin stores: lazily stored town levels with their caps, the buildings behind unit bonuses,
// worker places, keys and jewels.

#include "PlayerStateFixture.h"

#include "foundation/Environments.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UserSkinData.h"
#include "gamedata/player/UserTownData.h"

namespace wg::test {
namespace {

using P = PlayerPrefEx;

class StoresTest : public PlayerStateTest {
protected:
    // The base has already opened the save and loaded the tables. On the fresh folder init() finds
    // no version, so it writes the current one before a test stores anything.
    StoresTest() { P::init(); }

    // Reads the stored map directly, because UserTownData::GetUpgradeCnt would itself store a zero
    // for a missing name. No value therefore means "never stored", as distinct from a stored 0.
    static std::optional<std::int32_t> storedLevel(const std::string& name) {
        OrderedMap<std::string, std::int32_t> levels = P::getDic<std::string, std::int32_t>("_upgradeData");
        const std::int32_t* level = levels.find(name);
        // The pointer refers to the local map, so the level is copied out before the map goes.
        return level ? std::optional(*level) : std::nullopt;
    }
};

TEST_F(StoresTest, TownLevelsAreStoredOnFirstReadAndOldForgeLevelsCapped) {
    UserTownData::Init();
    EXPECT_EQ(storedLevel("bldg_lab_01"), 0) << "the first name read at start";
    EXPECT_EQ(storedLevel("bldg_workerhut_01"), std::nullopt);
    EXPECT_EQ(UserTownData::GetWorkerUpgradeCnt(eWorkerType::JewelWorker), 0);
    EXPECT_EQ(storedLevel("bldg_workerhut_01"), 0);
    EXPECT_EQ(UserTownData::GetWorkerUpgradeCnt(eWorkerType::Enhance), 0);
    EXPECT_EQ(storedLevel(""), std::nullopt) << "a type without a hut stores nothing";

    // The two caps act at different times: the forge's 14 is already 10 when read back, while the
    // lab's 12 stays until the next Init() cuts it to 10.
    UserTownData::SetUpgradeCnt("bldg_forge_02", 14);
    EXPECT_EQ(UserTownData::GetUpgradeCnt("bldg_forge_02"), 10);
    EXPECT_EQ(storedLevel("bldg_forge_02"), 10);

    UserTownData::SetUpgradeCnt("bldg_lab_01", 12);
    EXPECT_EQ(UserTownData::GetUpgradeCnt("bldg_lab_01"), 12) << "cut only at start";
    reopen();
    UserTownData::Init();
    EXPECT_EQ(UserTownData::GetUpgradeCnt("bldg_lab_01"), 10);
}

TEST_F(StoresTest, AFirstReadStoresZeroWithoutChangeNotices) {
    UserTownData::Init();
    // The mana tree's notice would recompute the highest WP; a first read has bought nothing and must not.
    constexpr std::int32_t kMarked = 99;
    // A marker that recomputing at level 0 can't produce, since that gives 10; if it is still 99,
    // no notice ran.
    Environments::_maxWP = kMarked;
    EXPECT_EQ(UserTownData::GetUpgradeCnt("bldg_manatree_03"), 0);
    EXPECT_EQ(storedLevel("bldg_manatree_03"), 0);
    EXPECT_EQ(Environments::_maxWP, kMarked);
    // Writes the level that is already stored, which shows that the notice follows the call and
    // not a change of value.
    UserTownData::SetUpgradeCnt("bldg_manatree_03", 0);
    EXPECT_EQ(Environments::_maxWP, 10) << "a purchase still tells";
}

TEST_F(StoresTest, TheManaTreeSetsTheHighestWp) {
    UserTownData::Init();
    // The highest WP is 10 plus the level, so level 4 gives 14, and going back to 0 lowers it
    // again.
    UserTownData::SetUpgradeCnt("bldg_manatree_03", 4);
    EXPECT_EQ(Environments::_maxWP, 14);
    UserTownData::SetUpgradeCnt("bldg_manatree_03", 0);
    EXPECT_EQ(Environments::_maxWP, 10);
}

TEST_F(StoresTest, UnitBonusesComeFromTheirBuildings) {
    UserTownData::Init();
    UserTownData::SetUpgradeCnt("bldg_forge_02", 3);
    EXPECT_EQ(UserTownData::GetBaseAttackCnt(enumValue(ePrefabs::Warrior)), 3);
    // The value is the forge row's UpgradeVal of 0.1 as it stands, not multiplied by the level of
    // 3.
    EXPECT_EQ(UserTownData::GetBaseAttackValue(enumValue(ePrefabs::Warrior)), 0.1f);
    EXPECT_EQ(UserTownData::GetBaseAttackCnt(enumValue(ePrefabs::Priest)), 0);
    EXPECT_EQ(UserTownData::GetBaseAttackValue(enumValue(ePrefabs::FireMage)), 0);

    // Unit 1301 is available without a barrack, 1300 needs the first barrack at level 1, and 1500
    // stays locked even then.
    EXPECT_TRUE(UserTownData::GetBarrackUnitCheck(1301));
    EXPECT_FALSE(UserTownData::GetBarrackUnitCheck(1300));
    UserTownData::SetUpgradeCnt("bldg_barrack_01", 1);
    EXPECT_TRUE(UserTownData::GetBarrackUnitCheck(1300));
    EXPECT_FALSE(UserTownData::GetBarrackUnitCheck(1500));
}

TEST_F(StoresTest, WorkersStandAtTheirHutsPlaces) {
    UserTownData::Init();
    EXPECT_EQ(UserTownData::GetWorkerPos("bldg_workerhut_02", 4), (Vec3{-38.88f, 2.99f, -2.5f}));
    EXPECT_EQ(UserTownData::GetWorkerPos("bldg_workerhut_01", 0), (Vec3{-36.95f, 7.26f, -2.5f}));
    // A hut without places and a place past a hut's last one both give the zero vector instead of
    // failing.
    EXPECT_EQ(UserTownData::GetWorkerPos("bldg_workerhut_04", 0), Vec3{});
    EXPECT_EQ(UserTownData::GetWorkerPos("bldg_workerhut_03", 5), Vec3{});
}

TEST_F(StoresTest, KeysJewelsAndTheirLimits) {
    UserItemData::Init();
    EXPECT_EQ(UserItemData::_keyCnt, 5);
    EXPECT_EQ(UserItemData::_boxStorageCnt, 20);
    UserItemData::_keyMaxUpgradeCnt = 2;
    // The limit is the basic count plus the upgrades times their step: 10 + 2 x 5 = 20.
    EXPECT_EQ(UserItemData::GetKeyMaxCnt(), 20);

    Item gem;
    gem._iNo = 50001;
    UserItemData::_myGemList = {gem, gem};
    gem._iNo = 50002;
    UserItemData::_myGemList.push_back(gem);
    EXPECT_EQ(UserItemData::GetMyItemCnt(50001), 2);
    // Asks for three where only two exist: both go, the missing third is no error, and the gem
    // with the other number stays.
    UserItemData::RemoveGem(50001, 3);
    ASSERT_EQ(UserItemData::_myGemList.size(), 1u);
    EXPECT_EQ(UserItemData::_myGemList[0]._iNo, 50002);

    // Two is below the starting five, so a second grant of starting keys at the next Init() would
    // show.
    UserItemData::_keyCnt = 2;
    UserItemData::SaveData();
    reopen();
    UserItemData::Init();
    EXPECT_EQ(UserItemData::_keyCnt, 2) << "the starting keys come once";
    EXPECT_EQ(UserItemData::_myGemList.size(), 1u);
}

TEST_F(StoresTest, BoughtSkinsAreMarkedByIndex) {
    UserSkinData::Init();
    EXPECT_EQ(UserSkinData::GetUpgradeCnt(1001), 0);
    UserSkinData::SetUpgradeCnt(1001);
    EXPECT_EQ(UserSkinData::GetUpgradeCnt(1001), 1);
    // Each skin has a preference key of its own, made of the prefix and its index.
    EXPECT_EQ(P::getInt("SKIN_BUY_1001"), 1);
}

} // namespace
} // namespace wg::test
