#pragma once
// The footman: it waits at the base until the battle starts it, then patrols in front of the castle, turns to the
// enemies it finds and fights them with a melee box that touches only ground units.
#include "units/core/CONCharacter.h"

class CONMinionHumanSword final : public CONCharacter {
public:
    // Lets a footman waiting at the base go out on patrol.
    void StartMoveStatus();
    void MeleeAttack(bool on) override;

protected:
    void onEnable() override;
    wg::Routine MoveState() override;
};
