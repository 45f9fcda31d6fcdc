/*
 * Puts the thrower into Idle when enabled and, on attack, launches a pooled bomb at its target.
 * The attack picks the throw power by the unit's height and passes along the name of the skin it
 * wears.
 */
#include "units/troops/CONMinionHumanBomb.h"

#include "foundation/GameSceneClass.h"
#include "units/core/MGPool.h"
#include "units/projectiles/CONHumanBomb.h"

#include "engine/animation/SkeletonComponent.h"
#include "engine/scene/Object.h"

void CONMinionHumanBomb::onEnable() {
    CONCharacter::onEnable();
    setStatus(eCharacterStatus::Idle);
    NextState();
}

std::string CONMinionHumanBomb::skinName() const {
    const wg::SkeletonComponent* skel = _myAnimation.get();
    return skel ? skel->skin : std::string();
}

void CONMinionHumanBomb::RangeAttack() {
    MGPool* pool = GameSceneClass::_gMGPool.get();
    if (!pool) return;
    _hitData->_attackPower = getAttackPower();
    const wg::Object* anchor = _shootTsAtk.get();
    auto* bomb =
        dynamic_cast<CONHumanBomb*>(&pool->createObj(ePrefabs::Human_Bomb, anchor ? anchor->position() : position()));
    WG_CHECK(bomb, "the template of Human_Bomb carries no CONHumanBomb");
    // Strictly above: a bomber at y = 3 throws with 12, one at 3.5 with 30.
    float power = position().y > kHighPlace ? kHighThrow : kLowThrow;
    bomb->shootByTower(_targetPos, _myTeam, _hitData, ePrefabs::None, power, ePrefabs::Fx_BombBlast, skinName());
}
