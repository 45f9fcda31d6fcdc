#pragma once
// The fighting unit: every castle, tower, troop, monster, champion and hero is one. It keeps HP, level and a stat
// model, a skeleton, a crowd-control runner, a current target and a state machine over `eCharacterStatus`. A
// state changes only through `setStatus`, which refuses a fixed set of changes; `NextState` starts the routine
// named after the state ("IdleState") and its animation. A subclass replaces a state by overriding its routine.
// Each routine ends itself once the state is no longer its own and starts the next one as it ends.
#include "foundation/BattleEnums.h"
#include "gamedata/stats/MyCharacterData.h"
#include "gamedata/tables/TableRow.h"
#include "gamedata/tables/UnitRecords.h"
#include "units/core/CONEntity.h"

#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h" // the castle decoration's sprite is a template reference
#include "engine/scene/Describe.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace wg {
class SkeletonComponent;
} // namespace wg

class CONHpGauge;
class CONSkillCC;

class CONCharacter : public CONEntity {
public:
    static constexpr float kStunEffectLift = 0.5f;       // above the HP bar
    static constexpr float kUnitAttackVolume = 0.4f;     // troops and monsters
    static constexpr float kLoudAttackVolume = 1.0f;     // heroes and rifle monsters
    static constexpr float kNoDeathAnimationTime = 1.5f; // how long a body without a "Death" animation lies

    void describe(wg::Describe& d) override;

    // ---- the state machine ----
    // Whether the table of refused changes lets a unit in `from` go to `to`.
    static bool statusChangeAllowed(eCharacterStatus from, eCharacterStatus to);
    // Changes the state unless the table refuses it; the running routine notices the change.
    void setStatus(eCharacterStatus status);
    eCharacterStatus getStatus() const { return _myStatus; }
    using CONEntity::character;
    CONCharacter* character() override { return this; }
    // Starts the current state's animation and routine.
    void NextState();
    // "IdleState" and so on: the routine's name of a state.
    static std::string stateRoutineName(eCharacterStatus status);

    // ---- look ----
    virtual void changeAnimation(eCharacterStatus status);
    void changeSkin(const std::string& skin);
    void changeColor(eHitColor color);
    // The length of the named animation; 0 without a skeleton or such an animation.
    float getAniTime(const std::string& name) const;
    // Shows the equipped castle skin's sprite on the castle decoration.
    void changeAnimationWithBase(const std::string& unused = {});
    // Plays an attack sound, unless effects are off or the clip is missing.
    static void playAttackSound(const std::string& clip, float volume);

    // ---- set-up ----
    void initChar(std::int32_t level, std::int32_t enhanceLevel);
    void initTower(std::int32_t level, std::int32_t enhanceLevel, std::int32_t reinforce1Level,
                   std::int32_t reinforce2Level);
    // Marks a boss or champion, whose HP the boss bar shows.
    void initMonTypeDt(eMonType type);
    float getHpRate() const;
    // The full HP that its health gauge measures against; a champion's comes from its row.
    virtual float gaugeMaxHp() const { return _myCharDt.getHP(); }
    float getSummonCool() const;
    float getSummonWpCost() const;
    void addHpGauge();
    void removeHpGauge();
    void clearTarget();
    CONCharacter* targetChar() const { return _myTargetChar.get(); }
    CONEntity* target() const { return _myTarget.get(); }
    void setTarget(CONEntity* target);

    // ---- hits, damage, healing, death ----
    // Takes a hit; true when it killed the unit.
    virtual bool beHit(CONEntity* attacker, const HitDataRef& data);
    // Takes a heal; always false.
    virtual bool beHeal(CONEntity* healer, const HitDataRef& data);
    // Adds fraction x maximum HP, with no cap.
    virtual void heal(float fraction);
    // Armour and magic resist soften the two parts; true when the unit died of it.
    bool getDamage(const sAttackPower& power);
    bool getHeal(const sHealPower& power);
    void death();
    // When a dead unit's body is gone, just before it is parked; heroes report their fall here.
    virtual void deathTimeOver() {}
    // The death of a unit whose HP ran out while a state held it.
    void checkDeath();
    void sendDeathMsg();

    // ---- attacks ----
    virtual void MeleeAttack(bool on);
    virtual void RangeAttack() {}
    virtual void attackAddMelee(bool /*on*/) {}
    virtual void attackAddRange() {}
    virtual void afterAttack();
    // The skeleton's animation events.
    virtual void Event(const std::string& name);

    // ---- target search and movement ----
    void startSearchCR();
    void findSingleTargetFn();
    void searchLRTarget();
    void startNearTargetSearch();
    void setMoveSpeed();
    void setMoveSpeedByDir();
    void moveDirection();
    void changeDirectionInAttack();
    void checkCurMoveDir();
    void checkBaseDistance();

    // ---- CONEntity ----
    void firstUpdate() override;
    void cleanUpOnDisable() override;
    void OnCustomCollision(UCCollider2D& other) override;
    sAttackPower getAttackPower() override;
    HitDataRef getHitData() override;
    void slowExceptMe(bool on) override;

    float _myCurHP = 0;
    wg::Vec3 _targetPos;
    wg::Weak<CONHpGauge> _myHpControll;
    wg::Weak<CONSkillCC> _myCC;
    std::int32_t _myLv = 1;
    std::int32_t _myEnhanceLv = 0;
    MyCharacterData _myCharDt;
    RowRef<CharacterGrowthDt> _charConfigDt;
    wg::Weak<wg::SkeletonComponent> _myAnimation;
    wg::Ref<wg::SpriteRenderer> _baseSpriteRenderer;
    eCharacterStatus _myStatus = eCharacterStatus::None;
    float _deathAwayRate = 0;
    bool _bSetAnimEvent = false;
    eMonType _monType = eMonType::Normal;
    wg::Weak<CONEntity> _myTarget;
    wg::Weak<CONCharacter> _myTargetChar;
    bool _bDuringSearching = false;
    float _detectRange = 0;
    float _attackRange = 0;
    bool _bSkillShot = false;
    wg::Weak<CONEntity> _tempEff; // the stun effect
    std::int32_t _atkCount = 0;
    eMoveDir _moveDir = eMoveDir::Center;
    std::string _attackType;
    std::string _unitType;

protected:
    void awake() override;
    void onEnable() override;
    void update() override;

    // The state routines, started only by `NextState`. Each runs its entry once, then every frame checks
    // whether the state is still its own: if not, it runs its leaving actions, calls `NextState` and ends.
    virtual wg::Routine NoneState();
    virtual wg::Routine IdleState();
    virtual wg::Routine MoveState();
    virtual wg::Routine DelayState();
    virtual wg::Routine DelayAfterState();
    virtual wg::Routine WaitState();
    virtual wg::Routine AttackState();
    virtual wg::Routine AttackAddState();
    virtual wg::Routine DamageState();
    virtual wg::Routine DeathAwayState();
    virtual wg::Routine DeathState();
    virtual wg::Routine DamageOutState();
    virtual wg::Routine CatchState();
    virtual wg::Routine CatchOutState();
    virtual wg::Routine StunState();
    virtual wg::Routine StunOutState();
    virtual wg::Routine SkillReadyState();
    virtual wg::Routine SkillState();
    virtual wg::Routine InvincibleState();
    virtual wg::Routine SummonState();
    virtual wg::Routine CureState();
    virtual wg::Routine SkillOutState();

    // Helpers for routines of subclasses.
    bool stillIn(eCharacterStatus status) const { return _myStatus == status; }
    // The shape of a state that only waits for its state to change.
    wg::Routine holdState(eCharacterStatus status);
    // The shape of a state that waits one frame, then sets `next` and moves on.
    wg::Routine oneFrameThen(eCharacterStatus next);
    // The castle the monsters walk to (the player's), if there is one.
    static CONEntity* playerCastle();
    // The walk of the units that patrol in front of the player's castle (the footman, some heroes): to and fro
    // in the direction last set, turning at the ends of the beat, until a target is near.
    wg::Routine patrolMove();
    // A melee swing that sounds: the box on or off, what it may touch, and the sound when the call switches the
    // box on, once a blow.
    void soundedMelee(bool on, eTargetLevel touches, const std::string& sound, float volume);

private:
    wg::Routine stateRoutine(eCharacterStatus status);
    wg::Routine searchRoutine();
    static wg::Routine watchTarget(wg::Weak<CONCharacter> self);
    void bindSkeletonEvents();
    bool isTargetDead(const CONCharacter& target) const;

    wg::RoutineScheduler::Id _watchId = 0; // the watch of the target, while one runs
};
