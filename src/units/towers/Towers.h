#pragma once
// The nine tower classes, one per tower type; each of the type's three grades is a kind of its own with its own
// template and balance row. A class states its shot's values and makes its hit record; the shapes of the shots
// live in `CONTower.h`. The meteor, storm and lightning towers carry a stun record with no stun time on a Normal
// hit, so that they only deal damage.
#include "units/towers/CONTower.h"

class CONBlueFrost final : public DelayedBoxTower {
public:
    static constexpr float kSlowTime = 1.5f;
    static constexpr float kSlowRate = -0.5f;
    CONBlueFrost()
        : DelayedBoxTower({.routine = "frostShot",
                           .warning = ePrefabs::Fx_BlueFrost,
                           .delay = 0.28f,
                           .burst = ePrefabs::Fx_IceBlast,
                           .sound = "effect_tower_frost"}) {}
    std::shared_ptr<SlowHitData> _shData;

protected:
    void makeRecords() override;
    HitDataRef shotRecord() override { return _shData; }
};

class CONGreenWind final : public DelayedBoxTower {
public:
    static constexpr float kPushByGrade[3] = {5, 7.5f, 10};
    CONGreenWind()
        : DelayedBoxTower({.routine = "windShot",
                           .warning = ePrefabs::Fx_GreenWind,
                           .delay = 0.1f,
                           .burst = ePrefabs::None,
                           .sound = "effect_tower_wind"}) {}
    std::shared_ptr<KnockBackData> _kbData;

protected:
    void makeRecords() override;
    HitDataRef shotRecord() override { return _kbData; }
};

// The three towers whose record is a stun of no length: they differ only in their values.
class StunlessBoxTower : public DelayedBoxTower {
public:
    explicit StunlessBoxTower(DelayedBoxValues values, eHitColor color = eHitColor::None)
        : DelayedBoxTower(values), _color(color) {}
    std::shared_ptr<StunHitData> _shData;

protected:
    void makeRecords() override;
    HitDataRef shotRecord() override { return _shData; }

private:
    eHitColor _color;
};

class CONYellowLightning final : public StunlessBoxTower {
public:
    CONYellowLightning()
        : StunlessBoxTower({.routine = "lightShot",
                            .warning = ePrefabs::Fx_YellowLightning,
                            .delay = 0.1f,
                            .burst = ePrefabs::None,
                            .sound = "effect_tower_lightning"}) {}
};

class CONYellowStorm final : public StunlessBoxTower {
public:
    CONYellowStorm()
        : StunlessBoxTower({.routine = "stormShot",
                            .warning = ePrefabs::Fx_YellowStorm,
                            .delay = 0.1f,
                            .burst = ePrefabs::None,
                            .sound = "effect_tower_lightning"}) {}
};

class CONRedMeteor final : public StunlessBoxTower {
public:
    CONRedMeteor()
        : StunlessBoxTower({.routine = "meteorShot",
                            .warning = ePrefabs::Fx_Meteor,
                            .delay = 0.667f,
                            .burst = ePrefabs::Fx_MeteorBlast,
                            .sound = "effect_tower_meteor"},
                           eHitColor::Red) {}
};

class CONPurpleGuard final : public ImmediateBoxTower {
public:
    static constexpr float kDotTime = 3.5f;
    CONPurpleGuard() : ImmediateBoxTower({.burst = ePrefabs::Fx_PurpleGuard, .sound = "effect_tower_poison"}) {}
    std::shared_ptr<DotHitData> _dhData;

protected:
    void makeRecords() override;
    HitDataRef shotRecord() override { return _dhData; }
};

// Its damage over time is followed, when it ends, by a slow.
class CONPurplePoison final : public ImmediateBoxTower {
public:
    static constexpr float kDotTime = 3.5f;
    static constexpr float kSlowTime = 1.5f;
    static constexpr float kSlowRate = -0.5f;
    CONPurplePoison() : ImmediateBoxTower({.burst = ePrefabs::Fx_PurplePoisonGas, .sound = "effect_tower_poison"}) {}
    std::shared_ptr<DotHitData> _dhData;
    std::shared_ptr<SlowHitData> _shData; // the follow-up

protected:
    void makeRecords() override;
    HitDataRef shotRecord() override { return _dhData; }
};

class CONRedCannon final : public ThrowingTower {
public:
    CONRedCannon()
        : ThrowingTower({.projectile = {ePrefabs::Tower_Bomb, ePrefabs::Tower_Bomb2, ePrefabs::Tower_Bomb3},
                         .burst = ePrefabs::Fx_BombBlast,
                         .sound = "effect_tower_cannon"}) {}

protected:
    void makeRecords() override {}
    HitDataRef shotRecord() override { return _hitData; } // its own hit data
};

// Its stone slows longer at each grade, already from the first shot.
class CONBlueBalista final : public ThrowingTower {
public:
    static constexpr float kFirstSlowTime = 1.5f;
    static constexpr float kSlowTimeByGrade[3] = {3, 4, 5};
    static constexpr float kSlowRate = -0.3f;
    CONBlueBalista()
        : ThrowingTower(
              {.projectile = {ePrefabs::Tower_IceStone1, ePrefabs::Tower_IceStone1, ePrefabs::Tower_IceStone1},
               .burst = ePrefabs::Fx_IceBlast,
               .sound = "effect_tower_balista"}) {}
    std::shared_ptr<SlowHitData> _shData;

protected:
    void makeRecords() override;
    HitDataRef shotRecord() override { return _shData; }
    void beforeThrow() override;
};

// Lists the tower classes with the component types.
void registerTowerComponents();
