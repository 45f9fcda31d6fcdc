#pragma once
// The shots that only heroes use: the Archer's arcing arrow, which picks its speed by how far its aim stands from
// the player's castle and how high and arcs through the aim; the spinning grenade that bursts into an area box when it
// touches an enemy or falls below its aim; and the Chacara's vines, which only show a catch for as long as it lasts.
#include "units/projectiles/CONArrow.h"

#include <string>

#include "engine/animation/SkeletonComponent.h"
#include "engine/scene/Describe.h"

class CONArcherArrow final : public CONArrow {
public:
    // The bowmen's paces, but slower across at a high aim short of far.
    static constexpr Paces kArcherPaces{
        .far = {30, 1}, .closeHigh = {5, 2.5f}, .high = {10, 1.5f}, .closeLow = {15, 1}, .low = {25, 0.8f}};

    CONArcherArrow() : CONArrow(kArcherPaces) {}
    void cleanUpOnDisable() override {}

protected:
    void update() override;
};

class CONHeroGrenade final : public CONProjectile {
public:
    static constexpr float _throwingXvel = 15;
    static constexpr float kBurstBelowAim = 0.2f;

    // Thrown at `targetVec`; a burst on contact uses the thrower's box `inCenter`, `inSize`. The effect is unused.
    void shootWide(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs inEff, wg::Vec2 inCenter,
                   wg::Vec2 inSize) override;
    using CONProjectile::shootWide;
    void attackSuccess() override;

    HitDataRef _realData; // the thrower's record, dealt by the burst
    float _shootYvelocity = 0;
    ProjectileSpin _spin;
    wg::Vec2 _tempCenter, _tempSize;

protected:
    void awake() override;
    void update() override;

private:
    void checkMyPosition();
};

class CONChacaraArrowSkill final : public CONProjectile {
public:
    static constexpr const char* _overlayerAniNm = "ChacaraSkill_VineOL";
    static constexpr const char* _underlayerAniNm = "ChacaraSkill_VineUL";

    void describe(wg::Describe& d) override;
    // Plays the vines and lives for the catch time of `inData`, a catch record.
    void shoot(wg::Vec3 targetVec, eTeam inTeam, const HitDataRef& inData, ePrefabs inEff) override;

    wg::RefList<wg::SkeletonComponent> _skelAniArr; // the vine layers, over and under the caught hero
    std::string _animation;                         // the last animation found by a shot
    float _tempLifeTime = 0;

protected:
    void awake() override;
    void update() override;
    void onDisable() override;
};
