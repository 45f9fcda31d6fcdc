#pragma once
// The enemy champion of champion mode: a character of the monsters' side whose HP and attack come from the
// selected champion row, whose HP the boss bar shows and whose fall wins the match. After each attack it counts
// towards its four skills and, when one is due, chooses it on its skill component; the enemy's player then
// releases it against the champions' WP. Every blow it deals touches castles only. The five kinds share
// `CONChampKind` and state how they strike.
#include "units/core/CONCharacter.h"

#include <cstdint>
#include <vector>

class CONChampSkill;
enum class eChampSkillType : std::int32_t;

class CONChamp : public CONCharacter {
public:
    static constexpr std::int32_t kDefenseCount = 3; // attacks between two chances of invincibility or cure
    static constexpr int kChanceDraw = 100;          // a chance in per cent is drawn from 0 to 99

    // `_selectedSkillType` may be chosen once a skill is due; see `afterAttack`.
    void afterAttack() override;
    bool beHit(CONEntity* attacker, const HitDataRef& data) override;
    // Adds percent x the champion's maximum HP, up to it.
    void heal(float percent) override;
    void Event(const std::string& name) override;
    sAttackPower getAttackPower() override;
    HitDataRef getHitData() override;
    void firstUpdate() override;
    void cleanUpOnDisable() override;
    float gaugeMaxHp() const override;

    // Looks for a target of its skill; the champion itself only forgets the last one.
    virtual void findSkillTarget();
    // Into SkillReady; the skill component moves it on.
    void doSkill();
    // Whether the chosen skill may be released now; true also takes the choice.
    bool ableToUseSkill();
    eHitType getDoingSkillType() const;
    CONCharacter* getSkillTargetChar() const;
    float getSkillCoolTime() const;
    float getSkillWp() const;
    float getSkillDamage() const;
    CONChampSkill* skill() const { return _myChampSkill.get(); }

    wg::Weak<CONChampSkill> _myChampSkill;
    float _mySkillDetectRange = 0;
    wg::Vec3 _skillTargetPos;
    wg::Weak<CONEntity> _mySkillTarget;
    std::int32_t _powerAtkCnt = 0;
    std::int32_t _summonAtkCnt = 0;
    std::int32_t _invinAtkCnt = 0;
    std::int32_t _cureAtkCnt = 0;
    std::int32_t LIMIT_DEFENSE_CNT = kDefenseCount;
    bool _bSendDefeat = false;

protected:
    void onEnable() override;
    void update() override;

private:
    void countPowerAttack();
    void countSummon();
    // The invincibility and the cure: a chance every third attack while the HP is at or below a threshold.
    void countLowHpSkill(const std::vector<std::int32_t>& row, std::int32_t& counter, std::int32_t& usesLeft,
                         eChampSkillType skill, std::int32_t hpPercent);
    void choose(eChampSkillType skill);
    void reportDefeat();
    // The champion's attack from the row, with the item bonus.
    sAttackPower rowPower() const;
};

// How a champion kind strikes with its normal attack.
enum class eChampAttack { Melee, AreaShot };

// The five champion kinds: the normal attack, and a skill target searched nearest within the skill range.
class CONChampKind : public CONChamp {
public:
    static constexpr const char* kMeleeSound = "effect_wood1";
    static constexpr const char* kShotSound = "effect_hero_attackRifle";

    explicit CONChampKind(eChampAttack attack) : _attack(attack) {}

    void MeleeAttack(bool on) override;
    void RangeAttack() override;
    void findSkillTarget() override;
    eChampAttack attack() const { return _attack; }

    wg::Vec3 _shootPos; // the aim of the last area shot

protected:
    void awake() override;

private:
    eChampAttack _attack;
};
