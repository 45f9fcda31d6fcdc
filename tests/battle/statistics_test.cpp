// Deaths become match consequences in the statistics' pass after they are posted: kills, a WP pickup every tenth
// kill, extra pickups for several kills in one pass, drops saved with the find, and the kill that reaches the
// wave's total deciding the match once.
#include "battle/MGGame.h"
#include "battle/MGGameStatistics.h"
#include "battle/MGStage.h"
#include "battle/MGTeam.h"
#include "battle/MGWave.h"
#include "battle/MonGetItem.h"

#include "battle/BattleFixture.h"
#include "foundation/GameSceneClass.h"
#include "units/core/CONEntity.h"
#include "units/core/MGPool.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace battle_test {
namespace {

// Posts death messages to the MGGameStatistics singleton and checks what its pass makes of them.
// The fixture supplies table rows, templates and a small MGPool; dies() only queues a message, and
// checkMsgs() or a world frame then works the queue off. The effects spread over the statistics'
// counters, the pooled pickups, the item lists in UserItemData and, where a test installs an
// MGGame, the stage's decision. The singleton outlives a single test, so those that count kills
// call initData() first.
constexpr float kFloor = 3;
// The two box numbers differ so that a test can tell which box came first in the list.
constexpr std::int32_t kBossBox1 = 4, kBossBox2 = 5, kJewel = 301;

// At the fixture's default rate of 0 no jewel drops; JewelTest passes a rate at which every draw
// succeeds, so neither depends on chance.
EtcValuesDt itemValues(float gemRate) {
    EtcValuesDt v;
    v.MonGemRate = gemRate;
    return v;
}

// Three to five kills in one pass earn two extra pickups. The box and jewel rows start at wave 1
// and end at -1, which works as an open end, so they also cover the wave the tests run on.
void rows(wg::test::TestTables& t) {
    CharacterBasicDt monster, boss;
    monster.IndexName = "SlimeGreen";
    monster.Type = "Monster";
    boss.IndexName = "SlimeRoyal";
    boss.Type = "Boss";
    BonusWPDt bonus;
    bonus.CountFrom = 3;
    bonus.CountTo = 5;
    bonus.BounsWP = 2;
    BossBoxDt box;
    box.WaveStart = 1;
    box.WaveEnd = -1;
    box.BoxNo1 = kBossBox1;
    box.BoxNo2 = kBossBox2;
    GemBoxDt gem;
    gem.WaveStart = 1;
    gem.WaveEnd = -1;
    gem.GemNo = {kJewel};
    t.add(monster).add(boss).add(bonus).add(box).add(gem);
}

struct StatisticsTest : BattleTest {
    explicit StatisticsTest(float gemRate = 0) : BattleTest("LIVE", rows, itemValues(gemRate)) {
        // The component types are registered before the pool builds objects from the templates
        // that name them.
        wg::ComponentTypes::add<CONEntity>("CONEntity");
        wg::ComponentTypes::add<MonGetItem>("MonGetItem");
        wg::Templates::add("test/touch", R"({"name": "Touch"})", "test");
        wg::Templates::add("test/wp", R"({"name": "Wp", "components": [{"type": "CONEntity", "_myKind": "WpObj"}]})",
                           "test");
        wg::Templates::add("test/find",
                           R"({"name": "Find", "components": [{"type": "MonGetItem", "_myKind": "MonGetItem"}]})",
                           "test");
        Global::_prefabDic[ePrefabs::EntityTouchCol] = "test/touch";
        Global::_prefabDic[ePrefabs::WpObj] = "test/wp";
        Global::_prefabDic[ePrefabs::MonGetItem] = "test/find";
        // The pool is created inactive so that both lists are filled before setActive(true) brings
        // it to life. The lists run in parallel: one count for each template.
        wg::Object& pool = world.createObject("Pool", nullptr, false);
        MGPool& pooled = pool.addComponent<MGPool>();
        pooled._poolEtcList = {"test/wp", "test/find"};
        // Only one copy of each is made ahead, yet a test has three pickups out at once, so the
        // pool has to grow on demand.
        pooled._poolEtcCntList = {1, 1};
        pool.setActive(true);
        UserItemData::_boxStorageCnt = 20;
    }
    // _prefabDic is static, so the test paths would otherwise still be there for the next test.
    ~StatisticsTest() override { Global::_prefabDic.clear(); }

    MGGameStatistics& stats = MGGameStatistics::instance();

    CONEntity& unit(ePrefabs kind, float x) {
        CONEntity& made = world.createObject("Unit").addComponent<CONEntity>();
        made._myKind = kind;
        made.setPosition({x, kFloor, 0});
        return made;
    }
    // The message carries a pointer to the dead unit, whose position decides where a pickup lands,
    // so the unit must still exist when the pass runs. The team is that of the dead, not of the
    // killer.
    void dies(CONEntity& who, eTeam team = eTeam::Team2) {
        stats.sendMessage({0, eMsg::CharacterDeath, team, who._myKind, &who});
    }
    void monsterDies(float x = 0) { dies(unit(ePrefabs::SlimeGreen, x)); }

    // Where the pickups on the field are.
    std::vector<wg::Vec3> pickups() {
        // Parked pickups stay in the pool's list, so only active ones count as being on the field.
        // The result keeps the order of that list.
        std::vector<wg::Vec3> at;
        for (const auto& weak : GameSceneClass::_gMGPool->_poolListDic[ePrefabs::WpObj])
            if (CONEntity* wp = weak.get(); wp && wp->object().activeSelf()) at.push_back(wp->position());
        return at;
    }
};

// Here the world's own frame runs the pass, where other tests call checkMsgs() themselves. Two
// kills stay below the three that earn a bonus.
TEST_F(StatisticsTest, KillsAreCountedInTheStatisticsNextPass) {
    stats.initData();
    monsterDies();
    monsterDies();
    dies(unit(ePrefabs::MinionHumanSword, 0), eTeam::Team1); // the player's losses are never kills
    EXPECT_EQ(stats._userTeamKillCount, 0);
    world.frame(1.0f / 60);
    EXPECT_EQ(stats._userTeamKillCount, 2);
    EXPECT_EQ(stats._killSameTimeCount, 2);
    EXPECT_TRUE(stats._msgQueue.empty());
}

// Each kill gets a pass of its own, so no bonus for several kills mixes in. The x of each body is
// its kill number, which shows that kills 10 and 20 left the pickups; 25 stops short of the third.
TEST_F(StatisticsTest, EveryTenthKillLeavesAPickupAtTheBody) {
    stats.initData();
    for (int kill = 1; kill <= 25; ++kill) {
        monsterDies(static_cast<float>(kill));
        stats.checkMsgs();
    }
    EXPECT_EQ(stats._nowWpCount, 2);
    const std::vector<wg::Vec3> expected = {{10, kFloor - MGGameStatistics::kPickupDrop, 0},
                                            {20, kFloor - MGGameStatistics::kPickupDrop, 0}};
    EXPECT_EQ(pickups(), expected);
}

// Three kills earn two pickups: the first at the first body, x = 5, the next half a unit to its
// left at 4.5. The total stays below ten, so none comes from the tenth kill.
TEST_F(StatisticsTest, SeveralKillsInOnePassLeaveBonusPickupsLeftOfTheFirst) {
    stats.initData();
    for (float x : {5.0f, 6.0f, 7.0f}) monsterDies(x);
    stats.checkMsgs();
    const float y = kFloor - MGGameStatistics::kPickupDrop;
    EXPECT_EQ(pickups(), (std::vector<wg::Vec3>{{5, y, 0}, {4.5f, y, 0}}));
    // The field holds four at most: with three out, the next pass adds only one of its two.
    stats._nowWpCount = 3;
    for (float x : {1.0f, 2.0f, 3.0f}) monsterDies(x);
    stats.checkMsgs();
    EXPECT_EQ(stats._nowWpCount, 4);
    EXPECT_EQ(pickups().size(), 3u);
}

// The first pass already overshoots the total, five kills against three, so the check must not
// wait for an exact match. The second pass is over the total again and must not pay again, though
// its kills still count: 5 + 2 = 7.
TEST_F(StatisticsTest, TheKillThatReachesTheWaveTotalDecidesTheMatchOnce) {
    wg::Object& holder = world.createObject("GameManager", nullptr, false); // no lobby build
    MGGame& game = holder.addComponent<MGGame>();
    game._gTeamManager = std::make_unique<MGTeam>();
    game._gStageManager = std::make_unique<MGStage>();
    game._gWaveManager = std::make_unique<MGWave>();
    game._gWaveManager->monMaxNumInWave = 3;
    GameSceneClass::_gMGGame = &game;
    stats.initData();
    Global::_bDuringStage = true;
    for (int i = 0; i < 5; ++i) monsterDies();
    stats.checkMsgs();
    for (int i = 0; i < 2; ++i) monsterDies();
    stats.checkMsgs();
    EXPECT_EQ(stats._userTeamKillCount, 7);
    EXPECT_TRUE(game._gStageManager->_bDefeatCheckDone);
    EXPECT_EQ(game._gStageManager->_defeatTeam, eTeam::Team2);
    EXPECT_DOUBLE_EQ(UserData::_myRealGold, 2000); // one win paid
    // The static pointer must not outlast the game object, which lives in this test's world.
    GameSceneClass::_gMGGame = nullptr;
}

// Two kills exceed the total of one, so a normal match would have been decided here.
TEST_F(StatisticsTest, InChampionModeKillsCountButNeverEndTheMatch) {
    wg::Object& holder = world.createObject("GameManager", nullptr, false);
    MGGame& game = holder.addComponent<MGGame>();
    game._gStageManager = std::make_unique<MGStage>();
    game._gWaveManager = std::make_unique<MGWave>();
    game._gWaveManager->monMaxNumInWave = 1;
    GameSceneClass::_gMGGame = &game;
    Global::_bDuringChampMode = true;
    stats.initData();
    monsterDies();
    monsterDies();
    stats.checkMsgs();
    EXPECT_EQ(stats._userTeamKillCount, 2);
    EXPECT_FALSE(game._gStageManager->_bDefeatCheckDone);
    GameSceneClass::_gMGGame = nullptr;
}

TEST_F(StatisticsTest, ABossLeavesTwoBoxesSavedWithTheFind) {
    dies(unit(ePrefabs::SlimeRoyal, 0));
    stats.checkMsgs();
    // ASSERT stops the test here if a box is missing; the lines below would otherwise index past
    // the end of the list.
    ASSERT_EQ(UserItemData::_myItemBoxList.size(), 2u);
    EXPECT_EQ(UserItemData::_myItemBoxList[0]._iNo, kBossBox1);
    EXPECT_EQ(UserItemData::_myItemBoxList[1]._iNo, kBossBox2);
    // _idx is the box's place in the list, counted from 0.
    EXPECT_EQ(UserItemData::_myItemBoxList[1]._idx, 1);
    EXPECT_EQ(UserItemData::_waveGetItem.size(), 2u);
    reopen();
    EXPECT_EQ(PlayerPrefEx::getList<Item>("_myItemBoxList").size(), 2u);
    // A full box storage takes nothing.
    UserItemData::_boxStorageCnt = 2;
    dies(unit(ePrefabs::SlimeRoyal, 0));
    stats.checkMsgs();
    EXPECT_EQ(UserItemData::_myItemBoxList.size(), 2u);
}

// A jewel chance of 1,000 tenths of a percent: every draw drops.
constexpr float kEveryDraw = 100;

struct JewelTest : StatisticsTest {
    JewelTest() : StatisticsTest(kEveryDraw) {}
};

TEST_F(JewelTest, AMonstersJewelIsSavedWithTheFindAndAFullStorageTakesNone) {
    monsterDies();
    stats.checkMsgs();
    ASSERT_EQ(UserItemData::_myGemList.size(), 1u);
    EXPECT_EQ(UserItemData::_myGemList[0]._iNo, kJewel);
    EXPECT_EQ(UserItemData::_myGemList[0]._rating, 1);
    EXPECT_TRUE(UserItemData::_myGemList[0]._newIcon);
    EXPECT_EQ(UserItemData::_newGem, 1);
    reopen();
    EXPECT_EQ(PlayerPrefEx::getList<Item>("_myGemList").size(), 1u);
    // Fills the list up to the limit with default items. Since every draw drops, an unchanged size
    // afterwards means that the jewel was refused, not that none was drawn.
    UserItemData::_myGemList.resize(MGGameStatistics::kGemStorageBase);
    monsterDies();
    stats.checkMsgs();
    EXPECT_EQ(UserItemData::_myGemList.size(), static_cast<std::size_t>(MGGameStatistics::kGemStorageBase));
}

} // namespace
} // namespace battle_test
