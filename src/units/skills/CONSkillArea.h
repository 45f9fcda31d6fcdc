#pragma once
// The skills whose effect is area boxes: one box per cast, or a few in waves, at a place that the class names,
// with an effect and, for some, a camera shake. The class states where and how, and builds its hit record; this
// base writes the skill power into the record at the shot and places the boxes.
#include "units/skills/CONSkill.h"

// Where the boxes of an area skill stand.
enum class eBoxPlace { SkillTarget, HeroCentre, ScreenCentre };

struct AreaSkillStyle {
    SkillStyle skill;
    eBoxPlace place = eBoxPlace::SkillTarget;
    ePrefabs effect = ePrefabs::None;     // started by each box; None: no effect
    float life = CONSkill::kBoxLife;      // of each box
    int waves = 1;                        // boxes per cast
    float waveGap = 0;                    // seconds between waves
    float quake = 0;                      // seconds of camera shake after the cast; 0: none
    float quakeWait = 0.5f;               // before the shake
    float fixedSize = 0;                  // a box side that the template cannot change; 0: the template's
    float delay = 0;                      // seconds from the shot to the power, the boxes and the cool-down
    ePrefabs heroEffect = ePrefabs::None; // played at the hero's feet after the boxes; None: none
};

class CONSkillArea : public CONSkill {
public:
    explicit CONSkillArea(AreaSkillStyle style);
    void describe(wg::Describe& d) override;

    // The point the boxes stand at, read when the effect fires.
    wg::Vec3 boxPoint() const;
    virtual wg::Vec2 boxSize() const;
    virtual wg::Vec2 boxOffset() const { return _exploCenter; }
    // The per-level rate of the skill power.
    virtual float perLevelRate() const { return _attackRatePerSkillLv; }
    // The camera shake that follows a cast of a shaking skill: the style's wait, then its length of shaking.
    wg::Routine earthQuake();

    float _exploRange = 0; // the side of a box
    wg::Vec2 _exploCenter; // the box's offset from its point

protected:
    void awake() override;
    // The record that every box of the skill deals, built once; the skill power is written into it at each cast.
    virtual HitDataRef makeSkillHit() = 0;
    wg::Routine skill00() override;

    HitDataRef _skillHit;

private:
    AreaSkillStyle _area;
};
