#pragma once
// The bombs and stones, which burst into an area box. A bomb's own contact hurts nobody (it carries an empty
// record of its own); it only sets the burst off. The record it was given travels on and is dealt by the burst's
// box, a 4 x 4 box for 0.2 s at the bomb, which plays the blast effect. A bomb also bursts when it falls through
// its burst height, some way under its aim. The four classes differ in values: what they may touch on the way,
// the burst height, and the plain throw's speed.
#include "units/projectiles/CONProjectile.h"

struct BombValues {
    eTargetLevel touches = eTargetLevel::All; // what the bomb may touch on its way
    float burstBelowAim = 0.2f;               // world units under the aim's height
    float throwSpeed = 6;                     // horizontal speed of the plain throw
};

class CONBomb : public CONProjectile {
public:
    explicit CONBomb(BombValues values) : _values(values) {}

    // The plain throw: an arc at the class's speed that bursts with `Fx_BombBlast`.
    void shoot(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs inEff) override;
    // The contact: bursts at once.
    void attackSuccess() override;
    // A box of `WideAreaAtk` at the bomb, dealing the carried record; then the bomb leaves.
    void burst();

    const BombValues& values() const { return _values; }

    float _shootYvelocity = 0;
    HitDataRef _realData;
    ProjectileSpin _spin;
    ePrefabs eBlastEff = ePrefabs::Fx_BombBlast;

protected:
    void awake() override;
    void onEnable() override;
    void update() override;
    // Origin, spin, blast, record, side and aim, with the attack box on; the velocity is the caller's.
    void launch(wg::Vec3 target, eTeam team, const HitDataRef& data, ePrefabs blast);

private:
    BombValues _values;
};

// The towers' bombs and ice stone.
class CONThrowingBomb final : public CONBomb {
public:
    static constexpr float _throwingXvel = 6;
    CONThrowingBomb() : CONBomb({.touches = eTargetLevel::All, .burstBelowAim = 0.2f, .throwSpeed = _throwingXvel}) {}

    // A throw at half `throwPower` across, bursting with `blastEff`.
    void shootByTower(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs inEff, float throwPower,
                      ePrefabs blastEff);
};

// The monsters' stones and bombs: they touch only a castle on their way.
class CONCatapuItBomb final : public CONBomb {
public:
    static constexpr float _throwingXvel = 18;
    CONCatapuItBomb()
        : CONBomb({.touches = eTargetLevel::BaseOnly, .burstBelowAim = 0.2f, .throwSpeed = _throwingXvel}) {}
};

// The troop catapult's bomb: it bursts well under its aim, on the ground in front of the wall.
class CONHumanCatapuItBomb final : public CONBomb {
public:
    CONHumanCatapuItBomb() : CONBomb({.touches = eTargetLevel::All, .burstBelowAim = 2.5f, .throwSpeed = 6}) {}

    void shootByTower(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs inEff, float throwPower,
                      ePrefabs blastEff);
};
