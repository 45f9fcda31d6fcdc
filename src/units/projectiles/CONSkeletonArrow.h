#pragma once
// The skeleton bowmen's arrow: an arc at a fixed speed that touches only a castle on its way, and lands at the
// aim's height, leaving a broken bone arrow.
#include "units/projectiles/CONArrow.h"

class CONSkeletonArrow final : public CONArrow {
public:
    static constexpr float kSpeed = 20;

    void shoot(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs inEff) override;

protected:
    void awake() override;
    void onEnable() override;
    void update() override;
};
