#pragma once
// The heroes who shoot: each states what its normal attack launches and from where, how its extra attack is
// delivered, and the values of the extra attack's record.
#include "units/heroes/CONHero.h"

#include <memory>
#include <vector>

class CONSkillChacara;
class CONSkillFogeye;
class CONSkillFrostMage;
class CONSkillJamega;
class CONSkillNewbury;
class CONSkillRangus;

// The bowmen's shots: the normal volley sends copies of the hero's record with the bow's sound; the extra
// volley sends the skill's record as it stands.
inline HeroShot bowVolley() {
    return {
        .how = eHeroShot::Volley, .kind = ePrefabs::NewburyArrow, .sendsCopy = true, .sound = "effect_hero_attackBow"};
}
inline HeroShot bowSkillVolley() { return {.how = eHeroShot::Volley, .kind = ePrefabs::NewburyArrow}; }

// The two bowmen: a volley as wide as their attack may reach, and a volley of the skill's arrow count.
class CONHeroArcher final : public CONHero {
public:
    static constexpr float kSlowTime = 3;
    static constexpr float kSlowRate = -0.75f;
    CONHeroArcher()
        : CONHero({.patrol = true,
                   .skillAim = eSkillAim::NearestEnemy,
                   .aimAtTargetCentre = true,
                   .extraNeedsTarget = true,
                   .normal = bowVolley(),
                   .extra = bowSkillVolley()}) {}
    std::shared_ptr<SlowHitData> _addAtkData;
    wg::Weak<CONSkillNewbury> _nbCOnSkill;

protected:
    void awake() override;
    void onEnable() override;
    HitDataRef extraRecord() override;
    int extraVolleyCount() override;
};

class CONHeroNewbury final : public CONHero {
public:
    CONHeroNewbury()
        : CONHero({.skillAim = eSkillAim::OpposingHero,
                   .extraNeedsTarget = true,
                   .normal = bowVolley(),
                   .extra = bowSkillVolley()}) {}
    wg::Weak<CONSkillNewbury> _nbCOnSkill;

protected:
    void onEnable() override;
    int extraVolleyCount() override;
};

// Thorns from the ground under a few random enemies, with no projectile.
class CONHeroChacara final : public CONHero {
public:
    CONHeroChacara()
        : CONHero({.skillAim = eSkillAim::OpposingHero,
                   .normal = {.how = eHeroShot::Single, .kind = ePrefabs::ChacaraArrow}}) {}
    bool bAbleToAddAttack() override;
    void attackAddRange() override;
    std::shared_ptr<AirBorneData> _addAtkData;
    wg::Weak<CONSkillChacara> _ccConSKill;
    std::vector<wg::Weak<CONEntity>> _atkAddTargetList;
    wg::Weak<CONEntity> _tempEn;

protected:
    void awake() override;
    void onEnable() override;
};

// An arrow, and a stunning grenade from the second anchor.
class CONHeroFogeye final : public CONHero {
public:
    CONHeroFogeye()
        : CONHero({.skillAim = eSkillAim::AttackTarget,
                   .aimAtTargetCentre = true,
                   .extraNeedsTarget = true,
                   .normal = {.how = eHeroShot::Single,
                              .kind = ePrefabs::FogeyeArrow,
                              .sendsCopy = true,
                              .sound = "effect_hero_attackBow"},
                   .extra = {.how = eHeroShot::Grenade, .kind = ePrefabs::FogeyeGrenade, .fromAddAnchor = true}}) {}
    std::shared_ptr<StunHitData> _addAtkData;
    wg::Weak<CONSkillFogeye> _feCOnSkill;

protected:
    void awake() override;
    void onEnable() override;
    HitDataRef extraRecord() override;
};

// Ice balls that burst at each touch; the extra one also slows.
class CONHeroFrostMage final : public CONHero {
public:
    static constexpr float kSlowTime = 3;
    static constexpr float kSlowRate = -0.3f;
    CONHeroFrostMage()
        : CONHero({.patrol = true,
                   .skillAim = eSkillAim::NearestEnemy,
                   .aimAtTargetCentre = true,
                   .extraNeedsTarget = true,
                   .normal = {.how = eHeroShot::Single,
                              .kind = ePrefabs::FrostMage_Iceball,
                              .sendsCopy = true,
                              .effect = ePrefabs::Fx_IceBlast,
                              .sound = "effect_hero_attackMelee1"},
                   .extra = {.how = eHeroShot::Single,
                             .kind = ePrefabs::FrostMage_Iceball,
                             .effect = ePrefabs::Fx_IceBlast}}) {}
    std::shared_ptr<SlowHitData> _addAtkData;
    wg::Weak<CONSkillFrostMage> _nbCOnSkill;

protected:
    void awake() override;
    void onEnable() override;
    HitDataRef extraRecord() override;
};

// The two rifles: a small area box where the shot strikes. The Hunter patrols and bursts a box where his last shot
// struck; the Rangus throws a grenade.
class CONHeroHunter final : public CONHero {
public:
    static constexpr std::int32_t kBurstHits = 3;
    CONHeroHunter()
        : CONHero({.patrol = true,
                   .skillAim = eSkillAim::NearestEnemy,
                   .extraNeedsTarget = true,
                   .normal = {.how = eHeroShot::Rifle, .sound = "effect_hero_attackRifle"}}) {}
    void attackAddRange() override;
    std::shared_ptr<BaseHitData> _addAtkData;
    wg::Weak<CONSkillRangus> _rConSkill;

protected:
    void awake() override;
    void onEnable() override;
};

class CONHeroRangus final : public CONHero {
public:
    CONHeroRangus()
        : CONHero({.skillAim = eSkillAim::NearestEnemy,
                   .extraNeedsTarget = true,
                   .normal = {.how = eHeroShot::Rifle, .effect = ePrefabs::Fx_Boom, .sound = "effect_hero_attackRifle"},
                   .extra = {.how = eHeroShot::Grenade, .kind = ePrefabs::RangusGrenade, .fromAddAnchor = true}}) {}
    wg::Weak<CONSkillRangus> _rConSkill;

protected:
    void onEnable() override;
};

// The two throwers of the one skill: a bouncing stone or a fire bolt, and a grenade.
class CONHeroJamega final : public CONHero {
public:
    CONHeroJamega()
        : CONHero({.skillAim = eSkillAim::NearestEnemy,
                   .extraNeedsTarget = true,
                   .normal = {.how = eHeroShot::Single,
                              .kind = ePrefabs::JamegaArrow,
                              .sound = "effect_minion_attackThrow"},
                   .extra = {.how = eHeroShot::Grenade, .kind = ePrefabs::JamegaGrenade}}) {}
    wg::Weak<CONSkillJamega> _jConSkill;

protected:
    void onEnable() override;
};

// The fire bolt flies straight, and, as a hero's attack, strikes whatever enemy it meets.
class CONHeroMage final : public CONHero {
public:
    CONHeroMage()
        : CONHero({.skillAim = eSkillAim::NearestEnemy,
                   .extraNeedsTarget = true,
                   .normal = {.how = eHeroShot::Single,
                              .kind = ePrefabs::ChacaraArrow,
                              .sound = "effect_minion_attackThrow",
                              .anyEnemy = true},
                   .extra = {.how = eHeroShot::Grenade, .kind = ePrefabs::JamegaGrenade}}) {}
    wg::Weak<CONSkillJamega> _jConSkill;

protected:
    void onEnable() override;
};
