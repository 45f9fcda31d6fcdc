#include "units/troops/CONMinionHumanSword.h"

void CONMinionHumanSword::onEnable() {
    CONCharacter::onEnable();
    _moveDir = eMoveDir::Right;
    setStatus(eCharacterStatus::None);
    NextState();
}

void CONMinionHumanSword::StartMoveStatus() { setStatus(eCharacterStatus::Idle); }

// Its box touches ground units only: flyers pass over a footman.
void CONMinionHumanSword::MeleeAttack(bool on) {
    soundedMelee(on, eTargetLevel::GroundOnly, "effect_minion_attackMelee", kUnitAttackVolume);
}

// The patrol: it walks its own way, turning at the ends of its beat, toward what it finds.
wg::Routine CONMinionHumanSword::MoveState() { return patrolMove(); }
