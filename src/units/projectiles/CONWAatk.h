#pragma once
// The invisible area attack box (kind `WideAreaAtk`) through which most area damage passes. Taken from the pool
// at a point and shot at once, it hurts every enemy whose body it touches until its record's hit limit is used up
// (hits of all targets together), and leaves when its life is over. Shot with the life -1 it stays until its
// owner removes it. An optional effect starts at its place.
#include "units/projectiles/CONProjectile.h"

#include <string>

class CONWAatk final : public CONProjectile {
public:
    static constexpr float kShotLife = 0.2f;
    static constexpr float kWideLife = 0.4f;
    static constexpr float kForever = -1;

    // A 4 x 4 box around its place for 0.2 s; the effect through `Global::playParticle`.
    void shoot(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs inEff) override;
    // The given box for 0.4 s; the effect from the pool at its place.
    void shootWide(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs inEff, wg::Vec2 inCenter,
                   wg::Vec2 inSize) override;
    void shootWide(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs inEff, wg::Vec2 inCenter,
                   wg::Vec2 inSize, float lifeTime) override;
    // The box's offset and size, until the next shot sets them.
    void setSize(wg::Vec2 inCenter, wg::Vec2 inSize);
    // Its box goes off as it leaves the field.
    void cleanUpOnDisable() override;

    float _tempLifeTime = 0;
    bool bInfinity = false;
    std::string _tempParentInfo;

protected:
    void awake() override;
    void onEnable() override;
    void update() override;
};
