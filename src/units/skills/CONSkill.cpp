/*
 * Carries a hero's cast from animation events to effect and cool-down. Waking links the skill and
 * its hero to each other; the hero's events then arrive in EventToSkill, which moves the hero's
 * status on and, at the shot event, goes through onShot and activeSkill to the effect routine.
 * skillDone starts the cool-down that update counts off. The power and box helpers serve the
 * effect routines and read the hero at the moment of the call.
 */
#include "units/skills/CONSkill.h"

#include "battle/ui/UIHeroBtnBattle.h"
#include "battle/ui/UIRootGame.h"
#include "foundation/GameSceneClass.h"
#include "units/core/MGPool.h"
#include "units/heroes/CONHero.h"
#include "units/projectiles/CONWAatk.h"

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <fmt/format.h>

using S = eCharacterStatus;

void sExtraAttackRates::describe(wg::Describe& d) {
    d.field("_addAtkDmgRate", _addAtkDmgRate);
    d.field("_addAtckAddRate", _addAtckAddRate);
    d.field("_addAtkExploRange", _addAtkExploRange);
}

CONSkill::CONSkill(SkillStyle style) : _style(std::move(style)) {}

// The table's three numbers are not template fields: the hero writes them at its start.
void CONSkill::describe(wg::Describe& d) {
    d.field("_attackRatePerSkillLv", _attackRatePerSkillLv);
    d.field("_skillDetectRange", _skillDetectRange);
    d.field("_hitMaxCount", _hitMaxCount);
    d.field("_atkTwoCount", _atkTwoCount);
}

void CONSkill::awake() {
    CONHero* owner = object().getComponentInParent<CONHero>();
    WG_CHECK(owner, "the skill on " + object().path() + " has no hero on its object or above it");
    _myCONHero = owner;
    // The hero has one slot for its skill, so a second skill below the same hero would replace the
    // first here.
    owner->_myCONSkill = this;
    _sb.clear();
}

// A hero always enters a match with its skill ready, whatever it had left when it last went off the field.
void CONSkill::onEnable() {
    _curSkillCoolDown = 0;
    // The hero gets a copy, so a range changed later reaches it at the next enabling.
    if (CONHero* owner = hero()) owner->_mySkillDetectRange = _skillDetectRange;
}

void CONSkill::update() {
    // The last step may end slightly below zero, which is why ready() tests for <= 0.
    if (_curSkillCoolDown > 0) _curSkillCoolDown -= wg::Time::delta();
}

std::string CONSkill::routineName(int idx) { return fmt::format("skill0{}", idx); }

void CONSkill::activeSkill(int idx, bool) {
    _sb = routineName(idx);
    startRoutine(routineOf(_sb), _sb);
}

// An index outside 0 to 2 ends up at the warning and still gets a valid routine, one that just
// waits a frame.
wg::Routine CONSkill::routineOf(const std::string& name) {
    if (name == "skill00") return skill00();
    if (name == "skill01") return skill01();
    if (name == "skill02") return skill02();
    wg::log().warn("{}: no skill routine {}", object().path(), name);
    return oneFrame();
}

wg::Routine CONSkill::oneFrame() { co_await wg::nextFrame(); }

// This is no coroutine itself, so the log line is written when the routine is asked for, not when
// it runs.
wg::Routine CONSkill::skill00() {
    wg::log().info("{}: the skill {} has no effect of its own", object().path(), typeName());
    return oneFrame();
}
wg::Routine CONSkill::skill01() { return oneFrame(); }
wg::Routine CONSkill::skill02() { return oneFrame(); }

// An event counts only in its own status: a Skill_Shoot that arrives in SkillReady or SkillOut
// does nothing. The status is read once, before either change.
void CONSkill::EventToSkill(const std::string& name) {
    CONHero* owner = hero();
    if (!owner) return;
    S status = owner->getStatus();
    if (status == S::SkillReady && name == "AniEnd_SkillReady") owner->setStatus(S::Skill);
    if (status == S::Skill && name == "AniEnd_Skill") owner->setStatus(S::SkillOut);
    if (status == S::Skill && name == "Skill_Shoot") onShot();
}

// One cast fires its effect once, however many shot events its animation holds.
void CONSkill::onShot() {
    CONHero* owner = hero();
    // The owner is not tested here because EventToSkill has already returned without one; another
    // caller must make sure of it too.
    if (owner->_bSkillShot) return;
    if (!_style.shotSound.empty()) CONCharacter::playAttackSound(_style.shotSound, 1);
    activeSkill(0, true);
    owner->_bSkillShot = true;
}

// The cool-down starts for both sides, before the early returns. Only a Team1 hero goes on to the
// buttons, where the first slot of its kind is told and the search ends.
void CONSkill::skillDone() {
    CONHero* owner = hero();
    _curSkillCoolDown = owner ? owner->getSkillCoolTime() : _skillCoolTime;
    if (!owner || owner->_myTeam != eTeam::Team1) return;
    UIRootGame* screen = GameSceneClass::_gGameUiRoot.get();
    if (!screen) return;
    for (const UIHeroSlotButton& slot : screen->_myHeroButtons)
        if (slot._myKind == owner->_myKind) {
            if (UIHeroBtnBattle* button = slot._myButtonBattle.get()) button->skillDone();
            return;
        }
}

sAttackPower CONSkill::skillPowerOf(sAttackPower attack, float perLevelRate, float skillDamage) {
    // A per-level rate of 20 and a skill damage of 150 give 0.2 + 1.5 = 1.7, so a power of 100
    // becomes 170. No level is multiplied in here.
    float factor = perLevelRate * kPercent + skillDamage * kPercent;
    return {attack._pPower * factor, attack._mPower * factor};
}

sAttackPower CONSkill::skillPower(float perLevelRate) const {
    CONHero* owner = hero();
    if (!owner) return sAttackPower::zero;
    return skillPowerOf(owner->getAttackPower(), perLevelRate, owner->getSkillDamage());
}

CONEntity* CONSkill::shootBox(const HitDataRef& hit, wg::Vec3 at, ePrefabs effect, wg::Vec2 offset, wg::Vec2 size,
                              float life) {
    MGPool* pool = GameSceneClass::_gMGPool.get();
    CONHero* owner = hero();
    // Without a pool or a hero no box is made, so callers must be ready for null.
    if (!pool || !owner) return nullptr;
    auto* box = dynamic_cast<CONWAatk*>(&pool->createObj(ePrefabs::WideAreaAtk, at));
    WG_CHECK(box, "the template of WideAreaAtk carries no CONWAatk");
    // The default life takes the overload without a life, which applies CONWAatk::kWideLife. Both
    // constants are 0.4; changing kBoxLife alone would not change how long a default box lives.
    if (life == kBoxLife)
        box->shootWide(at, owner->_myTeam, hit, effect, offset, size);
    else
        box->shootWide(at, owner->_myTeam, hit, effect, offset, size, life);
    return box;
}
