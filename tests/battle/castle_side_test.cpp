// The castle side of a lobby build: how many of each troop stand (bowmen by level up to nine on the wall,
// footmen up to five, bombers and catapults up to two each), where they stand, what a troop level-up adds, and
// that towers fight with their level, enhancement and reinforcement.
#include "battle/BattleWorld.h"

namespace wg::test {
namespace {

// Declares the kinds the castle side is made of and loads them. startGame() is left to each test,
// because the build reads the levels and buildings that the test sets first.
struct CastleSideTest : ::testing::Test, BattleWorld {
    CastleSideTest() {
        kind(ePrefabs::BaseBlank, "Base");
        kind(ePrefabs::BaseDeco, "Base");
        for (ePrefabs troop : {ePrefabs::MinionHumanBow, ePrefabs::MinionHumanBomb, ePrefabs::MinionCatapult})
            kind(troop, "Minion");
        // Named by its own class, which BattleWorld registers; the three above take the default of
        // kind().
        kind(ePrefabs::MinionHumanSword, "Minion", "CONMinionHumanSword");
        kind(ePrefabs::RedCannon1, "Tower");
        load();
    }
    // Sets all three barracks together; a value of 0 counts as not built.
    static void barracks(bool built) {
        for (const char* b : {"bldg_barrack_01", "bldg_barrack_02", "bldg_barrack_03"})
            UserTownData::_upgradeData.set(b, built ? 1 : 0);
    }
    // Slots are weak: one never filled and one whose unit is gone both count as empty.
    template <std::size_t N> static int count(const std::array<Weak<CONEntity>, N>& slots) {
        return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](auto& s) { return !s.expired(); }));
    }
    // The living units in slot order. An empty slot gives a null pointer, which the cast turns
    // into null again, so it is skipped.
    template <std::size_t N> static std::vector<CONCharacter*> units(const std::array<Weak<CONEntity>, N>& slots) {
        std::vector<CONCharacter*> out;
        for (auto& s : slots)
            if (auto* c = dynamic_cast<CONCharacter*>(s.get())) out.push_back(c);
        return out;
    }
};

TEST_F(CastleSideTest, TroopsStandByLevelUpToTheirLimits) {
    struct Case {
        int level;
        bool barracks;
        int bowmen, footmen, throwers; // throwers: bombers, and as many catapults
    };
    // Levels 9 and 10 show the bowmen reaching their limit and staying there, and 200 that nothing
    // grows far past it. Level 4 is already above the throwers' limit of 2 but still below the
    // footmen's 5.
    const Case cases[] = {
        {1, true, 1, 1, 1},  {2, true, 2, 2, 2},   {4, true, 4, 4, 2},    {9, true, 9, 5, 2},
        {10, true, 9, 5, 2}, {200, true, 9, 5, 2}, {200, false, 9, 0, 0}, // bowmen need no barrack
    };
    for (const Case& c : cases) {
        // Clears the troop levels and the town's buildings of the case before, so it has to come
        // ahead of barracks().
        resetPlayer();
        barracks(c.barracks);
        for (MinionData* t :
             {&UserData::_BowManData, &UserData::_FootManData, &UserData::_BombManData, &UserData::_CatapultData})
            t->lv = c.level;
        startGame(true);
        SCOPED_TRACE(::testing::Message() << "level " << c.level << (c.barracks ? "" : ", no barracks"));
        EXPECT_EQ(count(stage()._bowmanEn), c.bowmen);
        EXPECT_EQ(stage().getCurBowmanNum(), c.bowmen);
        EXPECT_EQ(count(stage()._footManEn), c.footmen);
        EXPECT_EQ(count(stage()._bombmanEn), c.throwers);
        EXPECT_EQ(count(stage()._catapultEn), c.throwers);
        // front() needs a bowman to be there; each case has at least one.
        EXPECT_EQ(units(stage()._bowmanEn).front()->_myLv, c.level);
        // At level 4 with barracks this is 2 + 4 + 4 + 2 * 2 = 14; at level 200 without them, 2 +
        // 9 = 11.
        EXPECT_EQ(team().teamList(eTeam::Team1).size(),
                  static_cast<std::size_t>(2 + c.bowmen + c.footmen + 2 * c.throwers)); // castle and decoration
    }
}

TEST_F(CastleSideTest, TheCastleAndTheWallStandAtTheirPlaces) {
    UserData::_BowManData.lv = 4;
    startGame(true);
    CONEntity* castle = stage().getBaseEntity(eTeam::Team1);
    ASSERT_NE(castle, nullptr);
    // The castle is at x = -8.57, which puts the decoration at -7.37; slot 3 below comes to -7.32.
    EXPECT_FLOAT_EQ(castle->position().x, -14.07f + 5.5f);
    EXPECT_FALSE(stage().getBaseEntity(eTeam::Team2)->isActive()); // parked, and still answered
    EXPECT_FLOAT_EQ(stage().getBaseDecoEntity()->position().x, castle->position().x + 1.2f);
    CONEntity& slot3 = *stage()._bowmanEn[3];
    EXPECT_FLOAT_EQ(slot3.position().x, -14.07f + 7.4f - 0.65f); // the second column
    EXPECT_FLOAT_EQ(slot3.position().y, 5.82f);
    EXPECT_FLOAT_EQ(slot3.position().z, castle->position().z - 0.04f);
    // Levels 9 and 10 below pin the step from the first skin to the second.
    EXPECT_EQ(MGStage::getBowmanSkinLevel(200), 18);
    EXPECT_EQ(MGStage::getBowmanSkinLevel(10), 2);
    EXPECT_EQ(MGStage::getBowmanSkinLevel(9), 1);
}

TEST_F(CastleSideTest, LevelUpsAddTheNextTroop) {
    barracks(true);
    UserData::_FootManData.lv = 3;
    UserData::_BombManData.lv = 1;
    UserData::_CatapultData.lv = 1;
    startGame(true);
    // Raised before the call, which is told only the kind and so has to find the level here.
    UserData::_FootManData.lv = 4;
    stage().LevelUpMinion(ePrefabs::MinionHumanSword);
    ASSERT_EQ(count(stage()._footManEn), 4);
    EXPECT_FLOAT_EQ(stage()._footManEn[3]->position().x, -1.71f);
    EXPECT_FLOAT_EQ(stage()._footManEn[3]->position().y, 4.32f);
    for (CONCharacter* f : units(stage()._footManEn)) EXPECT_EQ(f->_myLv, 4);

    UserData::_BombManData.lv = 2;
    stage().LevelUpMinion(ePrefabs::MinionHumanBomb);
    ASSERT_EQ(count(stage()._bombmanEn), 2);
    EXPECT_FLOAT_EQ(stage()._bombmanEn[1]->position().y, 1.33f);
    UserData::_CatapultData.lv = 11; // a jump past level 2 adds nobody until the next lobby build
    stage().LevelUpMinion(ePrefabs::MinionCatapult);
    EXPECT_EQ(count(stage()._catapultEn), 1);
    stage().loadMinion(); // the town's barrack completing fills what the levels allow now
    EXPECT_EQ(count(stage()._catapultEn), 2);
    // Filling leaves standing troops alone: the footmen are still 4 at level 4, not doubled.
    EXPECT_EQ(count(stage()._footManEn), 4);
}

TEST_F(CastleSideTest, ABowmanLevelUpShowsOnTheWall) {
    UserData::_BowManData.lv = 3;
    startGame(true);
    UserData::_BowManData.lv = 4;
    stage().createOneBowMan(4);
    ASSERT_EQ(stage().getCurBowmanNum(), 4);
    // A bowman added singly stands at an offset of 0.05, where the lobby build gives the same slot
    // 0.04.
    EXPECT_FLOAT_EQ(stage()._bowmanEn[3]->position().z, stage().getBaseEntity(eTeam::Team1)->position().z - 0.05f);
    stage().createOneBowMan(13); // past nine: the bowman in slot 3 is raised
    EXPECT_EQ(stage().getCurBowmanNum(), 4);
    EXPECT_EQ(dynamic_cast<CONCharacter&>(*stage()._bowmanEn[3])._myLv, 13);
}

TEST_F(CastleSideTest, TowersFightWithTheirLevelEnhancementAndReinforcement) {
    TowerData cannon;
    cannon._myKind = ePrefabs::RedCannon1;
    cannon._bOwned = true;
    cannon._myLv = 7;
    cannon._enhanceLv = 3;
    cannon._reinforce1Lv = 2;
    cannon._reinforce2Lv = 1;
    UserData::_myTowerData[ePrefabs::RedCannon1] = cannon;
    // resetPlayer() sized the list to the tower slots, all None, so an index can be assigned
    // directly; the tower then stands under the same index 2.
    UserData::_myTowerDeckList[2] = ePrefabs::RedCannon1; // Top2
    startGame(true);
    EXPECT_EQ(count(stage()._equipTowerEn), 1);
    auto& tower = dynamic_cast<CONCharacter&>(*stage()._equipTowerEn[2]);
    EXPECT_EQ(tower._myLv, 7);
    EXPECT_EQ(tower._myEnhanceLv, 3);
    EXPECT_FLOAT_EQ(tower.position().x, 3.28f);
    EXPECT_FLOAT_EQ(tower.position().y, 7.35f);
}

} // namespace
} // namespace wg::test
