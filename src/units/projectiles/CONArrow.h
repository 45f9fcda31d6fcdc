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

    // A horizontal speed and its factor: the arrow crosses at their product.
    struct Pace {
        float xVel, distanceVel;
    };
    // An arrow kind's paces by where its aim stands: far from the castle, or nearer and then high or low, each
    // either close to the castle or not.
    struct Paces {
        Pace far, closeHigh, high, closeLow, low;
    };
    // The bowmen's: far shots fly fast and flat, near and low ones slower; a flyer over the wall is met fastest of
    // the near ones.
    static constexpr Paces kBowPaces{
        .far = {30, 1}, .closeHigh = {10, 2.5f}, .high = {20, 1.5f}, .closeLow = {15, 1}, .low = {25, 0.8f}};

    explicit CONArrow(const Paces& paces = kBowPaces) : _paces(paces) {}

    void shoot(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs inEff) override;
    void attackSuccess() override;

    // The broken arrow that an arrow of `kind` leaves; None when it leaves nothing.
    static ePrefabs brokenKindOf(ePrefabs kind);
    // The pace out of `paces` for an aim at height `aimY`, `fromCastle` from the castle.
    static Pace paceFor(const Paces& paces, float fromCastle, float aimY);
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

private:
    Paces _paces;
};
