/*
 * Starts the unit in Idle and, on attack, sends a pooled arrow at its target with the unit's own
 * hit data, then plays the shot sound.
 */
#include "units/troops/CONMinionHumanBow.h"

#include "foundation/GameSceneClass.h"
#include "units/core/MGPool.h"
#include "units/projectiles/CONProjectile.h"

#include "engine/scene/Object.h"

void CONMinionHumanBow::onEnable() {
    CONCharacter::onEnable();
    setStatus(eCharacterStatus::Idle);
    NextState();
}

void CONMinionHumanBow::RangeAttack() {
    MGPool* pool = GameSceneClass::_gMGPool.get();
    if (!pool) return;
    _hitData->_attackPower = getAttackPower();
    // With no anchor to be had, the arrow starts at the unit's own position.
    const wg::Object* anchor = _shootTsAtk.get();
    auto* arrow = dynamic_cast<CONProjectile*>(
        &pool->createObj(ePrefabs::Minion_Bow_Arrow, anchor ? anchor->position() : position()));
    WG_CHECK(arrow, "the template of Minion_Bow_Arrow carries no projectile");
    arrow->shoot(_targetPos, _myTeam, _hitData, ePrefabs::None);
    playAttackSound("effect_minion_attackBow", kUnitAttackVolume);
}
