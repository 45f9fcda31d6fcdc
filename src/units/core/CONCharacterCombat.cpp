// Hits, heals, damage and death of a character, and the two routines of a dying body.
#include "units/core/CONCharacter.h"

#include "battle/MGGameStatistics.h"
#include "battle/UCCollider2D.h"
#include "foundation/Environments.h"
#include "units/castle/CONHpGauge.h"
#include "units/core/CONSkillCC.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace {

using S = eCharacterStatus;
constexpr std::int32_t kFirstHeroKind = 1500;
constexpr int kFlingMin = 10, kFlingMax = 15; // a whole number from 10 to 14
constexpr float kBounce = 0.5f;               // of the fall's speed, on the first touch of the ground

bool isHealTag(eCollisionTag tag) { return tag == eCollisionTag::HealTeam1 || tag == eCollisionTag::HealTeam2; }
bool isAttackTag(eCollisionTag tag) { return tag == eCollisionTag::AttackTeam1 || tag == eCollisionTag::AttackTeam2; }

} // namespace

// ---- intake ----

void CONCharacter::OnCustomCollision(UCCollider2D& other) {
    CONEntity* attacker = other._myEn.get();
    if (!attacker) return;
    eCollisionTag tag = other._myColTag;
    if (!isHealTag(tag) && !isAttackTag(tag)) return;
    if (attacker->_myHitCurCount >= attacker->getMaxHit()) return;
    if (isHealTag(tag)) {
        beHeal(attacker, attacker->getHitData());
        return;
    }
    switch (attacker->_myTargetLv) {
    case eTargetLevel::All:
        break;
    case eTargetLevel::BaseOnly:
        if (!isCastleKind(_myKind)) return;
        break;
    case eTargetLevel::GroundOnly:
        if (_unitType != "Ground") return;
        break;
    default:
        return; // HeroOnly: no unit sets it, and it lets nothing through
    }
    beHit(attacker, attacker->getHitData());
}

// A unit getting a skill ready or casting it cannot be hurt, except by a catch.
bool CONCharacter::beHit(CONEntity* attacker, const HitDataRef& data) {
    if (!data) return false;
    if ((_myStatus == S::SkillReady || _myStatus == S::Skill) && data->_hitType != eHitType::Catch) return false;
    bool died = getDamage(data->_attackPower);
    if (data->_hitType != eHitType::None)
        if (CONSkillCC* cc = _myCC.get()) cc->addBD(data);
    if (attacker) attacker->attackSuccess();
    return died;
}

bool CONCharacter::beHeal(CONEntity* healer, const HitDataRef& data) {
    if (!data) return false;
    getHeal(data->_healPower);
    if (data->_hitType != eHitType::None)
        if (CONSkillCC* cc = _myCC.get()) cc->addBD(data);
    if (healer) healer->attackSuccess();
    return false;
}

void CONCharacter::heal(float fraction) { _myCurHP += fraction * _myCharDt.getHP(); }

bool CONCharacter::getHeal(const sHealPower& power) {
    if (power._type == ePowerType::Abs) _myCurHP += power._hPower;
    if (power._type == ePowerType::Rate) _myCurHP += _myCharDt.getHP() * power._hPower;
    return false;
}

// Applied on every hit, also on a unit already out of HP, which then dies again (its state holds it once).
bool CONCharacter::getDamage(const sAttackPower& power) {
    const float before = _myCurHP;
    const float a = Environments::_attackFloat;
    _myCurHP -= a / (a + _myCharDt.getArmor()) * power._pPower;
    _myCurHP -= a / (a + _myCharDt.getMagicResist()) * power._mPower;
    if (_myCurHP > 0) return false;
    float maxHp = _myCharDt.getHP();
    float share = maxHp > 0 ? before / maxHp : 1;
    _deathAwayRate = std::clamp(share, Environments::_deathRateMin, 1.0f);
    death();
    return true;
}

// ---- death ----

void CONCharacter::death() {
    std::int32_t kind = enumValue(_myKind);
    if (kind >= kFirstHeroKind)
        setStatus(S::Death);
    else if (!isCastleKind(_myKind) && _myStatus != S::DeathAway)
        setStatus(S::DeathAway);
    if (CONHpGauge* gauge = _myHpControll.get()) gauge->setHp(_myCharDt.getHP(), _myCurHP);
    if (wg::Object* body = _beHitColliderObj.get(); body && body->activeSelf()) body->setActive(false);
}

void CONCharacter::checkDeath() {
    if (_myCurHP > 0) return;
    _deathAwayRate = Environments::_deathRateMin;
    death();
}

// Kills are counted and drops paid by the statistics' next pass, never here.
void CONCharacter::sendDeathMsg() {
    sGSD msg;
    msg._msgTime = static_cast<float>(wg::Time::unscaledTime());
    msg._msg = eMsg::CharacterDeath;
    msg._senderTeam = _myTeam;
    msg._senderObj = _myKind;
    msg._senderEn = this;
    MGGameStatistics::instance().sendMessage(msg);
}

// The body flies backwards and up, hardest when one hit took it from full HP to nothing.
wg::Routine CONCharacter::DeathAwayState() {
    float a = static_cast<float>(wg::Random::range(kFlingMin, kFlingMax));
    float facing = object().localScale().x;
    _myVelocity = {-facing * a * _deathAwayRate, 2 * a * _deathAwayRate, 0};
    while (stillIn(S::DeathAway)) {
        _myVelocity.y += Environments::_gravity * wg::Time::delta();
        if (_myVelocity.y <= 0 && position().y <= _myGeneratedYPos) setStatus(S::Death);
        co_await wg::nextFrame();
    }
    NextState();
}

wg::Routine CONCharacter::DeathState() {
    sendDeathMsg();
    if (enumValue(_myKind) < kFirstHeroKind)
        _myVelocity = {_myVelocity.x * kBounce, -_myVelocity.y * kBounce, 0};
    else
        _myVelocity = {};
    float remaining = getAniTime("Death");
    if (remaining <= 0) remaining = kNoDeathAnimationTime;
    while (stillIn(S::Death)) {
        remaining -= wg::Time::delta();
        if (_myVelocity.x != 0) {
            _myVelocity.y += Environments::_gravity * wg::Time::delta();
            if (_myVelocity.y <= 0 && position().y <= _myGeneratedYPos) _myVelocity = {};
        }
        if (remaining <= 0) {
            deathTimeOver();
            setActive(false); // ends this routine
            co_return;
        }
        co_await wg::nextFrame();
    }
    NextState();
}

// ---- attacks ----

// The filter is set before the box goes on, since a box that goes on takes its first contacts at once. A swing
// switches the box on once and off twice (at its end and when the attack state ends): only the switch on sounds,
// so each blow is heard once.
void CONCharacter::soundedMelee(bool on, eTargetLevel touches, const std::string& sound, float volume) {
    _myTargetLv = touches;
    const wg::Object* box = _attackColliderObj.get();
    const bool wasOn = box && box->activeSelf();
    CONCharacter::MeleeAttack(on);
    const bool switchedOn = !wasOn && box && box->activeSelf();
    if (switchedOn && !sound.empty()) playAttackSound(sound, volume);
}

void CONCharacter::MeleeAttack(bool on) {
    wg::Object* box = _attackColliderObj.get();
    if (!box) return;
    if (on && !box->activeSelf()) {
        box->setActive(true);
        if (UCCollider2D* col = _attackCol.get()) col->initCol(*this);
    } else if (!on && box->activeSelf()) {
        box->setActive(false);
    }
}
