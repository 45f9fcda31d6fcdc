// The stat calculator: growth, building and enhancement bonuses, reinforcement tracks, the bonus targets, the
// ability table, and the item, jewel, talent, skin and lab bonuses, with the figures the balance rules give.
#include "engine/TempFolder.h"
#include "engine/core/Check.h"
#include "engine/storage/PrefStore.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UserSkinData.h"
#include "gamedata/player/UserTownData.h"
#include "gamedata/player/records/sItemBaseData.h"
#include "gamedata/stats/AbilityBonus.h"
#include "gamedata/stats/BonusTargets.h"
#include "gamedata/stats/MyCharacterData.h"
#include "gamedata/stats/ReinforceTracks.h"
#include "gamedata/stats/TestTables.h"

#include <gtest/gtest.h>

namespace {

using wg::test::TempFolder;
using wg::test::TestTables;

// Makes a bonus target from its matching words. An empty word means that the condition is not set,
// and Index stays at its default until addTarget gives it one.
SuffixDt target(std::string type, std::string unitType, std::string attackType, std::string indexName = {}) {
    SuffixDt s;
    s.Type = std::move(type);
    s.UnitType = std::move(unitType);
    s.AttackType = std::move(attackType);
    s.IndexName = std::move(indexName);
    return s;
}

// Makes just the part of a unit's row that the matching reads. IndexName is left unset, which is
// why the tests pass the kind's name as a separate argument.
CharacterBasicDt unit(std::string type, std::string unitType, std::string attackType) {
    CharacterBasicDt b;
    b.Type = std::move(type);
    b.UnitType = std::move(unitType);
    b.AttackType = std::move(attackType);
    return b;
}

TEST(BonusTargets, MatchByKindOrByClassUnitTypeAndAttackType) {
    const CharacterBasicDt hero = unit("Hero", "Ground", "Melee");
    const CharacterBasicDt monster = unit("Monster", "Ground", "Range");
    struct Case {
        SuffixDt s;
        bool hero, monster;
    };
    // Both units are Ground, so only the class and the attack type can tell them apart. A target
    // without any words reaches nobody. With "Ground" and "Melee" both must hold, which leaves the
    // hero. "Team1" with "Range" reaches neither: the hero fails on the attack type and the
    // monster on the class.
    const Case cases[] = {
        {target("", "", ""), false, false},
        {target("", "", "", "Paladin"), true, false}, // the kind's own name wins over everything
        {target("Team1", "", ""), true, false},
        {target("Team2", "", ""), false, true},
        {target("Mon", "", ""), false, true},        // a part of the class
        {target("Team2", "Ground", ""), true, true}, // a set unit type decides alone
        {target("", "Ground", "Melee"), true, false},
        {target("", "", "Range"), false, true},
        {target("Team1", "", "Range"), false, false},
        {target("Team2", "", "Range"), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s.Type + "/" + c.s.UnitType + "/" + c.s.AttackType + "/" + c.s.IndexName);
        EXPECT_EQ(targetsUnit(c.s, hero, "Paladin"), c.hero);
        EXPECT_EQ(targetsUnit(c.s, monster, "SlimeGreen"), c.monster);
    }
}

TEST(BonusTargets, TalentsReadTheUnitTypeOnMonstersOnly) {
    // The two units share unit type and attack type, so any difference between their results comes
    // from the class. "Ground" without an attack type matches the monster but not the hero, who is
    // reached once "Melee" is given as well.
    const CharacterBasicDt hero = unit("Hero", "Ground", "Melee");
    const CharacterBasicDt monster = unit("Monster", "Ground", "Melee");
    EXPECT_FALSE(talentTargetsUnit(target("Team1", "Ground", ""), hero, "Paladin"));
    EXPECT_TRUE(talentTargetsUnit(target("Team2", "Ground", ""), monster, "SlimeGreen"));
    EXPECT_TRUE(talentTargetsUnit(target("Team1", "Ground", "Melee"), hero, "Paladin"));
    EXPECT_FALSE(talentTargetsUnit(target("", "Ground", "Melee"), hero, "Paladin")); // no class word, no match
    EXPECT_FALSE(talentTargetsUnit(target("Team1", "Air", "Range"), hero, "Paladin"));
    EXPECT_TRUE(talentTargetsUnit(target("", "", "", "Paladin"), hero, "Paladin"));
}

TEST(AbilityBonus, PercentagesBecomeFractionsAndGameSpeedTakesTheLargest) {
    // One call may add to either of two receivers, and the ability number decides which: the
    // bonuses of the unit, or those of the account, such as victory gold and game speed.
    sItemStat unitStat;
    sItemBaseData account;
    addAbilityBonus(unitStat, account, 1, 20);
    // Numbers 3 and 22 feed the same health bonus, so 10 and 5 add up to 0.15. Numbers 5 and 31
    // are amounts, not percentages, and keep their value undivided.
    addAbilityBonus(unitStat, account, 3, 10);
    addAbilityBonus(unitStat, account, 22, 5);
    addAbilityBonus(unitStat, account, 5, 1.9f);
    addAbilityBonus(unitStat, account, 7, 50);
    addAbilityBonus(unitStat, account, 31, 3);
    // Three speeds in an order that separates the possible rules: the largest is 2.5, while the
    // sum would be 6 and the last one 2.0.
    addAbilityBonus(unitStat, account, 25, 1.5f);
    addAbilityBonus(unitStat, account, 25, 2.5f);
    addAbilityBonus(unitStat, account, 25, 2.0f);
    addAbilityBonus(unitStat, account, 12, 99); // no such bonus
    EXPECT_FLOAT_EQ(unitStat._itemAttackDamage, 0.2f);
    EXPECT_FLOAT_EQ(unitStat._itemHpPercent, 0.15f);
    EXPECT_FLOAT_EQ(unitStat._itemAttackMaxCount, 1.9f);
    EXPECT_FLOAT_EQ(account._itemVictoryAddGoldPercent, 0.5f);
    EXPECT_FLOAT_EQ(account._itemVictoryAddStone, 3);
    EXPECT_FLOAT_EQ(account._itemGameSpeed, 2.5f);
    EXPECT_EQ(account._itemReturnWave, 0);
}

TEST(ReinforceTracks, EachLevelAddsItsStepAndReadsAsText) {
    sReinforceStat stat;
    // One track moves three fields. Four levels of 0.25 add 1.0 to the range, the range end and
    // the attack range alike.
    setReinforceTrack(stat, eReinforceKind::AttackRange, 4);
    setReinforceTrack(stat, eReinforceKind::AttackDelay, 2);
    // Two levels of slowing read as -5%, so one level is worth 2.5 points.
    setReinforceTrack(stat, eReinforceKind::SlowRate, 2);
    setReinforceTrack(stat, eReinforceKind::AttackMaxCount, 3);
    EXPECT_EQ(stat._reinforceRange, 1.0f);
    EXPECT_EQ(stat._reinforceRangeEnd, 1.0f);
    EXPECT_EQ(stat._reinforceAttackRange, 1.0f);
    EXPECT_EQ(reinforceTrackText(stat, eReinforceKind::AttackRange), "1");
    EXPECT_EQ(reinforceTrackText(stat, eReinforceKind::AttackDelay), "-0.2s");
    EXPECT_EQ(reinforceTrackText(stat, eReinforceKind::SlowRate), "-5%");
    EXPECT_EQ(reinforceTrackText(stat, eReinforceKind::AttackMaxCount), "3");
    EXPECT_EQ(reinforceTrackText(stat, eReinforceKind::None), "");
    // Setting a track replaces its level and does not add to it: level 1 after level 4 reads 0.25,
    // not 1.25.
    setReinforceTrack(stat, eReinforceKind::AttackRange, 1);
    EXPECT_EQ(reinforceTrackText(stat, eReinforceKind::AttackRange), "0.25");
    EXPECT_EQ(stat._reinforceAfterDelay, -0.1f * 2); // other tracks keep their values
}

// Tables with a hero, a monster, a troop, a tower and a champion, and a player with nothing equipped.
struct StatsTest : ::testing::Test {
    // The order of the members matters. The store is built from the folder's path, so the folder
    // must come first, and since members are destroyed in reverse the store goes before its
    // folder.
    TempFolder folder;
    wg::PrefStore store{folder.path()};
    TestTables tables;

    // The item, skin and town data are static and outlive a single test, so they are emptied here
    // before any row or bonus is set. The rows are only collected at this point: each test adds
    // its own and then calls tables.load(), and a row added after that would not be in the loaded
    // set.
    StatsTest() {
        PlayerPrefEx::setStore(&store);
        UserItemData::_itemEqList.clear();
        UserItemData::_gemList.clear();
        UserItemData::_itemBaseData.Clear();
        UserSkinData::_eqDataList.clear();
        UserTownData::_upgradeData.clear();
        ExtraValueDt factors;
        factors.MonEnhanceHpVal = 0.5f;
        factors.MonEnhanceAtkVal = 0.2f;
        factors.MinionEnhanceVal = 0.3f;
        factors.UnitEnhanceVal = 0.1f;
        factors.GateEnhanceVal = 0.05f;
        tables.add(factors);
        addKind("Monk", "Hero", 1000, 80, 2.0f); // 1502
        addKind("SlimeGreen", "Monster", 200, 10, 1.5f);
        addKind("MinionHumanSword", "Minion", 300, 20, 1.0f);
        addKind("RedCannon1", "Tower", 500, 50, 0.0f);
        addKind("ChampOrc", "Champ", 5000, 300, 1.0f);
        // The lab's value is in percent per level, so two levels make 20%. The forge and barrack
        // values below are fractions, where 0.1 per level means 10%.
        for (int lab = 1; lab <= 4; ++lab) addBldg(200 + lab, "bldg_lab_0" + std::to_string(lab), 10);
        addBldg(105, "bldg_forge_05", 0.1f);
        addBldg(305, "bldg_barrack_05", 0.2f);
    }
    ~StatsTest() override {
        UserItemData::_itemEqList.clear();
        UserItemData::_gemList.clear();
        UserSkinData::_eqDataList.clear();
        UserTownData::_upgradeData.clear();
        // This runs before the members are destroyed, so PlayerPrefEx does not keep a pointer to a
        // store that no longer exists.
        PlayerPrefEx::setStore(nullptr);
    }

    // Adds a unit's row together with its growth row, joined by the shared name. Ranges, delay,
    // growth and the two reinforcement tracks are the same for every kind, so expected figures
    // differ only through the arguments.
    void addKind(const std::string& name, const std::string& type, float hp, float attack, float moveSpeed) {
        CharacterBasicDt b;
        b.IndexName = name;
        b.Type = type;
        b.HP = hp;
        b.AttackDamage = attack;
        b.MagicDamage = 5;
        b.MoveSpeed = moveSpeed;
        b.AttackMaxCount = 1;
        b.Range = 4;
        b.RangeEnd = 6;
        b.AttackRange = 3;
        b.AttackAfterDelay = 0.5f;
        b.Reinforce1 = "AttackRange";
        b.Reinforce2 = "AttackDelay";
        CharacterGrowthDt g;
        g.IndexName = name;
        g.PerHP = 10;
        g.PerAttackDamage = 2;
        g.PerMagicDamage = 1;
        tables.add(b).add(g);
    }
    void addBldg(int index, const std::string& name, float upgradeVal) {
        BldgDt row;
        row.Index = index;
        row.IndexName = name;
        row.UpgradeVal = upgradeVal;
        tables.add(row);
    }
    // Takes the target by value so that the number can be set on a copy. Items, jewels, talents
    // and skins refer to the target by this number.
    void addTarget(int index, SuffixDt s) {
        s.Index = index;
        tables.add(s);
    }
    void addAbility(int index) {
        AbiltiesDt row;
        row.Index = index;
        tables.add(row);
    }
    // Runs the two steps in the order they need: the row is read by name first, then the figures
    // are worked out from it. The name and the kind are independent, so a test can pair one hero's
    // row with another hero's kind. Reinforcement stays at 0, and the account bonuses are refilled
    // as a side effect.
    static MyCharacterData computed(const char* name, ePrefabs kind, int level = 1, int enhance = 0) {
        MyCharacterData stats;
        stats.getCharDB(name);
        stats.initData(level, enhance, 0, 0, kind);
        return stats;
    }
};

TEST_F(StatsTest, LevelOneIsTheRowAndEachLevelAddsAGrowthStep) {
    tables.load();
    MyCharacterData first = computed("Monk", ePrefabs::Monk);
    EXPECT_EQ(first.getHP(), 1000);
    EXPECT_EQ(first.getAttackDamage(), 80); // enhancement 0 adds nothing
    EXPECT_EQ(first.getBaseAttackDamage(), 80);
    EXPECT_EQ(first.getMagicDamage(), 5);
    // Level 11 is ten steps above the row: 1000 + 10 x 10 health, 80 + 10 x 2 attack and 5 + 10 x
    // 1 magic damage.
    MyCharacterData eleventh = computed("Monk", ePrefabs::Monk, 11);
    EXPECT_EQ(eleventh.getHP(), 1100);
    EXPECT_EQ(eleventh.getBaseAttackDamage(), 100);
    EXPECT_EQ(eleventh.getMagicDamage(), 15);
}

TEST_F(StatsTest, TheForgeMultipliesAHerosBaseAttack) {
    tables.load();
    UserTownData::SetUpgradeCnt("bldg_forge_05", 3);
    MyCharacterData monk = computed("Monk", ePrefabs::Monk, 2);
    // The forge multiplies the row's attack only, and the growth step is added afterwards: 80 x
    // 1.3 + 2 = 106. Multiplying after the growth would give 106.6.
    EXPECT_EQ(monk.getBaseAttackDamage(), 80 * (1 + 0.1f * 3) + 2.0f);
    // Another hero has no such building row behind it.
    EXPECT_EQ(computed("Monk", ePrefabs::Priest, 2).getBaseAttackDamage(), 82);
}

TEST_F(StatsTest, EnhancementByKind) {
    tables.load();
    MyCharacterData slime = computed("SlimeGreen", ePrefabs::SlimeGreen, 1, 2);
    EXPECT_EQ(slime.getHP(), 400); // health x (0.5 x 2) added: doubled
    EXPECT_FLOAT_EQ(slime.getEnhanceDamage(), 10 * 0.4f);
    // A troop gains damage alone, 20 x 0.9 = 18, and its health stays at the row's 300, unlike the
    // monster above, whose health grows as well.
    MyCharacterData troop = computed("MinionHumanSword", ePrefabs::MinionHumanSword, 1, 3);
    EXPECT_FLOAT_EQ(troop.getEnhanceDamage(), 20 * (0.3f * 3));
    EXPECT_EQ(troop.getHP(), 300);
    MyCharacterData tower = computed("RedCannon1", ePrefabs::RedCannon1, 1, 3);
    EXPECT_FLOAT_EQ(tower.getEnhanceDamage(), 50 * (0.1f * 3));
    EXPECT_EQ(tower.getHP(), 500);
    // A tower's own enhancement leaves its health alone. The gate factor comes in through this
    // separate call, and two levels of 0.05 make 550 out of 500.
    tower.initEnhanceHp(2);
    EXPECT_FLOAT_EQ(tower.getHP(), 500 * (1 + 0.05f * 2));
}

TEST_F(StatsTest, ReinforcementAndBuffsReachTheirGetters) {
    tables.load();
    MyCharacterData tower;
    tower.getCharDB("RedCannon1");
    // The third and fourth arguments are the levels of the row's first and second track:
    // AttackRange at 4, which adds 1.0 to all three ranges, and AttackDelay at 2.
    tower.initData(1, 0, 4, 2, ePrefabs::RedCannon1);
    EXPECT_EQ(tower.getRange(), 5);
    EXPECT_EQ(tower.getRangeEnd(), 7);
    EXPECT_EQ(tower.getAttackRange(), 4);
    EXPECT_EQ(tower.getAttackAfterDelay(), 0.5f); // the AttackDelay track is not read here
    EXPECT_EQ(tower.getReinforceStrData("AttackDelay"), "-0.2s");
    // The buffs are written straight into the unit after initData, and the getters add them when
    // called, so nothing has to be computed again.
    tower._myDeltaStat._deltaRange = 1;
    tower._myDeltaStat._deltaAttackDamage = 10;
    tower._myDeltaStat._deltaMoveSpeed = 3;
    EXPECT_EQ(tower.getRange(), 6);
    EXPECT_EQ(tower.getAttackRange(), 4); // no buff on the attack range
    EXPECT_EQ(tower.getAttackDamageUi(), 60);
    EXPECT_EQ(tower.getMoveSpeed(), 0); // a tower stands still whatever the bonuses
    EXPECT_EQ(tower.getAttackPower(), sAttackPower(60, 5));
}

TEST_F(StatsTest, AnEnhancedItemOptionRaisesTheDamageAndAMissingTargetMeansEveryUnit) {
    addAbility(1);
    addAbility(5);
    EquipmentDt sword;
    sword.Index = 10001;
    // Each upgrade of the item adds 5 to the option's value, so 20 + 2 x 5 = 30 percent.
    sword.UpgradeValue = 5;
    tables.add(sword);
    tables.load();
    Item item;
    item._iNo = 10001;
    item._upgradeCnt = 2;
    item._optionList.push_back({1, 999, 0, 20}); // target row 999 does not exist
    // The upgrade does not raise this option. With the same 2 x 5 on top of 1.9 the unit would hit
    // far more than two targets.
    item._optionList.push_back({5, 999, 0, 1.9f});
    UserItemData::_itemEqList.set(0, item);
    MyCharacterData monk = computed("Monk", ePrefabs::Monk);
    EXPECT_FLOAT_EQ(monk.itemStat()._itemAttackDamage, 0.30f);
    EXPECT_FLOAT_EQ(monk.getAttackDamage(), 80 * 1.3f);
    EXPECT_EQ(monk.getAttackMaxCount(), 2); // 1 + the bonus 1.9 cut to 1
}

TEST_F(StatsTest, JewelsNeedAnExistingTargetThatReachesTheUnit) {
    addAbility(3);
    addTarget(1, target("Hero", "", ""));
    addTarget(2, target("Monster", "", ""));
    GemDt gem;
    gem.Index = 50001;
    gem.AbilitiesIndex = 3;
    // The two lists are read side by side: target 1 goes with 10, target 2 with 40 and the missing
    // 999 with 80. Unlike an item option, a jewel ignores a missing target, so the Monk gets 0.10
    // and not 0.90.
    gem.SuffixIndex = {1, 2, 999};
    gem.StatRange = {10, 40, 80};
    tables.add(gem);
    tables.load();
    Item jewel;
    jewel._iNo = 50001;
    UserItemData::_gemList.set(0, jewel);
    EXPECT_FLOAT_EQ(computed("Monk", ePrefabs::Monk).itemStat()._itemHpPercent, 0.10f);
    EXPECT_FLOAT_EQ(computed("SlimeGreen", ePrefabs::SlimeGreen).itemStat()._itemHpPercent, 0.40f);
}

TEST_F(StatsTest, TalentsCountEveryMatchingTarget) {
    addAbility(1);
    addTarget(1, target("Team1", "", ""));
    addTarget(2, target("Hero", "", ""));
    TalentsDt talent;
    talent.IndexName = "tal_attack";
    talent.AbilitiesIndex = 1;
    talent.IncreaseValue = 2;
    talent.SuffixIndex = {1, 2, 999}; // two targets reach heroes and the missing one reaches everyone
    tables.add(talent);
    tables.load();
    EXPECT_EQ(computed("Monk", ePrefabs::Monk).itemStat()._itemAttackDamage, 0); // never raised
    // Two upgrades at 2 each are worth 4 percent for every matching target. The Monk matches
    // "Team1", "Hero" and the missing one, 12 percent in all, while the slime is reached by the
    // missing one alone and gets 4.
    UserData::SetTalentsUpgrade("tal_attack");
    UserData::SetTalentsUpgrade("tal_attack");
    EXPECT_FLOAT_EQ(computed("Monk", ePrefabs::Monk).itemStat()._itemAttackDamage, 3 * (2 * 2) / 100.0f);
    EXPECT_FLOAT_EQ(computed("SlimeGreen", ePrefabs::SlimeGreen).itemStat()._itemAttackDamage, 4 / 100.0f);
}

TEST_F(StatsTest, SkinsFillTheAccountBonusesOfTheLastUnitComputed) {
    addAbility(25);
    addAbility(7);
    SkinShopDt fast, faster;
    fast.Index = 1000;
    fast.AbilitiesIndex1 = 25;
    fast.SuffixIndex1 = 999;
    fast.AbilitiesValue1 = 1.5f;
    faster.Index = 2000;
    faster.AbilitiesIndex1 = 25;
    faster.SuffixIndex1 = 999;
    faster.AbilitiesValue1 = 2.5f;
    faster.AbilitiesIndex2 = 7;
    faster.SuffixIndex2 = 999;
    faster.AbilitiesValue2 = 30;
    SkinShopDt none;
    none.Index = 3000;
    // If the second ability were counted anyway, its 1000 would add 10.0 to the gold bonus, and
    // the 0.3 expected below would show it.
    none.AbilitiesIndex1 = 0; // no first ability: the second does not count either
    none.AbilitiesIndex2 = 7;
    none.AbilitiesValue2 = 1000;
    tables.add(fast).add(faster).add(none);
    tables.load();
    UserSkinData::_eqDataList = {1000, 2000, 3000};
    // The returned figures are dropped on purpose. The test reads the static account bonuses that
    // the computation leaves behind.
    computed("Monk", ePrefabs::Monk);
    EXPECT_FLOAT_EQ(UserItemData::_itemBaseData._itemGameSpeed, 2.5f);
    EXPECT_FLOAT_EQ(UserItemData::_itemBaseData._itemVictoryAddGoldPercent, 0.3f);
    // Without clearing, the 2.5 of the skin just taken off would win against 1.5, because game
    // speed keeps the largest value it has seen.
    UserSkinData::_eqDataList = {1000};
    computed("Monk", ePrefabs::Monk);
    EXPECT_FLOAT_EQ(UserItemData::_itemBaseData._itemGameSpeed, 1.5f); // cleared and refilled
    EXPECT_EQ(UserItemData::_itemBaseData._itemVictoryAddGoldPercent, 0);
}

TEST_F(StatsTest, TheLabWeakensChampionsOnly) {
    tables.load();
    UserTownData::SetUpgradeCnt("bldg_lab_03", 2);
    // The kind is None, so the champion can be told only by the class in its row. Two lab levels
    // at 10 percent lower its attack from 300 to 240.
    MyCharacterData champ = computed("ChampOrc", ePrefabs::None);
    EXPECT_FLOAT_EQ(champ.itemStat()._itemAttackDamage, -0.2f);
    EXPECT_FLOAT_EQ(champ.getAttackDamage(), 300 * 0.8f);
    EXPECT_EQ(computed("Monk", ePrefabs::Monk).itemStat()._itemAttackDamage, 0);
}

TEST_F(StatsTest, AReinforcementNameThatIsNoTrackStopsWithTheRow) {
    CharacterBasicDt odd;
    odd.IndexName = "Odd";
    odd.Reinforce1 = "Sideways";
    tables.add(odd);
    tables.load();
    MyCharacterData stats;
    // Reading the row is left outside the try block, so the error has to come from initData, where
    // the first track is raised to level 1 and its name is looked up.
    stats.getCharDB("Odd");
    try {
        stats.initData(1, 0, 1, 0, ePrefabs::None);
        // FAIL() ends the test at once if nothing is thrown. The error is caught by hand because
        // its text matters: it has to name the table, the row and the word that is no track.
        FAIL() << "no error";
    } catch (const wg::EngineError& e) {
        EXPECT_NE(std::string(e.what()).find("CharacterBasicDt Odd"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Sideways"), std::string::npos) << e.what();
    }
}

} // namespace
