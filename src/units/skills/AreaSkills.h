#pragma once
// The skills whose effect is area boxes, beside the Paladin's hammer: each states where its boxes stand, their
// effect and waves, and builds the record they deal; the area base does the rest.
#include "units/skills/CONSkillArea.h"

#include <memory>

// A box where the skill aims, then the slam at the hero's feet.
class CONSkillAnne final : public CONSkillArea {
public:
    CONSkillAnne()
        : CONSkillArea({.skill = {.type = eHitType::Normal, .shotSound = "effect_hero_skillFireball"},
                        .place = eBoxPlace::SkillTarget,
                        .heroEffect = ePrefabs::Fx_Slam}) {}
    void describe(wg::Describe& d) override;

    std::shared_ptr<BaseHitData> _hitData;
    float _addAtkDur = 0; // the extra attack's burning time

protected:
    HitDataRef makeSkillHit() override;
};

// A stunning box where the skill aims.
class CONSkillBlackmask final : public CONSkillArea {
public:
    CONSkillBlackmask()
        : CONSkillArea({.skill = {.type = eHitType::Stun, .shotSound = "effect_hero_skillMelee"},
                        .place = eBoxPlace::SkillTarget}) {}
    void describe(wg::Describe& d) override;

    std::shared_ptr<StunHitData> _shData;
    float _stunTime = 0;

protected:
    HitDataRef makeSkillHit() override;
};

// Five waves of slowing boxes over the whole field, the blizzard and the arrow rain differing in their effect, their
// sound and the gap between waves.
class CONSkillWaves : public CONSkillArea {
public:
    static constexpr int kWaves = 5;
    static constexpr float kFieldSide = 16.5f; // whatever the template holds
    static constexpr float kSlowTime = 5;
    static constexpr float kSlowRate = -0.5f;

    CONSkillWaves(const char* sound, ePrefabs effect, float gap)
        : CONSkillArea({.skill = {.type = eHitType::Normal, .shotSound = sound},
                        .place = eBoxPlace::ScreenCentre,
                        .effect = effect,
                        .waves = kWaves,
                        .waveGap = gap,
                        .fixedSize = kFieldSide}) {}

    std::shared_ptr<SlowHitData> _shData;

protected:
    HitDataRef makeSkillHit() override;
};

class CONSkillFrostMage final : public CONSkillWaves {
public:
    static constexpr int BLIZZARD_MAXCOUNT = kWaves;
    static constexpr float kGap = 0.2f;
    CONSkillFrostMage() : CONSkillWaves("effect_hero_attackMelee3", ePrefabs::Fx_FrostMageSkill, kGap) {}
    void describe(wg::Describe& d) override;
};

class CONSkillNewbury final : public CONSkillWaves {
public:
    static constexpr int ARROW_MAXCOUNT = kWaves;
    static constexpr float kGap = 0.1f;
    CONSkillNewbury() : CONSkillWaves("effect_hero_attackCrossbow", ePrefabs::Fx_ArcherSkill, kGap) {}
    void describe(wg::Describe& d) override;

    std::int32_t _arrowCnt = 1; // arrows of the extra volley
};

// A slowing smash around the hero, and a short shake of the camera soon after.
class CONSkillIonmask final : public CONSkillArea {
public:
    static constexpr float kQuakeTime = 0.5f;
    static constexpr float kQuakeWait = 0.1f;
    CONSkillIonmask()
        : CONSkillArea({.skill = {.type = eHitType::StatUpDown, .shotSound = "effect_hero_skillMelee"},
                        .place = eBoxPlace::HeroCentre,
                        .effect = ePrefabs::Fx_Smash,
                        .quake = kQuakeTime,
                        .quakeWait = kQuakeWait}) {}
    void describe(wg::Describe& d) override;

    std::shared_ptr<SlowHitData> _shData;
    float _slowTime = 0;
    float _slowRate = 0;           // percent: -30 slows by 0.3
    std::int32_t _addAtkCount = 1; // the extra attack's hit limit

protected:
    HitDataRef makeSkillHit() override;
};

// A blow over the whole field that lands a moment after the shot, with its own box and per-level rate.
class CONSkillJamega final : public CONSkillArea {
public:
    static constexpr float kKickDelay = 0.6f;
    CONSkillJamega()
        : CONSkillArea({.skill = {.type = eHitType::Dot, .shotSound = "effect_hero_skillMagic"},
                        .place = eBoxPlace::ScreenCentre,
                        .effect = ePrefabs::Fx_MonkSkill,
                        .delay = kKickDelay}) {}
    void describe(wg::Describe& d) override;
    wg::Vec2 boxSize() const override { return {_colWidth, _colWidth}; }
    wg::Vec2 boxOffset() const override { return _colCenter; }
    float perLevelRate() const override { return _attackDotRatePerSkillLv; }

    std::shared_ptr<KnockBackData> _kbData;
    // Chained to the blow to follow when its effect ends; the blow starts no effect, so it never follows.
    std::shared_ptr<DotHitData> _dhData;
    wg::Vec2 _colCenter;
    float _colWidth = 0;
    float _dotTime = 0;
    float _attackDotRatePerSkillLv = 0;

    // The delayed part, started by name at the shot.
    wg::Routine deathKick();

protected:
    HitDataRef makeSkillHit() override;
    wg::Routine skill00() override;
};

// A slam over the whole field that knocks back, and slows what it knocked back once the knock-back ends.
class CONSkillRangus final : public CONSkillArea {
public:
    CONSkillRangus()
        : CONSkillArea({.skill = {.type = eHitType::KnockBack, .shotSound = "effect_hero_skillBomb"},
                        .place = eBoxPlace::ScreenCentre,
                        .effect = ePrefabs::Fx_Slam}) {}
    void describe(wg::Describe& d) override;

    std::shared_ptr<KnockBackData> _kbData;
    std::shared_ptr<SlowHitData> _shData;
    float _kbDist = 0;
    float _slowTime = 0;
    float _slowRate = 0; // percent

protected:
    HitDataRef makeSkillHit() override;
};
