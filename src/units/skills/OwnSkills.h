#pragma once
// The skills whose effect is not one area box at a named place: the Chacara's vines that catch every opposing hero
// in range, the Drock's slash ahead of him, the Fogeye's stunning shot and the Tuteo's grip, which hits at every
// shot event of its animation.
#include "units/skills/CONSkill.h"

#include <memory>
#include <vector>

class CONSkillChacara final : public CONSkill {
public:
    CONSkillChacara() : CONSkill({.type = eHitType::Normal}) {}
    void describe(wg::Describe& d) override;

    std::shared_ptr<CatchData> _hitData;
    float _catchTime = 0;
    std::vector<wg::Weak<CONEntity>> _targetHeroList;
    std::int32_t _addAtkHitCount = 1; // the extra attack's most targets

protected:
    void awake() override;
    wg::Routine skill00() override;
};

class CONSkillDrock final : public CONSkill {
public:
    static constexpr float kSlashSide = 6;
    CONSkillDrock() : CONSkill({.type = eHitType::Normal, .shotSound = "effect_hero_skillMelee"}) {}
    void describe(wg::Describe& d) override;
    void activeSkill(int idx, bool bOnOff) override;
    void EventToSkill(const std::string& name) override;

    // The skill range ahead of the hero's centre, to the right only when he faces exactly right.
    wg::Vec3 getExplosionPos() const;

    std::shared_ptr<BaseHitData> _bhData;
    bool _bEffFirstDone = false;
    // The hero's healing extra attack.
    float _healRange = 0;
    float _healRate = 0;
    float _healRatePerLv = 0;

protected:
    void awake() override;
    wg::Routine skill00() override;
};

class CONSkillFogeye final : public CONSkill {
public:
    CONSkillFogeye() : CONSkill({.type = eHitType::KnockBack}) {}
    void describe(wg::Describe& d) override;

    std::shared_ptr<StunHitData> _shData;
    float _stunTime = 0;
    float _addAtkStunTime = 0;
    std::int32_t _addAtkHitCount = 1;

protected:
    void awake() override;
    wg::Routine skill00() override;
};

class CONSkillTuteo final : public CONSkill {
public:
    static constexpr float kGripShare = 0.1f; // of the skill power, at each shot event
    CONSkillTuteo() : CONSkill({.type = eHitType::Catch, .shotSound = "effect_hero_attackMelee1"}) {}
    void describe(wg::Describe& d) override;

    std::shared_ptr<CatchData> _catData;
    std::shared_ptr<BaseHitData> _atkData;
    float _catchTime = 0;

protected:
    void awake() override;
    void onShot() override;
    wg::Routine skill00() override;
};
