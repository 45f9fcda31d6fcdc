#pragma once
// A hero's skill: the component that every hero template carries once, on the hero's object or below it. It
// holds the skill's numbers (cool time, WP cost and damage rate from the skill table, ranges and hit limit from
// the template), counts the cool-down down, turns the hero's skill animation events into the steps of a cast,
// starts the effect routine named "skill0" + index at the shot event, and reports the end of a cast to the
// hero's battle button. A skill class states its hit type, its shot sound and its effect routine `skill00`.
#include "foundation/BattleEnums.h"
#include "foundation/Prefabs.h"
#include "gamedata/stats/sAttackPower.h"
#include "units/core/BaseHitData.h"

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

class CONEntity;
class CONHero;

// What a skill class states about itself.
struct SkillStyle {
    eHitType type = eHitType::None; // reported while the hero casts; only Catch changes anything elsewhere
    std::string shotSound;          // played at the shot event; empty: none
};

// The numbers a hero's extra attack reads from its skill (percent rates; the box side in world units).
struct sExtraAttackRates {
    float _addAtkDmgRate = 0;    // added once
    float _addAtckAddRate = 0;   // added per level of the hero's second skill
    float _addAtkExploRange = 0; // the side of the extra attack's box
    void describe(wg::Describe& d);
};

class CONSkill : public wg::Component {
public:
    static constexpr float kPercent = 0.01f;
    static constexpr float kBoxLife = 0.4f; // the life of a plain area box

    explicit CONSkill(SkillStyle style = {});
    void describe(wg::Describe& d) override;

    // The type that the skill reports while its hero is in Skill.
    virtual eHitType getSkillType() const { return _style.type; }
    // Starts the routine named "skill0" + idx on this component; `bOnOff` is not used.
    virtual void activeSkill(int idx, bool bOnOff);
    // Every animation event of the hero: the ends of the two skill animations, then the shot event.
    virtual void EventToSkill(const std::string& name);
    // Starts the cool-down and frees the hero's battle button.
    virtual void skillDone();
    // Not the gate of a cast (that is the hero's); always false.
    virtual bool ableToUseSkill() const { return false; }

    // The hero's attack power x (per-level rate + skill damage) / 100, read now.
    sAttackPower skillPower() const { return skillPower(_attackRatePerSkillLv); }
    sAttackPower skillPower(float perLevelRate) const;
    static sAttackPower skillPowerOf(sAttackPower attack, float perLevelRate, float skillDamage);
    // "skill00", "skill01", ...: the routine that an index starts.
    static std::string routineName(int idx);
    bool ready() const { return _curSkillCoolDown <= 0; }
    CONHero* hero() const { return _myCONHero.get(); }

    wg::Weak<CONHero> _myCONHero;
    std::string _sb;                 // reused to name routines
    float _attackRate = 0;           // percent, from the skill row's Damage
    float _attackRatePerSkillLv = 0; // percent, added unscaled
    float _skillDetectRange = 0;
    std::int32_t _hitMaxCount = 1;
    float _skillCoolTime = 0; // seconds, from the skill row
    float _skillCost = 0;     // WP, from the skill row
    float _curSkillCoolDown = 0;
    std::int32_t _atkTwoCount = 0; // normal attacks before each extra attack
    sExtraAttackRates _extra;      // described by the classes whose hero reads them

protected:
    void awake() override;
    void onEnable() override;
    void update() override;

    // The shot event of a cast: sound, effect routine, and the hero's flag that lets it fire once per cast.
    virtual void onShot();
    // The effect routine of the skill; the base only logs. The other two end after a frame.
    virtual wg::Routine skill00();
    virtual wg::Routine skill01();
    virtual wg::Routine skill02();

    // An attack box from the pool at `at`, dealing `hit` to the other side for `life` seconds (-1: until parked).
    CONEntity* shootBox(const HitDataRef& hit, wg::Vec3 at, ePrefabs effect, wg::Vec2 offset, wg::Vec2 size,
                        float life = kBoxLife);

private:
    wg::Routine routineOf(const std::string& name);
    static wg::Routine oneFrame();
    SkillStyle _style;
};
