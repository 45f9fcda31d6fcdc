#pragma once
// The troop catapult: it never moves, whatever its balance row says, and lobs bombs that burst on the ground in
// front of the wall.
#include "units/core/CONCharacter.h"

class CONMinionCatapuIt final : public CONCharacter {
public:
    static constexpr float kThrowPower = 12;

    void RangeAttack() override;

protected:
    void onEnable() override;
    // Keeps the base speed at 0 also after a new level's set-up has read the row again.
    void update() override;
};
