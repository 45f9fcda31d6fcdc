#pragma once
// The arrow of the bowmen and of two heroes. Its arc depends on how far the aim stands from the player's castle
// and how high it is; it passes through enemies until it has hurt as many as its hit record allows, and when it
// falls past its aim it lands, leaving a broken arrow of its kind that fades out.
#include "units/projectiles/CONProjectile.h"

class CONArrow : public CONProjectile {
public:
    static constexpr float kStartSpeed = 22;
    static constexpr float kLandBelowAim = 2; // world units under the aim's height at which an arrow lands

    void shoot(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs inEff) override;
    void attackSuccess() override;

    // The broken arrow that an arrow of `kind` leaves; None when it leaves nothing.
    static ePrefabs brokenKindOf(ePrefabs kind);
    // The horizontal speed, its factor and the aim's x for an aim at (x, y), `fromCastle` from the castle.
    struct Tier {
        float xVel, distanceVel, aimX;
    };
    static Tier tierFor(float fromCastle, float aimX, float aimY);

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
