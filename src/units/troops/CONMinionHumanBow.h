#pragma once
// The bowman on the castle wall: it stays where it is placed and shoots arrows at the enemies in range.
#include "units/core/CONCharacter.h"

class CONMinionHumanBow final : public CONCharacter {
public:
    void RangeAttack() override;

protected:
    void onEnable() override;
};
