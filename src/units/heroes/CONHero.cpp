/*
 * Joins a hero to its skill component and drives both through one cast or attack. The skill is
 * bound at waking and gets its table numbers at start; ableToUseSkill then checks status, WP,
 * target and cool-down before a cast. Normal attacks count up until afterAttack turns one into an
 * extra attack, whose power comes from extraAttackFactor. The status decides how long a held box
 * may stand, so any new way out of the extra attack is covered by the check in update.
 */
#include "units/heroes/CONHero.h"

#include "battle/GamePlayData.h"
#include "battle/MGGame.h"
#include "battle/MGHero.h"
#include "battle/MGTeam.h"
#include "foundation/GameSceneClass.h"
#include "gamedata/player/UserData.h"
#include "gamedata/tables/DBLoader.h"
#include "units/core/MGPool.h"
#include "units/projectiles/CONWAatk.h"
#include "units/skills/CONSkill.h"

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace {

using S = eCharacterStatus;

MGGame* game() { return GameSceneClass::_gMGGame.get(); }
MGTeam* teams() { return game() ? game()->_gTeamManager.get() : nullptr; }
MGHero* heroes() { return game() ? game()->_gHeroManager.get() : nullptr; }

// A skill already readied or running blocks another, as do death and the states that interrupt a
// hero. A status not listed here lets a cast through, so a new one that should block has to be
// added.
bool blocksSkill(S s) {
    switch (s) {
    case S::Death:
    case S::SkillReady:
    case S::Skill:
    case S::Damage:
    case S::Stun:
    case S::Catch:
    case S::SkillOut:
        return true;
    default:
        return false;
    }
}

// A side without an entry counts as having 0 WP, which pays only for a skill that costs nothing.
float sideWp(eTeam team) {
    auto found = GamePlayData::_wpDic.find(team);
    return found == GamePlayData::_wpDic.end() ? 0 : found->second;
}

} // namespace

CONHero::CONHero(HeroStyle style) : _style(std::move(style)) {}

// The skill binds itself when it wakes; binding it here too lets the hero's own enable step, which may run first,
// find it already.
void CONHero::awake() {
    CONCharacter::awake();
    // Both records are made once here and refilled for later shots, so they must exist before the
    // first attack.
    _dupedHitData = makeHitData();
    _plainExtraHit = makeHitData();
    if (CONSkill* skill = object().getComponentInChildren<CONSkill>(true)) {
        _myCONSkill = skill;
        skill->_myCONHero = this;
    }
}

void CONHero::onEnable() {
    CONCharacter::onEnable();
    if (_style.patrol) _moveDir = eMoveDir::Right;
    setStatus(S::None);
    NextState();
}

void CONHero::start() {
    CONCharacter::start();
    SetSkillData();
}

// A held box never outlives its extra attack: a hit, a stun or death that ends the swing early parks it too.
void CONHero::update() {
    CONCharacter::update();
    if (_shootEn && _myStatus != S::AttackAdd) releaseHeldBox();
}

void CONHero::cleanUpOnDisable() {
    CONCharacter::cleanUpOnDisable();
    releaseHeldBox();
}

void CONHero::deathTimeOver() {
    if (MGHero* manager = heroes()) manager->heroDead(*this, _myTeam);
}

std::pair<std::string, std::string> CONHero::figureOf(ePrefabs kind) {
    if (kind == ePrefabs::Paladin) return {"paladin", ""};
    std::string skin(enumName(kind));
    // The cast parameter is unsigned char because tolower is undefined for negative values. A kind
    // named Warrior gives the pair "hero" and "warrior".
    std::transform(skin.begin(), skin.end(), skin.begin(), [](unsigned char c) { return std::tolower(c); });
    return {"hero", skin};
}

// ---- the skill's numbers ----

void CONHero::SetSkillData() {
    // Called from start, after awake has bound the skill. Both early returns leave the component's
    // numbers untouched.
    CONSkill* skill = _myCONSkill.get();
    if (!skill) {
        wg::log().warn("{}: a hero without a skill component", object().path());
        return;
    }
    RowRef<SkillDt> row = DBLoader::GetSkillData(enumName(kind()));
    if (!row) {
        wg::log().warn("{}: no skill row {}; the skill keeps its numbers", object().path(), enumName(kind()));
        return;
    }
    skill->_skillCoolTime = row->CoolTime;
    skill->_skillCost = row->Cost;
    skill->_attackRate = row->Damage;
}

// Item bonuses could take the cost or the cool time below 0: a cast would then pay the player, or a negative
// cool-down would read as ready at once and a cooling rate below 0. Both stop at 0.
float CONHero::getSkillCoolTime() const {
    CONSkill* skill = _myCONSkill.get();
    // A cool time of 8 with an item bonus of 10 gives 0, not -2.
    return skill ? std::max(0.0f, skill->_skillCoolTime - _myCharDt.getItemCoolTime()) : 0;
}

float CONHero::getSkillWp() const {
    CONSkill* skill = _myCONSkill.get();
    return skill ? std::max(0.0f, skill->_skillCost - _myCharDt.getItemSkillCost()) : 0;
}

float CONHero::getSkillDamage() const {
    CONSkill* skill = _myCONSkill.get();
    return skill ? skill->_attackRate + _myCharDt.getItemSkillDamage() : 0;
}

// ---- casting ----

// Only one skill is readied at a time on the player's side; the target search runs only when all else allows.
bool CONHero::ableToUseSkill() {
    if (blocksSkill(_myStatus)) return false;
    if (MGHero* manager = heroes(); manager && manager->isSkillReadyHero(_myTeam)) return false;
    // Exactly enough is enough: a cost of 30 passes with 30 WP.
    if (sideWp(_myTeam) < getSkillWp()) return false;
    // The search writes _mySkillTarget even if the cool-down then refuses the cast. A refusal
    // further up leaves the target of the last search in place.
    findSkillTarget();
    CONSkill* skill = _myCONSkill.get();
    return _mySkillTarget && skill && skill->_curSkillCoolDown <= 0;
}

void CONHero::activeSkill(int idx) {
    // Index 0 only changes the status; the skill component is not called until a later index
    // arrives.
    if (idx == 0) {
        setStatus(S::SkillReady);
        return;
    }
    if (CONSkill* skill = _myCONSkill.get()) skill->activeSkill(idx, true);
}

eHitType CONHero::getDoingSkillType() {
    CONSkill* skill = _myCONSkill.get();
    return _myStatus == S::Skill && skill ? skill->getSkillType() : eHitType::None;
}

CONCharacter* CONHero::getSkillTargetChar() const { return dynamic_cast<CONCharacter*>(_mySkillTarget.get()); }

void CONHero::findSkillTarget() {
    // Clearing first means a search that finds nothing, or has no manager to ask, leaves no old
    // target behind.
    _mySkillTarget.reset();
    CONEntity* found = nullptr;
    switch (_style.skillAim) {
    case eSkillAim::None:
        break;
    case eSkillAim::NearestEnemy:
        if (MGTeam* team = teams())
            found = team->findSingleTargetNear(_myOppoTeam, _mySkillDetectRange, position(), _attackType);
        break;
    case eSkillAim::OpposingHero:
        if (MGHero* manager = heroes()) found = manager->findOneHero(_myOppoTeam, _mySkillDetectRange, position());
        break;
    case eSkillAim::OpposingHeroLowHp:
        if (MGHero* manager = heroes())
            found = manager->findSingleTargetNearHeroLowHP(_myOppoTeam, _mySkillDetectRange, position());
        break;
    case eSkillAim::Self:
        found = this;
        break;
    case eSkillAim::AttackTarget:
        found = target();
        break;
    }
    _mySkillTarget = found;
    // The aim point is written only with a target in hand, so after an empty search it still holds
    // the previous point. Test _mySkillTarget before using it.
    if (found && _style.aimAtTargetCentre) _skillTargetPos = found->getCenter();
}

bool CONHero::bAbleToAddAttack() { return !_style.extraNeedsTarget || target(); }

// ---- events and attacks ----

void CONHero::Event(const std::string& name) {
    CONCharacter::Event(name);
    if (CONSkill* skill = _myCONSkill.get()) skill->EventToSkill(name);
}

// The attack count keeps growing while the class refuses the extra attack; it comes at the next end that allows it.
void CONHero::afterAttack() {
    CONSkill* skill = _myCONSkill.get();
    // The comparison is "at least", not "equal": with _atkTwoCount at 3 and no target at the third
    // attack, a count of 4 still qualifies.
    if (skill && _atkCount >= skill->_atkTwoCount && bAbleToAddAttack())
        setStatus(S::AttackAdd);
    else
        CONCharacter::afterAttack();
}

void CONHero::MeleeAttack(bool on) {
    soundedMelee(on, _style.groundOnlyMelee ? eTargetLevel::GroundOnly : _myTargetLv, _style.meleeSound,
                 kLoudAttackVolume);
}

// ---- extra attacks ----

float CONHero::extraAttackFactor(float perLevelRate, float rate, std::int32_t level) {
    // With 5 per level, a rate of 120 and level 3 the factor is 0.15 + 1.2 = 1.35. At level 0 only
    // the flat rate is left.
    return perLevelRate * CONSkill::kPercent * static_cast<float>(level) + rate * CONSkill::kPercent;
}

std::int32_t CONHero::extraAttackLevel() const {
    const HeroData* record = UserData::_myHeroData.find(_myKind);
    return record ? record->_skillLv[kExtraAttackSkill] : 0;
}

sAttackPower CONHero::extraAttackPower(const sExtraAttackRates& rates) {
    float factor = extraAttackFactor(rates._addAtckAddRate, rates._addAtkDmgRate, extraAttackLevel());
    // The power is asked for at each extra attack, so it is that of the moment; one factor scales
    // both parts.
    sAttackPower attack = getAttackPower();
    return {attack._pPower * factor, attack._mPower * factor};
}

float CONHero::extraHealFraction(float perLevelRate, float rate) const {
    return extraAttackFactor(perLevelRate, rate, extraAttackLevel());
}

void CONHero::fillExtraHit(BaseHitData& record, const sExtraAttackRates& rates) {
    // The copy comes first, because the extra power must replace the one taken over from the
    // hero's record.
    record.dupeData(*_hitData);
    record._attackPower = extraAttackPower(rates);
}

// The box stands where it was placed, also when the hero walks on.
void CONHero::holdBox(bool on, const HitDataRef& record, float width, float ahead) {
    // Only one box is tracked. It is shot to last forever, so overwriting the handle without
    // parking the old box would leave that one standing.
    releaseHeldBox();
    if (!on) return;
    MGPool* pool = GameSceneClass::_gMGPool.get();
    if (!pool) return;
    wg::Vec3 centre = getCenter();
    // A horizontal scale of exactly 1 means facing right; any other value counts as left.
    float facing = object().localScale().x == 1 ? 1.0f : -1.0f;
    // With the centre at x 10, a width of 4 and ahead 0.5, the box stands at 12 and covers 10 to
    // 14; facing left it stands at 8 and covers 6 to 10.
    wg::Vec3 point{centre.x + facing * width * ahead, centre.y, position().z};
    auto* box = dynamic_cast<CONWAatk*>(&pool->createObj(ePrefabs::WideAreaAtk, point));
    WG_CHECK(box, "the template of WideAreaAtk carries no CONWAatk");
    box->shootWide(point, _myTeam, record, ePrefabs::None, wg::Vec2{0, 0}, wg::Vec2{width, width}, CONWAatk::kForever);
    _shootEn = box;
}

void CONHero::releaseHeldBox() {
    // The handle may be empty or its box gone, so calling this twice, or with nothing held, does
    // no harm.
    if (CONEntity* box = _shootEn.get()) box->setActive(false);
    _shootEn.reset();
}

// ---- the patrol ----

wg::Routine CONHero::MoveState() { return _style.patrol ? patrolMove() : CONCharacter::MoveState(); }
