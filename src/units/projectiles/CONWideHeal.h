#pragma once
// The invisible area heal box (kind `WideAreaHeal`) through which all area healing passes: it heals the allies
// of its own side whose bodies it touches, under its record's hit limit, and always times out.
#include "units/projectiles/CONProjectile.h"

#include <string>

class CONWideHeal final : public CONProjectile {
public:
    using CONProjectile::shootWide; // the shot with a life time is the base's, and does nothing

    // A 4 x 4 box around its place for 0.2 s.
    void shoot(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs inEff) override;
    // The given box for 0.4 s.
    void shootWide(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs inEff, wg::Vec2 inCenter,
                   wg::Vec2 inSize) override;
    void setSize(wg::Vec2 inCenter, wg::Vec2 inSize);
    // Its box goes off as it leaves the field.
    void cleanUpOnDisable() override;

    float _tempLifeTime = 0;
    std::string _tempParentInfo;

protected:
    void awake() override;
    void onEnable() override;
    void update() override;
};
