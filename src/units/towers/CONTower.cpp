/*
 * Gives towers their grade, their size by row and their three ways of shooting. Waking stores the
 * muzzle's place and has the subclass make its records; the first update then scales figure and
 * muzzle for the row. On a shot, `RangeAttack` loads power and hit limit into the subclass's
 * record before a box or projectile receives it. Boxes and projectiles come from the shared pool,
 * and without one nothing is opened or thrown.
 */
#include "units/towers/CONTower.h"

#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "units/core/MGPool.h"
#include "units/projectiles/CONBomb.h"
#include "units/projectiles/CONWAatk.h"

#include "engine/animation/SkeletonComponent.h"
#include "engine/scene/Object.h"

#include <string>

namespace {
constexpr std::int32_t kGrades = 3;
} // namespace

// A name ending in 3 gives 3; one ending in 0, 7 or a letter gives 1. The result stays within 1 to
// 3, which lets callers index three-entry tables with `grade() - 1`.
std::int32_t CONTower::gradeOf(ePrefabs kind) {
    std::string_view name = enumName(kind);
    if (name.empty()) return 1;
    int digit = name.back() - '0';
    return digit >= 1 && digit <= kGrades ? digit : 1;
}

void CONTower::awake() {
    CONCharacter::awake();
    if (const wg::Object* muzzle = _shootTsAtk.get()) _muzzleAt = muzzle->localPosition();
    makeRecords();
}

void CONTower::firstUpdate() {
    CONCharacter::firstUpdate();
    const float size = onTopRow() ? kTopRowFigure : 1.0f;
    // A skeleton on the tower's own object is left alone, as scaling it would resize the whole
    // tower.
    if (wg::SkeletonComponent* figure = _myAnimation.get(); figure && &figure->object() != &object())
        figure->object().setLocalScale(wg::Vec2{size, size});
    // Scaled from the stored place, not the current one, so repeated calls would not shrink it
    // further. A muzzle at height 2 moves to 1.7 on the top row.
    if (wg::Object* muzzle = _shootTsAtk.get()) muzzle->setLocalPosition(_muzzleAt * size);
}

void CONTower::onEnable() {
    CONCharacter::onEnable();
    setStatus(eCharacterStatus::Idle);
    NextState();
}

void CONTower::loadRecord(BaseHitData& record) {
    record._attackPower = getAttackPower();
    // For a tower whose shot record is `_hitData` itself, this copies the value onto itself.
    record._hitMaxCount = _hitData->_hitMaxCount;
}

void CONTower::openBox(wg::Vec3 at, const HitDataRef& record, ePrefabs effect) {
    MGPool* pool = GameSceneClass::_gMGPool.get();
    if (!pool) return;
    auto* box = dynamic_cast<CONWAatk*>(&pool->createObj(ePrefabs::WideAreaAtk, at));
    WG_CHECK(box, "the template of WideAreaAtk carries no CONWAatk");
    box->shoot(at, _myTeam, record, effect);
}

void CONTower::playShotSound(const char* clip) const { playAttackSound(clip, kUnitAttackVolume); }

// ---- a box after a wait ----

void DelayedBoxTower::RangeAttack() {
    // Power is taken at the shot, before the wait, not when the box opens.
    loadRecord(*shotRecord());
    if (_values.warning != ePrefabs::None) Global::playParticle(_values.warning, _targetPos);
    playShotSound(_values.sound);
    startRoutine(openAfterWait(), _values.routine);
}

wg::Routine DelayedBoxTower::openAfterWait() {
    co_await wg::seconds(_values.delay);
    openBox(_targetPos, shotRecord(), _values.burst);
}

// ---- a box at once ----

void ImmediateBoxTower::RangeAttack() {
    loadRecord(*shotRecord());
    playShotSound(_values.sound);
    openBox(_targetPos, shotRecord(), _values.burst);
}

// ---- a thrown stone or bomb ----

void ThrowingTower::RangeAttack() {
    MGPool* pool = GameSceneClass::_gMGPool.get();
    if (!pool) return;
    eProjectTile = _values.projectile[grade() - 1];
    // Runs before the projectile gets the record, so grade values set here already count for this
    // throw.
    beforeThrow();
    HitDataRef record = shotRecord();
    loadRecord(*record);
    const wg::Object* muzzle = _shootTsAtk.get();
    auto* stone =
        dynamic_cast<CONThrowingBomb*>(&pool->createObj(eProjectTile, muzzle ? muzzle->position() : position()));
    WG_CHECK(stone, "the template of a tower's projectile carries no CONThrowingBomb");
    cannonPower = onTopRow() ? kTopRowPower : kBottomRowPower;
    stone->shootByTower(_targetPos, _myTeam, record, ePrefabs::None, cannonPower, _values.burst);
    playShotSound(_values.sound);
}
