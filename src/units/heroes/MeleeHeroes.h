#pragma once
// The heroes who fight with the melee box, beside the Paladin: each states its sound, its skill's aim and its extra
// attack. Five swing a held box as their extra attack; the Drock heals around himself, the Ionmask calls a thunder
// box on his target, and the Tuteo's extra attack is only a flourish.
#include "units/heroes/CONHero.h"

#include <memory>

class CONSkillAnne;
class CONSkillBlackmask;
class CONSkillIonmask;
class CONSkillJamega;

// A held box that burns what it touches.
class CONHeroAnne final : public CONHero {
public:
    CONHeroAnne()
        : CONHero({.meleeSound = "effect_hero_attackMelee1",
                   .skillAim = eSkillAim::NearestEnemy,
                   .aimAtTargetCentre = true,
                   .extraNeedsTarget = true,
                   .extra = {.how = eHeroShot::HeldBox}}) {}
    std::shared_ptr<DotHitData> _addAtkData;
    wg::Weak<CONSkillAnne> _aConSkill;

protected:
    void awake() override;
    void onEnable() override;
    HitDataRef extraRecord() override;
};

// A held box that throws what it touches into the air.
class CONHeroBlackmask final : public CONHero {
public:
    CONHeroBlackmask()
        : CONHero({.meleeSound = "effect_wood2",
                   .skillAim = eSkillAim::NearestEnemy,
                   .aimAtTargetCentre = true,
                   .extraNeedsTarget = true,
                   .extra = {.how = eHeroShot::HeldBox}}) {}
    std::shared_ptr<AirBorneData> _addAtkData;
    wg::Weak<CONSkillBlackmask> _bmCOnSKill;

protected:
    void awake() override;
    void onEnable() override;
    HitDataRef extraRecord() override;
};

// Heals himself and the allies around him as his extra attack, with or without a target.
class CONHeroDrock final : public CONHero {
public:
    CONHeroDrock() : CONHero({.meleeSound = "effect_hero_attackMelee2", .skillAim = eSkillAim::NearestEnemy}) {}
    void attackAddRange() override;
    std::shared_ptr<BaseHitData> _headDt;

protected:
    void awake() override;
};

// Calls a thunder box down on his target as his extra attack; his skill seeks the opposing heroes.
class CONHeroIonmask final : public CONHero {
public:
    CONHeroIonmask()
        : CONHero({.meleeSound = "effect_wood1", .skillAim = eSkillAim::OpposingHeroLowHp, .extraNeedsTarget = true}) {}
    void attackAddRange() override;
    std::shared_ptr<BaseHitData> _addAtkData;
    wg::Weak<CONSkillIonmask> _imConSKill;

protected:
    void awake() override;
    void onEnable() override;
};

// A patrolling fighter whose held box stands a whole side ahead of him; his skill is his own.
class CONHeroMonk final : public CONHero {
public:
    static constexpr float kKnockBackDist = 2; // carried, but the record's type is Normal: it is never used
    static constexpr std::int32_t kKnockBackHits = 10;
    CONHeroMonk()
        : CONHero({.patrol = true,
                   .meleeSound = "effect_hero_attackMelee3",
                   .groundOnlyMelee = true,
                   .skillAim = eSkillAim::Self,
                   .extraNeedsTarget = true,
                   .extra = {.how = eHeroShot::HeldBox, .ahead = 1}}) {}
    std::shared_ptr<KnockBackData> _kbData;
    std::shared_ptr<BaseHitData> _addAtkData;
    wg::Weak<CONSkillJamega> _monkConSKill;
    float _addAtkDmgRate = 0, _addAtckAddRate = 0; // not read: the extra attack reads the skill's rates

protected:
    void awake() override;
    void onEnable() override;
    HitDataRef extraRecord() override;
};

// Grips an opposing hero with his skill; his extra attack deals nothing.
class CONHeroTuteo final : public CONHero {
public:
    CONHeroTuteo() : CONHero({.meleeSound = "effect_hero_attackMelee3", .skillAim = eSkillAim::OpposingHero}) {}
};

// A patrolling fighter with a held box of his own hit type; his skill is his own.
class CONHeroWarrior final : public CONHero {
public:
    CONHeroWarrior()
        : CONHero({.patrol = true,
                   .meleeSound = "effect_wood1",
                   .groundOnlyMelee = true,
                   .skillAim = eSkillAim::Self,
                   .extraNeedsTarget = true,
                   .extra = {.how = eHeroShot::HeldBox}}) {}
    std::shared_ptr<BaseHitData> _addAtkData;
    wg::Weak<CONSkillIonmask> _imConSKill;

protected:
    void awake() override;
    void onEnable() override;
    HitDataRef extraRecord() override;
};
