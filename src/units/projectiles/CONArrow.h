#pragma once
// The arrow of the bowmen and of two heroes. Its speed depends on how far the aim stands from the player's castle
// and how high it is, and its arc passes through the aim; it passes through enemies until it has hurt as many as
// its hit record allows, and when it falls past its aim it lands, leaving a broken arrow of its kind that fades
// out.
#include "units/projectiles/CONProjectile.h"

class CONArrow : public CONProjectile {
public:
    static constexpr float kStartSpeed = 22;
    static constexpr float kLandBelowAim = 2; // world units under the aim's height at which an arrow lands
    static constexpr float kMinFlight = 0.3f; // seconds: a shot at a foe close under the wall is lobbed onto it

    void shoot(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs inEff) override;
    void attackSuccess() override;

    // The broken arrow that an arrow of `kind` leaves; None when it leaves nothing.
    static ePrefabs brokenKindOf(ePrefabs kind);
    // The horizontal speed, its factor and the aim's x for an aim at (x, y), `fromCastle` from the castle.
    struct Tier {
        float xVel, distanceVel, aimX;
    };
    // The horizontal speed and its factor for an aim at height `aimY`, `fromCastle` from the castle.
    struct Pace {
        float xVel, distanceVel;
    };
    static Pace paceFor(float fromCastle, float aimY);
    // The launch velocity that carries a shot from `from` through `aim` under gravity, crossing at `xSpeed`; it
    // stays at least `kMinFlight` in the air, so that a steep shot down cannot step past its target in a frame.
    static wg::Vec3 arcThrough(wg::Vec3 from, wg::Vec3 aim, float xSpeed);

    bool _bStop = false;
    ePrefabs _broken = ePrefabs::None;
    float _xVel = kStartSpeed;
    float _distanceVel = 1;

protected:
    void awake() override;
    void update() override;
    // Turns the sprite along the flight.
    void turnSprite();
    // Lands once past the aim and `below` under it while falling; leaves the broken arrow.
    void landingTest(float below);
    bool headsLeft() const;
};
