// Every monster kind, from its shipped template and balance row: it leaves the pool, walks to the player's
// castle, hurts it with its own attack (a swing, a throw, a stone or a rifle shot) and dies back into the pool.
#include "units/KindsWorld.h"

#include "units/monsters/Monsters.h"

#include "engine/animation/SkeletonComponent.h"

namespace wg::test {
namespace {

using S = eCharacterStatus;

constexpr float kSturdyMonsterCastle = 1e6f; // no kind may end the match while the test watches it
constexpr int kWalkLimit = 60 * 60;          // a minute of game time reaches the castle at the slowest pace

struct MonsterCase {
    ePrefabs kind;
    eMonsterAttack attack;
    bool boss;
    friend void PrintTo(const MonsterCase& c, std::ostream* out) { *out << enumName(c.kind); }
};

std::string monsterCaseName(const ::testing::TestParamInfo<MonsterCase>& info) {
    return std::string(enumName(info.param.kind));
}

using A = eMonsterAttack;
const MonsterCase kMonsters[] = {
    {ePrefabs::SlimeGreen, A::Melee, false},      {ePrefabs::SlimeThief, A::Melee, false},
    {ePrefabs::SlimeBlue, A::Melee, false},       {ePrefabs::SlimeWarrior, A::Melee, false},
    {ePrefabs::SlimeRoyal, A::Melee, true},       {ePrefabs::Bat, A::Melee, false},
    {ePrefabs::BatHorned, A::Melee, false},       {ePrefabs::BatIroned, A::Melee, false},
    {ePrefabs::BatSkull, A::Melee, false},        {ePrefabs::BatGolden, A::Melee, true},
    {ePrefabs::Goblin, A::Melee, false},          {ePrefabs::GoblinHammer, A::Melee, false},
    {ePrefabs::GoblinAxe, A::Throw, false},       {ePrefabs::GoblinSword, A::Melee, false},
    {ePrefabs::GoblinBomb, A::Throw, true},       {ePrefabs::SkeletonBowman, A::Throw, false},
    {ePrefabs::SkeletonArcher, A::Throw, false},  {ePrefabs::SkeletonHunter, A::Rifle, false},
    {ePrefabs::SkeletonSniper, A::Rifle, true},   {ePrefabs::Skeleton, A::Melee, false},
    {ePrefabs::SkeletonWarrior, A::Melee, false}, {ePrefabs::SkeletonSwordman, A::Melee, false},
    {ePrefabs::SkeletonChampion, A::Melee, true}, {ePrefabs::GrimDeath, A::Melee, false},
    {ePrefabs::GrimDeathBlood, A::Melee, false},  {ePrefabs::GrimDeathChained, A::Melee, true},
    {ePrefabs::CatapuIt, A::Throw, false},        {ePrefabs::Golem, A::Melee, false},
    {ePrefabs::DragonGreen, A::Melee, false},     {ePrefabs::CatapuItIroned, A::Throw, false},
    {ePrefabs::GolemIroned, A::Melee, false},     {ePrefabs::DragonBrown, A::Melee, false},
    {ePrefabs::CatapultMetaled, A::Throw, true},  {ePrefabs::GolemMagic, A::Melee, true},
    {ePrefabs::DragonRed, A::Melee, true},        {ePrefabs::CatapuItFire, A::Throw, false},
    {ePrefabs::DragonBlack, A::Melee, false},     {ePrefabs::DragonWhite, A::Melee, false},
    {ePrefabs::GoblinDagger, A::Throw, false},    {ePrefabs::GoblinSpear, A::Throw, false},
    {ePrefabs::GolemFire, A::Melee, false},       {ePrefabs::GolemIce, A::Melee, false},
    {ePrefabs::GrimDeathDark, A::Melee, false},   {ePrefabs::GrimDeathWhite, A::Melee, false},
    {ePrefabs::KnightCursed, A::Melee, false},    {ePrefabs::KnightDark, A::Melee, false},
    {ePrefabs::KnightGhost, A::Melee, false},     {ePrefabs::KnightDeath, A::Melee, true},
};

struct MonsterKindTest : ::testing::TestWithParam<MonsterCase>, KindsWorld {
    static HitDataRef lethal() {
        HitDataRef h = makeHitData();
        h->_attackPower = {1e7f, 0};
        return h;
    }
};

TEST_P(MonsterKindTest, SpawnsWalksHurtsTheCastleAndDies) {
    const MonsterCase& c = GetParam();
    CONBoss& castle = buildCastle();
    frames(1);
    castle._myCurHP = kSturdyMonsterCastle;

    CONCharacter& monster = spawn(c.kind, eTeam::Team2);
    auto* shaped = dynamic_cast<CONMonster*>(&monster);
    ASSERT_NE(shaped, nullptr) << "the template carries no monster class";
    EXPECT_EQ(shaped->values().attack, c.attack);
    EXPECT_EQ(shaped->values().boss, c.boss);
    ASSERT_TRUE(monster._myAnimation) << "no rig";
    EXPECT_EQ(monster._myAnimation->skin, std::string(enumName(c.kind))) << "the kind wears its own skin";
    const float startX = monster.position().x;

    // The rig is drawn facing left: on the way to the castle the unit's mirror and the rig's own cancel out.
    ASSERT_TRUE(framesUntil([&] { return monster.getStatus() == S::Move; }, 10));
    frames(30);
    EXPECT_LT(monster.position().x, startX) << "walks toward the castle";
    EXPECT_TRUE(monster.object().localScale().x < 0 && monster._myAnimation->flipX) << "faces the castle";

    ASSERT_TRUE(framesUntil([&] { return castle._myCurHP < kSturdyMonsterCastle; }, kWalkLimit))
        << "never hurt the castle; stopped at x " << monster.position().x << " in " << enumName(monster.getStatus());
    frames(1); // the castle mirrors its HP for the HUD in its next frame step
    EXPECT_EQ(GamePlayData::_castleCurHp, castle._myCurHP);
    EXPECT_GT(monster.position().x, kCastleX) << "stays in front of the castle";
    if (c.boss) {
        EXPECT_EQ(GamePlayData::_bossCurHp, monster._myCurHP);
    }

    monster.beHit(nullptr, lethal());
    ASSERT_TRUE(framesUntil([&] { return !monster.isActive(); }, 600)) << "never left the field";
    EXPECT_EQ(monster.getStatus(), S::Death);
    EXPECT_EQ(outOfPool(c.kind), 0) << "back in the pool";
    const auto& queue = MGGameStatistics::instance()._msgQueue;
    ASSERT_EQ(queue.size(), 1u) << "one death message for the statistics";
    EXPECT_EQ(queue.front()._senderObj, c.kind);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, MonsterKindTest, ::testing::ValuesIn(kMonsters), monsterCaseName);

// The throwers that choose their projectile by their own kind: an unknown kind throws nothing, and only the fire
// catapult throws the fire stone.
TEST(MonsterThrows, TheKindPicksTheProjectile) {
    const CONGoblinRange goblin;
    const CONCatapuIt catapult;
    EXPECT_EQ(goblin.projectileOf(ePrefabs::GoblinAxe), ePrefabs::Goblin_RangeAxe);
    EXPECT_EQ(goblin.projectileOf(ePrefabs::GoblinDagger), ePrefabs::Goblin_RangeDagger);
    EXPECT_EQ(goblin.projectileOf(ePrefabs::GoblinSpear), ePrefabs::Goblin_RangeSpear);
    EXPECT_EQ(goblin.projectileOf(ePrefabs::Goblin), ePrefabs::None);
    EXPECT_EQ(catapult.projectileOf(ePrefabs::CatapuIt), ePrefabs::CatapuIt_Bomb);
    EXPECT_EQ(catapult.projectileOf(ePrefabs::CatapuItIroned), ePrefabs::CatapuIt_Bomb);
    EXPECT_EQ(catapult.projectileOf(ePrefabs::CatapuItFire), ePrefabs::CatapuIt_FireStone);
}

} // namespace
} // namespace wg::test
