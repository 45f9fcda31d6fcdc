#include "units/troops/CONMinionHumanSword.h"

void CONMinionHumanSword::onEnable() {
    CONCharacter::onEnable();
    _moveDir = eMoveDir::Right;
    setStatus(eCharacterStatus::None);
    NextState();
}

void CONMinionHumanSword::StartMoveStatus() { setStatus(eCharacterStatus::Idle); }

// Its box touches ground units only: flyers pass over a footman. The filter is set before the box goes on,
// since a box that goes on takes its first contacts at once.
void CONMinionHumanSword::MeleeAttack(bool on) {
    _myTargetLv = eTargetLevel::GroundOnly;
    CONCharacter::MeleeAttack(on);
    playAttackSound("effect_minion_attackMelee", kUnitAttackVolume);
}

// The patrol: it walks its own way, turning at the ends of its beat, toward what it finds.
wg::Routine CONMinionHumanSword::MoveState() {
    checkDeath();
    setMoveSpeedByDir();
    checkCurMoveDir();
    while (stillIn(eCharacterStatus::Move)) {
        checkDeath();
        setMoveSpeedByDir();
        moveDirection();
        checkCurMoveDir();
        startSearchCR();
        startNearTargetSearch();
        co_await wg::nextFrame();
    }
    NextState();
}
