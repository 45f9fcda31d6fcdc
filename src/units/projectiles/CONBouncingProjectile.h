#pragma once
// A spinning shot that bounces along the ground: each touch of its ground level halves its horizontal and
// rising speed, and after the last bounce it is gone.
#include "units/projectiles/CONProjectile.h"

#include <cstdint>

class CONBouncingProjectile final : public CONProjectile {
public:
    static constexpr float _throwingXvel = 14;
    static constexpr float kGroundBelowAim = 0.2f;
    static constexpr float kBounceKeep = 0.5f;

    void shoot(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs inEff) override;
    void attackSuccess() override;

    std::int32_t _myBounceCount = 0;
    std::int32_t _myBounceMax = 3;
    float _shootYvelocity = 0;
    ProjectileSpin _spin;

protected:
    void awake() override;
    void update() override;
};
