#pragma once
// A straight shot with no gravity (thrown goblin weapons, some hero shots): it flies level until it leaves the
// camera's width or has hurt as many as its record allows. It touches only castles, unless it carries the ice
// blast, which touches anyone and opens an ice-blast box at each touch. `rotateShoot` throws it spinning.
#include "units/projectiles/CONProjectile.h"

class CONDirectFire final : public CONProjectile {
public:
    static constexpr float kSpeed = 10;

    void shoot(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs inEff) override;
    void rotateShoot(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs inEff);
    void attackSuccess() override;
    void firstUpdate() override;

    float _xVel = kSpeed;
    float maxX = 0, minX = 0;
    ProjectileSpin _spin;
    bool _bRotate = false;
    bool _bFxIceBlast = false;

protected:
    void onEnable() override;
    void update() override;

private:
    void setSpriteFacing(float side);
};
