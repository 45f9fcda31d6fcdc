/*
 * Keeps a unit standing and lets it lob a pooled bomb at its target. Enabling and each update zero
 * the base speed; an attack writes the current power into the unit's hit data and passes that on.
 */
#include "units/troops/CONMinionCatapuIt.h"

#include "foundation/GameSceneClass.h"
#include "units/core/MGPool.h"
#include "units/projectiles/CONBomb.h"

#include "engine/scene/Object.h"

// Its balance row may give it a speed; the catapult stands all the same.
void CONMinionCatapuIt::onEnable() {
    CONCharacter::onEnable();
    _myCharDt.setBaseMoveSpeed(0);
    setStatus(eCharacterStatus::Idle);
    NextState();
}

void CONMinionCatapuIt::update() {
    // Before the base step, which would otherwise run with a speed read back from the row.
    _myCharDt.setBaseMoveSpeed(0);
    CONCharacter::update();
}

void CONMinionCatapuIt::RangeAttack() {
    MGPool* pool = GameSceneClass::_gMGPool.get();
    if (!pool) return;
    _hitData->_attackPower = getAttackPower();
    const wg::Object* anchor = _shootTsAtk.get();
    auto* bomb = dynamic_cast<CONHumanCatapuItBomb*>(
        &pool->createObj(ePrefabs::Human_CatapuIt_Bomb, anchor ? anchor->position() : position()));
    WG_CHECK(bomb, "the template of Human_CatapuIt_Bomb carries no CONHumanCatapuItBomb");
    bomb->shootByTower(_targetPos, _myTeam, _hitData, ePrefabs::BaseBlank, kThrowPower, ePrefabs::Fx_BombBlast);
}
