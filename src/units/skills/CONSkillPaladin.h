#pragma once
// The Paladin's hammer: a stunning box around him for a second, with the hammer effect, and a shake of the camera.
#include "units/skills/CONSkillArea.h"

#include <memory>

class CONSkillPaladin final : public CONSkillArea {
public:
    static constexpr float kHammerLife = 1;   // seconds the box stands
    static constexpr float kQuakeTime = 0.5f; // of shaking, after half a second

    CONSkillPaladin()
        : CONSkillArea({.skill = {.type = eHitType::StatUpDown, .shotSound = "effect_hero_skillMagic"},
                        .place = eBoxPlace::HeroCentre,
                        .effect = ePrefabs::Fx_Hammer,
                        .life = kHammerLife,
                        .quake = kQuakeTime}) {}
    void describe(wg::Describe& d) override;

    std::shared_ptr<StunHitData> _shData;
    float _stunTime = 0; // seconds

protected:
    HitDataRef makeSkillHit() override;
};
