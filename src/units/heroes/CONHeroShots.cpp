// The ranged attacks that hero classes share: the normal shot, the volley, the thrown grenade, the rifle's box and
// the held box, each delivered as the class's style says.
#include "units/heroes/CONHero.h"

#include "foundation/GameSceneClass.h"
#include "units/core/MGPool.h"
#include "units/projectiles/CONProjectile.h"
#include "units/projectiles/CONWAatk.h"
#include "units/skills/CONSkill.h"

#include "engine/scene/Object.h"

namespace {
// Lives as long as the program, because extraRates hands out a reference to it.
const sExtraAttackRates kNoRates{};
}

const sExtraAttackRates& CONHero::extraRates() const {
    CONSkill* skill = _myCONSkill.get();
    return skill ? skill->_extra : kNoRates;
}

HitDataRef CONHero::normalShotRecord() {
    // Without a copy the hero's own record is sent, with only its power refreshed and its hit
    // limit kept.
    if (!_style.normal.sendsCopy) {
        _hitData->_attackPower = getAttackPower();
        return _hitData;
    }
    // Copy first, then override: the copy would otherwise bring back the hero's own power and hit
    // limit.
    _dupedHitData->dupeData(*_hitData);
    _dupedHitData->_attackPower = getAttackPower();
    _dupedHitData->_hitMaxCount = 1;
    return _dupedHitData;
}

// A volley shoots as many arrows as the hero's attack may touch targets; each arrow may hit once.
void CONHero::RangeAttack() {
    const HeroShot& shot = _style.normal;
    if (shot.how == eHeroShot::None) return;
    // Only a volley reads the count in deliver; the other ways shoot once whatever is passed.
    int count = shot.how == eHeroShot::Volley ? _hitData->_hitMaxCount : 1;
    // All arrows of a volley share this one record, so it is filled once before the first is
    // launched.
    HitDataRef record = normalShotRecord();
    deliver(shot, record, count, 0);
    if (!shot.sound.empty()) playAttackSound(shot.sound, kLoudAttackVolume);
}

HitDataRef CONHero::extraRecord() {
    // A class that needs other values overrides this method; attackAddMelee and attackAddRange
    // both fetch their record through it.
    fillExtraHit(*_plainExtraHit, extraRates());
    _plainExtraHit->_hitMaxCount = 1;
    return _plainExtraHit;
}

void CONHero::attackAddMelee(bool on) {
    if (_style.extra.how != eHeroShot::HeldBox) return;
    if (!on) {
        releaseHeldBox();
        return;
    }
    // The skill's _addAtkExploRange is the side of the box and, multiplied by the style's ahead,
    // also sets its distance from the centre.
    holdBox(true, extraRecord(), extraRates()._addAtkExploRange, _style.extra.ahead);
}

void CONHero::attackAddRange() {
    const HeroShot& shot = _style.extra;
    // A held box belongs to attackAddMelee, which also gets the call to end it; this method has no
    // such second call.
    if (shot.how == eHeroShot::None || shot.how == eHeroShot::HeldBox) return;
    HitDataRef record = extraRecord();
    deliver(shot, record, extraVolleyCount(), extraRates()._addAtkExploRange);
    if (!shot.sound.empty()) playAttackSound(shot.sound, kLoudAttackVolume);
}

// The rifle strikes the target's centre when it holds one; its point is kept for the extra attack's burst.
void CONHero::deliver(const HeroShot& shot, const HitDataRef& record, int count, float side) {
    switch (shot.how) {
    case eHeroShot::Volley:
        // With the aim point at x 5 and a count of 3 the arrows go to 5, 6 and 7. A count of 0 or
        // less shoots none.
        for (int i = 0; i < count; ++i)
            launch(shot.kind, shot.fromAddAnchor, _targetPos + wg::Vec3{static_cast<float>(i), 0, 0}, record,
                   shot.effect);
        break;
    case eHeroShot::Single:
        // launch may return null, so the wider target level is set only on a projectile that was
        // really shot.
        if (CONProjectile* made = launch(shot.kind, shot.fromAddAnchor, _targetPos, record, shot.effect);
            made && shot.anyEnemy)
            made->_myTargetLv = eTargetLevel::All;
        break;
    case eHeroShot::Grenade:
        if (MGPool* pool = GameSceneClass::_gMGPool.get()) {
            // A missing anchor is no error: the grenade then starts from the hero's centre, as in
            // launch.
            const wg::Object* anchor = (shot.fromAddAnchor ? _shootTsAdd : _shootTsAtk).get();
            auto* grenade =
                dynamic_cast<CONProjectile*>(&pool->createObj(shot.kind, anchor ? anchor->position() : getCenter()));
            if (grenade) grenade->shootWide(_targetPos, _myTeam, record, shot.effect, {0, 0}, {side, side});
        }
        break;
    case eHeroShot::Rifle:
        // The point is stored before the box is made, so it is up to date even if there is no pool
        // to make one.
        _shootPos = target() ? target()->getCenter() : _targetPos;
        rifleBox(_shootPos, record, shot.effect);
        break;
    case eHeroShot::None:
    case eHeroShot::HeldBox:
        break;
    }
}

CONProjectile* CONHero::launch(ePrefabs kind, bool fromAddAnchor, wg::Vec3 aim, const HitDataRef& record,
                               ePrefabs effect) {
    // Null means that nothing was shot: either there is no pool, or the object made for this kind
    // carries no projectile component.
    MGPool* pool = GameSceneClass::_gMGPool.get();
    if (!pool) return nullptr;
    const wg::Object* anchor = (fromAddAnchor ? _shootTsAdd : _shootTsAtk).get();
    auto* shot = dynamic_cast<CONProjectile*>(&pool->createObj(kind, anchor ? anchor->position() : getCenter()));
    if (!shot) return nullptr;
    shot->shoot(aim, _myTeam, record, effect);
    return shot;
}

void CONHero::rifleBox(wg::Vec3 at, const HitDataRef& record, ePrefabs effect) {
    // Start and aim are the same point, so the box appears where it strikes instead of travelling
    // from an anchor.
    if (MGPool* pool = GameSceneClass::_gMGPool.get())
        if (auto* box = dynamic_cast<CONProjectile*>(&pool->createObj(ePrefabs::WideAreaAtk, at)))
            box->shoot(at, _myTeam, record, effect);
}

void CONHero::wideBox(ePrefabs kind, wg::Vec3 at, const HitDataRef& record, ePrefabs effect, float side) {
    if (MGPool* pool = GameSceneClass::_gMGPool.get())
        if (auto* box = dynamic_cast<CONProjectile*>(&pool->createObj(kind, at)))
            box->shootWide(at, _myTeam, record, effect, {0, 0}, {side, side});
}
