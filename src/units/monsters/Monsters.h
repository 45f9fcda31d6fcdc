#pragma once
// The 25 monster classes. Each kind's template carries one of them; classes of one attack differ only in values.
// Melee classes swing a box that hurts any enemy it touches; throwers and rifles are the ranged ones; the boss
// classes also show their HP on the boss bar.
#include "units/monsters/CONMonster.h"

// ---- melee ----
class CONSlimeGreen final : public CONMonster {
public:
    CONSlimeGreen() : CONMonster({}) {}
};
class CONSlimeThief final : public CONMonster {
public:
    CONSlimeThief() : CONMonster({}) {}
};
class CONSlimeBlue final : public CONMonster {
public:
    CONSlimeBlue() : CONMonster({}) {}
};
class CONSlimeWarrior final : public CONMonster {
public:
    CONSlimeWarrior() : CONMonster({}) {}
};
class CONBat final : public CONMonster {
public:
    CONBat() : CONMonster({}) {}
};
class CONGoblin final : public CONMonster {
public:
    CONGoblin() : CONMonster({}) {}
};
class CONSkeleton final : public CONMonster {
public:
    CONSkeleton() : CONMonster({}) {}
};
class CONGrimDeath final : public CONMonster {
public:
    CONGrimDeath() : CONMonster({}) {}
};
class CONGolem final : public CONMonster {
public:
    CONGolem() : CONMonster({}) {}
};
class CONDragon final : public CONMonster {
public:
    CONDragon() : CONMonster({}) {}
};
class CONKnight final : public CONMonster {
public:
    CONKnight() : CONMonster({}) {}
};

// ---- melee bosses ----
class CONSlimeRoyal final : public CONMonster {
public:
    CONSlimeRoyal() : CONMonster({.boss = true}) {}
};
class CONBatGolden final : public CONMonster {
public:
    CONBatGolden() : CONMonster({.boss = true}) {}
};
class CONSkeletonChampion final : public CONMonster {
public:
    CONSkeletonChampion() : CONMonster({.boss = true}) {}
};
class CONGrimDeathChained final : public CONMonster {
public:
    CONGrimDeathChained() : CONMonster({.boss = true}) {}
};
class CONGolemMagic final : public CONMonster {
public:
    CONGolemMagic() : CONMonster({.boss = true}) {}
};
class CONDragonRed final : public CONMonster {
public:
    CONDragonRed() : CONMonster({.boss = true}) {}
};
class CONKnightDeath final : public CONMonster {
public:
    CONKnightDeath() : CONMonster({.boss = true}) {}
};

// ---- throwers ----
// The goblin throwers throw by their kind; a kind of none of the three throws nothing.
class CONGoblinRange final : public CONMonster {
public:
    CONGoblinRange()
        : CONMonster({.attack = eMonsterAttack::Throw,
                      .byKind = {{{ePrefabs::GoblinAxe, ePrefabs::Goblin_RangeAxe},
                                  {ePrefabs::GoblinDagger, ePrefabs::Goblin_RangeDagger},
                                  {ePrefabs::GoblinSpear, ePrefabs::Goblin_RangeSpear}}},
                      .spinning = ePrefabs::Goblin_RangeAxe}) {}
};
class CONGoblinBomb final : public CONMonster {
public:
    CONGoblinBomb()
        : CONMonster({.attack = eMonsterAttack::Throw, .boss = true, .projectile = ePrefabs::Minion_Bomb}) {}
};
// Also carried by `SkeletonArcher`, which has no class of its own.
class CONSkeletonBowman final : public CONMonster {
public:
    CONSkeletonBowman()
        : CONMonster(
              {.attack = eMonsterAttack::Throw, .projectile = ePrefabs::Skeleton_Bow_Arrow, .shotSound = kBowSound}) {}
};
// Only the fire catapult throws the fire stone.
class CONCatapuIt final : public CONMonster {
public:
    CONCatapuIt()
        : CONMonster({.attack = eMonsterAttack::Throw,
                      .projectile = ePrefabs::CatapuIt_Bomb,
                      .byKind = {{{ePrefabs::CatapuItFire, ePrefabs::CatapuIt_FireStone}}}}) {}
};
class CONCatapultMetaled final : public CONMonster {
public:
    CONCatapultMetaled()
        : CONMonster({.attack = eMonsterAttack::Throw, .boss = true, .projectile = ePrefabs::CatapuIt_Bomb}) {}
};

// ---- rifles ----
class CONSkeletonHunter final : public CONMonster {
public:
    CONSkeletonHunter() : CONMonster({.attack = eMonsterAttack::Rifle}) {}
};
class CONSkeletonSniper final : public CONMonster {
public:
    CONSkeletonSniper() : CONMonster({.attack = eMonsterAttack::Rifle, .boss = true}) {}
};
