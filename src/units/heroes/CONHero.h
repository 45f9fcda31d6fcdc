#pragma once
// What every hero shares: the binding to its skill component, the skill's cool time, WP cost and damage with
// the item bonuses, the test whether the skill may be used now, the start of a cast, the extra attack that
// follows every so many normal attacks with the one power formula of all extra attacks, and the pieces that
// several hero classes use: the patrol in front of the castle, the held box of a melee extra attack, and the
// skill's target rules. A hero class states its style and adds its own attacks.
#include "units/core/CONCharacter.h"

#include "engine/core/Check.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

class CONProjectile;
class CONSkill;
struct sExtraAttackRates;

// Whom a hero's skill aims at.
enum class eSkillAim {
    None,              // no target: the skill cannot be used
    NearestEnemy,      // the nearest enemy within the skill range
    OpposingHero,      // an opposing hero, else the opposing castle, within the skill range
    OpposingHeroLowHp, // the same by the heroes' manager's second search
    Self,              // the hero itself
    AttackTarget,      // the hero's current attack target
};

// How a hero's normal attack or extra attack is delivered.
enum class eHeroShot {
    None,    // no shot: a melee box, or nothing
    Volley,  // arrows from the attack anchor, the i-th aimed i units right of the aim point
    Single,  // one projectile at the aim point
    Grenade, // one projectile thrown with a box of the skill's extra side around its burst
    Rifle,   // a plain area box at the target's centre, or the aim point without a target
    HeldBox, // a box that stands from the extra attack's start to its end
};

// What a hero shoots: how, which kind from which anchor, with which effect, and whether a normal shot sends a
// copy of the hero's record (one hit, the attack power of the moment) or the record itself.
struct HeroShot {
    eHeroShot how = eHeroShot::None;
    ePrefabs kind = ePrefabs::None;
    bool fromAddAnchor = false;
    bool sendsCopy = false;
    ePrefabs effect = ePrefabs::None;
    std::string sound;     // empty: none
    float ahead = 0.5f;    // a held box's distance ahead of the centre, in box sides
    bool anyEnemy = false; // a shot that would touch only castles touches any enemy
};

// What a hero class states about the shared parts.
struct HeroStyle {
    bool patrol = false;          // walks by the patrol in front of the castle, not only forward
    std::string meleeSound;       // played at every switch of the melee box, on and off; empty: none
    bool groundOnlyMelee = false; // normal blows touch only units whose unit type is "Ground"
    eSkillAim skillAim = eSkillAim::None;
    bool aimAtTargetCentre = false; // the skill aims at the target's centre (`_skillTargetPos`)
    bool extraNeedsTarget = false;  // the extra attack waits for an attack target
    HeroShot normal;                // a ranged normal attack; melee heroes leave it at None
    HeroShot extra;                 // the extra attack's delivery; None: the class delivers it itself
};

class CONHero : public CONCharacter {
public:
    static constexpr std::int32_t kHeldBoxHits = 100;   // the hit limit of a held box
    static constexpr std::size_t kExtraAttackSkill = 1; // the skill level that raises extra attacks

    explicit CONHero(HeroStyle style = {});

    // The skill row named after the hero's kind: cool time, cost and damage rate into the skill component.
    void SetSkillData();
    // 0: gets the skill ready (the hero manager has paid); other indices go to the skill component.
    void activeSkill(int idx);
    // The skill's numbers with the item bonuses of the hero's stats; cost and cool time never below 0.
    float getSkillCoolTime() const;
    float getSkillWp() const;
    float getSkillDamage() const;
    // Whether a cast may start now; refreshes the skill target and its aim point on the way.
    bool ableToUseSkill();
    // The skill's type while casting it, None otherwise.
    eHitType getDoingSkillType();
    CONCharacter* getSkillTargetChar() const;

    virtual void findSkillTarget();
    virtual bool bAbleToAddAttack();

    // The rig and skin that a hero kind's figure wears: the Paladin his own rig, every other hero the heroes' rig
    // in the skin named after it.
    static std::pair<std::string, std::string> figureOf(ePrefabs kind);

    // The extra attack's power factor: per-level rate x level / 100 + rate / 100.
    static float extraAttackFactor(float perLevelRate, float rate, std::int32_t level);
    // The level of the player's second skill of this hero's kind; 0 without a record.
    std::int32_t extraAttackLevel() const;
    // The hero's attack power, both parts times the extra attack's factor.
    sAttackPower extraAttackPower(const sExtraAttackRates& rates);
    // The heal variant: the fraction of the healed unit's maximum HP.
    float extraHealFraction(float perLevelRate, float rate) const;

    void Event(const std::string& name) override;
    void afterAttack() override;
    void MeleeAttack(bool on) override;
    void RangeAttack() override;
    void attackAddMelee(bool on) override;
    void attackAddRange() override;
    void cleanUpOnDisable() override;
    void deathTimeOver() override;

    wg::Weak<CONSkill> _myCONSkill;
    float _mySkillDetectRange = 0;
    wg::Vec3 _skillTargetPos;
    wg::Weak<CONEntity> _mySkillTarget;
    wg::Weak<CONEntity> _shootEn; // the held box of a melee extra attack, between its start and end

protected:
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    wg::Routine MoveState() override;

    // The extra hit's record: the hero's own record with the extra attack's power.
    void fillExtraHit(BaseHitData& record, const sExtraAttackRates& rates);
    // The held box of a melee extra attack: on, a box of side `width` placed `ahead` sides in front of the
    // centre that stays until it is switched off; off, back to the pool.
    void holdBox(bool on, const HitDataRef& record, float width, float ahead);
    void releaseHeldBox();
    // The extra attack's record, filled for this attack: the hero's record with the extra power, then the values
    // that the class sets. The base fills a plain record with one hit.
    virtual HitDataRef extraRecord();
    // How many projectiles an extra volley shoots.
    virtual int extraVolleyCount() { return 1; }
    // A normal shot's record: a copy of the hero's own with one hit, or the hero's own, at the power of now.
    HitDataRef normalShotRecord();
    // Delivers `record` the way `shot` says, at the aim point `_targetPos`.
    void deliver(const HeroShot& shot, const HitDataRef& record, int count, float side);
    // A projectile of `kind` from an anchor of the hero, launched with its own `shoot`.
    CONProjectile* launch(ePrefabs kind, bool fromAddAnchor, wg::Vec3 aim, const HitDataRef& record, ePrefabs effect);
    // A plain area box (4 x 4 for 0.2 s) at `at`.
    void rifleBox(wg::Vec3 at, const HitDataRef& record, ePrefabs effect);
    // An area box of `kind` at `at` of side `side`, shot with `shootWide` for its usual life.
    void wideBox(ePrefabs kind, wg::Vec3 at, const HitDataRef& record, ePrefabs effect, float side);
    // The extra attack's rates on the skill component; zeros without one.
    const sExtraAttackRates& extraRates() const;
    // The skill component as the class that this hero class expects; a template that pairs them wrongly is a
    // content error.
    template <class T> T* skillAs(const char* className) {
        T* typed = dynamic_cast<T*>(_myCONSkill.get());
        WG_CHECK(typed, std::string("the hero carries no ") + className);
        return typed;
    }

    HeroStyle _style;
    std::shared_ptr<BaseHitData> _dupedHitData;  // sent with each normal shot that sends a copy
    std::shared_ptr<BaseHitData> _plainExtraHit; // the base's extra record
    wg::Vec3 _shootPos;                          // where the last rifle shot struck
};
