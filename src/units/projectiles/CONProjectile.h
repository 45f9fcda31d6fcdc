#pragma once
// The pooled base of everything a unit throws or fires, and of the area boxes. The shooter takes one from the
// pool by kind at its anchor and, in the same frame, gives it aim, side and hit record with one launch call. The
// record is shared, not copied: the shot deals whatever the record holds when it lands. A shot flies by its own
// velocity (the entity's late step moves it), hurts through its attack box, and leaves through `setActive(false)`.
#include "units/core/CONEntity.h"

#include "engine/core/Math.h"

class CONProjectile : public CONEntity {
public:
    // Records the launch point; the flying classes add their aim and velocity.
    virtual void shoot(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs inEff);
    // A box with the given offset and size (world units); empty for the flying classes.
    virtual void shootWide(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs inEff,
                           wg::Vec2 inCenter, wg::Vec2 inSize);
    // The same, living `lifeTime` seconds; -1 lives until its owner removes it.
    virtual void shootWide(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs inEff,
                           wg::Vec2 inCenter, wg::Vec2 inSize, float lifeTime);

    sAttackPower getAttackPower() override;
    HitDataRef getHitData() override;

    wg::Weak<wg::Object> _mySpriteTs; // the child "SpriteObject", the visible part that arrows turn
    wg::Vec3 _myTargetPos;
    wg::Vec3 _originPos;

protected:
    void awake() override;
    void onEnable() override;

    // Shared steps of the flying classes.
    void switchAttackBox(bool on);
    // -1 when the aim lies left of the launch centre, else +1.
    static float sideOf(float aimX, float centreX) { return aimX - centreX < 0 ? -1.0f : 1.0f; }
    // Adds gravity to the vertical speed for one frame.
    void fall();
    // Removes the shot from the field, back to its pool.
    void remove() { setActive(false); }
};

// The turn of a spinning shot: a random start angle, a speed in degrees a second and a slow-down.
struct ProjectileSpin {
    static constexpr float kStartSpeed = 600;
    static constexpr int kMaxStartAngle = 180; // a whole angle from 0 to 179

    float _rotSpeed = kStartSpeed;
    float _myAngle = 0;
    float _rotAcSpeed = 0;
    float _myQ = 0; // the last angle set, degrees about the screen's normal

    void start();
    // Turns `target` on by one frame of `seconds`.
    void step(wg::Object& target, float seconds);
};
