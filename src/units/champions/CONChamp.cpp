/*
 * Runs a champion's fight, with its HP from GamePlayData::_bossMaxHp and its attack from the
 * selected ChampWaveDt row. After an attack, afterAttack() moves the skill counters on and may
 * choose() a skill, which raises _bSkillOn. ableToUseSkill() later checks state, cost, target and
 * cooldown and takes the flag down, and doSkill() enters SkillReady. The object from skill() holds
 * the chosen type, the uses left and the cost.
 */
#include "units/champions/CONChamp.h"

#include "battle/GamePlayData.h"
#include "battle/MGChamp.h"
#include "battle/MGGame.h"
#include "battle/MGStage.h"
#include "battle/MGTeam.h"
#include "foundation/GameSceneClass.h"
#include "gamedata/player/UserData.h"
#include "gamedata/tables/WaveRecords.h"
#include "units/champions/CONChampSkill.h"
#include "units/core/CONSkillCC.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

using S = eCharacterStatus;
using K = eChampSkillType;

// Entries of the row's skill lists.
constexpr std::size_t kEvery = 0;  // attacks per power attack or summon booster; the HP threshold
constexpr std::size_t kChance = 1; // per cent, of invincibility and cure

bool oneOf(S s, std::initializer_list<S> list) { return std::find(list.begin(), list.end(), s) != list.end(); }
bool inSkillState(S s) { return oneOf(s, {S::SkillReady, S::Skill, S::Invincible, S::Summon, S::Cure}); }

// A missing entry reads as 0; for the power attack count that means due at every attack.
std::int32_t entry(const std::vector<std::int32_t>& list, std::size_t i) { return i < list.size() ? list[i] : 0; }

MGGame* game() { return GameSceneClass::_gMGGame.get(); }

MGChamp* champions() {
    MGGame* match = game();
    return match ? match->_gChampManager.get() : nullptr;
}

const ChampWaveDt* row() { return UserData::_selectChampData.get(); }

} // namespace

// ---- life ----

void CONChamp::onEnable() {
    CONCharacter::onEnable();
    setStatus(S::Idle);
    _bSendDefeat = false;
    _powerAtkCnt = _summonAtkCnt = _invinAtkCnt = _cureAtkCnt = 0;
    NextState();
}

// The spawner set the maximum as it made the champion a champion; the row's attack replaces the table's.
void CONChamp::firstUpdate() {
    // The base class goes first, so the HP and attack set here are the ones that stay.
    CONCharacter::firstUpdate();
    _myCurHP = GamePlayData::_bossMaxHp;
    _hitData->_attackPower = rowPower();
}

void CONChamp::update() {
    CONCharacter::update();
    GamePlayData::_bossCurHp = _myCurHP;
}

void CONChamp::cleanUpOnDisable() {
    changeColor(eHitColor::None);
    removeHpGauge();
    clearTarget();
    _bDuringSearching = false;
}

sAttackPower CONChamp::rowPower() const {
    const ChampWaveDt* champ = row();
    float attack = champ ? champ->ChampAtk : 0;
    // An attack of 200 with an item bonus of 0.25 gives 250; with no row it is 0.
    return {attack * (1 + _myCharDt.itemStat()._itemAttackDamage), 0};
}

float CONChamp::gaugeMaxHp() const { return GamePlayData::_bossMaxHp; }

sAttackPower CONChamp::getAttackPower() { return _hitData->_attackPower; }

HitDataRef CONChamp::getHitData() {
    // The power is refreshed in the shared record, so shots that hold it see the new value too.
    _hitData->_attackPower = rowPower();
    return _hitData;
}

void CONChamp::heal(float percent) {
    // percent is a fraction: 0.1 of a 5000 maximum restores 500, cut off at the maximum.
    _myCurHP = std::min(_myCurHP + GamePlayData::_bossMaxHp * percent, GamePlayData::_bossMaxHp);
}

void CONChamp::Event(const std::string& name) {
    CONCharacter::Event(name);
    if (CONChampSkill* own = skill()) own->EventToSkill(name);
}

// ---- being hit ----

// While it casts, only a catch reaches it. Invincibility takes the damage out of this hit alone: the record is
// the attacker's own, shared by all its shots, and must keep its power for the next target.
bool CONChamp::beHit(CONEntity* attacker, const HitDataRef& data) {
    if (!data) return false;
    if (data->_hitType != eHitType::Catch && inSkillState(_myStatus)) return false;
    CONChampSkill* own = skill();
    const bool invincible = own && own->_bInvincibleOn;
    // A hit with its power taken out still runs on, so its crowd control is added and the attacker
    // gets its attackSuccess().
    const bool died = getDamage(invincible ? sAttackPower{0, 0} : data->_attackPower);
    if (died) {
        setStatus(S::Death);
        if (_myCurHP <= 0 && !_bSendDefeat) reportDefeat();
    }
    if (data->_hitType != eHitType::None)
        if (CONSkillCC* cc = _myCC.get()) cc->addBD(data);
    if (attacker) attacker->attackSuccess();
    return died;
}

void CONChamp::reportDefeat() {
    // Raised before the calls below, so a hit landing while they run does not report again.
    _bSendDefeat = true;
    MGGame* match = game();
    if (!match) return;
    if (match->_gStageManager) match->_gStageManager->defeatMessage(_myTeam);
    if (match->_gTeamManager) match->_gTeamManager->killDefeatedTeam(_myTeam);
}

// ---- choosing a skill ----

// Every check runs on the same attack, so when several are due the last one chosen is the skill.
void CONChamp::afterAttack() {
    setStatus(S::DelayAfter);
    CONChampSkill* own = skill();
    const ChampWaveDt* champ = row();
    // While a chosen skill waits to be released, no counter moves.
    if (!own || !champ || own->_bSkillOn) return;
    countPowerAttack();
    countSummon();
    const float maxHp = GamePlayData::_bossMaxHp;
    // Rounded down, so with a threshold of 40 a champion at 40.9 per cent already counts as low.
    const auto hpPercent = static_cast<std::int32_t>(std::floor(maxHp > 0 ? _myCurHP / maxHp * 100 : 0));
    countLowHpSkill(champ->ChampSkDt2, _invinAtkCnt, own->_invinLimitCnt, K::Invincible, hpPercent);
    countLowHpSkill(champ->ChampSkDt4, _cureAtkCnt, own->_cureLimitCnt, K::Cure, hpPercent);
}

void CONChamp::countPowerAttack() {
    // With an entry of 3 the third attack chooses the skill and the count starts over.
    if (++_powerAtkCnt < entry(row()->ChampSkDt1, kEvery)) return;
    _powerAtkCnt = 0;
    choose(K::PowerAttack);
}

// With no uses left the counter keeps growing and the booster never comes again.
void CONChamp::countSummon() {
    CONChampSkill& own = *skill();
    if (++_summonAtkCnt < entry(row()->ChampSkDt3, kEvery) || own._summonLimitCnt <= 0) return;
    _summonAtkCnt = 0;
    --own._summonLimitCnt;
    choose(K::Summon);
}

void CONChamp::countLowHpSkill(const std::vector<std::int32_t>& list, std::int32_t& counter, std::int32_t& usesLeft,
                               eChampSkillType chosen, std::int32_t hpPercent) {
    // Attacks made above the threshold leave the counter as it is; it is not reset.
    if (entry(list, kEvery) < hpPercent || usesLeft <= 0) return;
    if (++counter < LIMIT_DEFENSE_CNT) return;
    counter = 0;
    // The counter is already back to 0, so a failed draw costs another LIMIT_DEFENSE_CNT attacks
    // but no use. A draw equal to the chance passes.
    if (entry(list, kChance) < wg::Random::range(0, kChanceDraw)) return;
    --usesLeft;
    choose(chosen);
}

void CONChamp::choose(eChampSkillType chosen) {
    CONChampSkill& own = *skill();
    own.setSkillType(chosen);
    own._bSkillOn = true;
}

// ---- releasing it ----

bool CONChamp::ableToUseSkill() {
    if (oneOf(_myStatus, {S::Death, S::Damage, S::Stun, S::Catch, S::SkillOut}) || inSkillState(_myStatus))
        return false;
    if (MGChamp* manager = champions(); manager && manager->isSkillReadyChamp(_myTeam)) return false;
    CONChampSkill* own = skill();
    if (!own || GamePlayData::_wpDic[_myTeam] < own->_skillCost) return false;
    findSkillTarget();
    if (!_mySkillTarget) return false;
    if (own->_curSkillCoolDown > 0 || !own->_bSkillOn) return false;
    // Taken down only when all checks pass, so a refused skill stays chosen for the next try. A
    // caller that gets true has to go on to doSkill(), or the choice is lost.
    own->_bSkillOn = false;
    return true;
}

void CONChamp::doSkill() { setStatus(S::SkillReady); }

// Leaves no target, which ableToUseSkill() takes as a refusal.
void CONChamp::findSkillTarget() { _mySkillTarget.reset(); }

eHitType CONChamp::getDoingSkillType() const {
    CONChampSkill* own = skill();
    // SkillReady is left out, so the type is reported only once the cast itself has begun.
    if (!own || !oneOf(_myStatus, {S::Skill, S::Invincible, S::Summon, S::Cure})) return eHitType::None;
    return own->getSkillType();
}

// Null both without a target and when the target is not a character.
CONCharacter* CONChamp::getSkillTargetChar() const { return dynamic_cast<CONCharacter*>(_mySkillTarget.get()); }

float CONChamp::getSkillCoolTime() const { return skill() ? skill()->_skillCoolTime : 0; }
float CONChamp::getSkillWp() const { return skill() ? skill()->_skillCost : 0; }
float CONChamp::getSkillDamage() const { return skill() ? skill()->_attackRate : 0; }
