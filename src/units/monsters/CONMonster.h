#pragma once
// The base of the monster classes: an enemy unit that enters the state machine when it leaves the pool, attacks
// with a melee box (any enemy it touches), a thrown projectile or a rifle's area box, and, for the boss classes,
// copies its HP to the boss bar every frame. Movement, targets, delays, damage and death are the character's.
// The classes in `Monsters.h` differ only in these values.
#include "units/core/CONCharacter.h"

#include <array>

enum class eMonsterAttack { Melee, Throw, Rifle };

// A projectile that a monster of one kind throws instead of its class's usual one.
struct MonsterShotByKind {
    ePrefabs kind = ePrefabs::None;
    ePrefabs projectile = ePrefabs::None;
};

struct MonsterValues {
    eMonsterAttack attack = eMonsterAttack::Melee;
    bool boss = false;
    ePrefabs projectile = ePrefabs::None;      // what it throws; None: nothing
    std::array<MonsterShotByKind, 3> byKind{}; // kinds that throw something else
    ePrefabs spinning = ePrefabs::None;        // the projectile that is thrown spinning (`rotateShoot`)
    const char* shotSound = nullptr;           // played after a throw
};

class CONMonster : public CONCharacter {
public:
    static constexpr const char* kMeleeSound = "effect_minion_attackMelee";
    static constexpr const char* kRifleSound = "effect_hero_attackRifle";
    static constexpr const char* kBowSound = "effect_minion_attackBow";

    explicit CONMonster(const MonsterValues& values) : _values(values) {}

    void MeleeAttack(bool on) override;
    void RangeAttack() override;

    const MonsterValues& values() const { return _values; }
    // The projectile that this monster's kind throws; None when it throws nothing.
    ePrefabs projectileOf(ePrefabs kind) const;

    ePrefabs eProjectTile = ePrefabs::None; // the kind of the last throw
    wg::Vec3 _shootPos;                     // the point of the last rifle shot

protected:
    void onEnable() override;
    void update() override;

private:
    void throwShot();
    void rifleShot();
    wg::Vec3 anchor() const;

    MonsterValues _values;
};
