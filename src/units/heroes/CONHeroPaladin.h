#pragma once
// The Paladin: a patrolling melee hero whose blows touch only ground units; every few blows a wide held swing,
// and a hammer skill aimed at the nearest enemy.
#include "units/heroes/CONHero.h"

#include <memory>

class CONSkillPaladin;

class CONHeroPaladin final : public CONHero {
public:
    static constexpr float kHeldBoxAhead = 0.5f; // the box spans from his centre to a box side in front

    CONHeroPaladin()
        : CONHero({.patrol = true,
                   .meleeSound = "effect_wood1",
                   .groundOnlyMelee = true,
                   .skillAim = eSkillAim::NearestEnemy,
                   .extraNeedsTarget = true,
                   .extra = {.how = eHeroShot::HeldBox, .ahead = kHeldBoxAhead}}) {}

    std::shared_ptr<BaseHitData> _addAtkData;
    wg::Weak<CONSkillPaladin> _pldnConSKill;

protected:
    void awake() override;
    void onEnable() override;
    HitDataRef extraRecord() override;
};
