#pragma once
// The skill of an enemy champion: the component that every champion template carries once, on the champion's
// object or below it. It holds the numbers of the four skills (cool time, WP price, power rate, uses left), the
// skill the champion chose, the flags that others read while a skill lasts (invincibility, the summon
// booster), and turns the champion's skill animation events into its states. `CONSkillCommonChamp`, the one
// concrete kind, fires the chosen skill's routine at the shot event.
#include "foundation/BattleEnums.h"
#include "foundation/EnumNames.h"
#include "foundation/Prefabs.h"
#include "units/core/BaseHitData.h"

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <string>

class CONChamp;
class CONEntity;

enum class eChampSkillType : std::int32_t { None = -1, PowerAttack = 0, Invincible = 1, Summon = 2, Cure = 3 };
inline constexpr EnumEntry<eChampSkillType> kChampSkillTypeNames[] = {{eChampSkillType::None, "None"},
                                                                      {eChampSkillType::PowerAttack, "PowerAttack"},
                                                                      {eChampSkillType::Invincible, "Invincible"},
                                                                      {eChampSkillType::Summon, "Summon"},
                                                                      {eChampSkillType::Cure, "Cure"}};
constexpr EnumInfo<eChampSkillType> enumInfo(eChampSkillType) { return {"eChampSkillType", kChampSkillTypeNames}; }

class CONChampSkill : public wg::Component {
public:
    static constexpr float kPercent = 0.01f;
    static constexpr float kCoolTime = 5;         // seconds after every skill
    static constexpr float kCost = 5;             // WP the champions pay to release one
    static constexpr float kInvincibleTime = 5;   // seconds of game time
    static constexpr float kSummonTime = 3;       // seconds of game time
    static constexpr float kCurePercent = 0.2f;   // of the champion's maximum HP, for every champion of its side
    static constexpr float kRoutineVolume = 1.5f; // the routines' own sound, over the shot's
    static constexpr float kQuakeTime = 0.1f;
    static constexpr float kBehindOwner = 0.01f; // depth of an effect drawn just behind the champion
    static constexpr wg::Vec2 kOwnBoxSize{6, 6};

    void describe(wg::Describe& d) override;

    // The numbers of the selected champion row; called when the champion is registered for the match.
    void SetSkillData();
    void setSkillType(eChampSkillType type) { _selectedSkillType = type; }
    eChampSkillType getSelectedSkillType() const { return _selectedSkillType; }

    // Starts the routine of skill `idx`; the base has none to start.
    virtual void activeSkill(int idx, bool bOnOff);
    // Every animation event of the champion: the ends of the skill animations move it on.
    virtual void EventToSkill(const std::string& name);
    // The skill is over: nothing chosen, and the cool-down starts.
    virtual void skillDone();
    // The champion decides itself whether a skill may go; the component never does.
    virtual bool ableToUseSkill() const { return false; }
    virtual eHitType getSkillType() const { return eHitType::None; }
    CONChamp* champ() const { return _myCONChamp.get(); }

    wg::Weak<CONChamp> _myCONChamp;
    std::string _sb;
    std::int32_t _mySKillLv = 1;
    float _attackRate = 0;           // percent
    float _attackRatePerSkillLv = 0; // percent
    float _skillDetectRange = 0;
    std::int32_t _hitMaxCount = 1;
    float _skillCoolTime = kCoolTime;
    float _skillCost = kCost;
    float _curSkillCoolDown = 0;
    std::int32_t _atkTwoCount = 0;
    HitDataRef _bhData;
    eChampSkillType _selectedSkillType = eChampSkillType::PowerAttack;
    bool _bInvincibleOn = false;
    bool _bSummonOn = false;
    bool _bSkillOn = false;
    std::int32_t _invinLimitCnt = 0;
    std::int32_t _summonLimitCnt = 0;
    std::int32_t _cureLimitCnt = 0;
    wg::Weak<CONEntity> _tempEff;

protected:
    void awake() override;
    void onEnable() override;
    void update() override;

    // The four skill routines; `activeSkill` starts them by name.
    virtual wg::Routine skill00();
    virtual wg::Routine skill01();
    virtual wg::Routine skill02();
    virtual wg::Routine skill03();
    wg::Routine routineOf(const std::string& name);

    // The power attack's blow: `rate` per cent of the champion's physical power, in a box that hurts castles.
    void powerBlow(float ratePercent, wg::Vec3 at, wg::Vec2 size);
    // An effect at the champion's centre, drawn just behind it.
    static CONEntity* playBehind(ePrefabs kind, CONChamp& owner);

private:
    static wg::Routine oneFrame();
};

// The skill of every shipped champion: a power attack of its own, and each skill fired once per cast, with its
// sound, at the animation's shot event.
class CONSkillCommonChamp final : public CONChampSkill {
public:
    static constexpr wg::Vec2 kTargetBoxSize{10, 10};

    void activeSkill(int idx, bool bOnOff) override;
    void EventToSkill(const std::string& name) override;
    eHitType getSkillType() const override { return eHitType::Normal; }

protected:
    void awake() override;
    void onEnable() override;
    wg::Routine skill00() override;
};
