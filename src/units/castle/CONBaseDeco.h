#pragma once
// The decoration standing on the castle: its base sprite follows the castle skin that the player has equipped.
#include "units/core/CONCharacter.h"

class CONBaseDeco : public CONCharacter {
protected:
    void awake() override;
};
