#pragma once
// The bomber: it throws bombs that pass over flyers and burst on the ground; the bomb's look follows its skin.
#include "units/core/CONCharacter.h"

#include <string>

class CONMinionHumanBomb final : public CONCharacter {
public:
    static constexpr float kHighPlace = 3; // above this height it throws hard
    static constexpr float kHighThrow = 30;
    static constexpr float kLowThrow = 12;

    void RangeAttack() override;
    // The skin it wears ("Level1" and up): the one last given to `changeSkin`.
    std::string skinName() const;

protected:
    void onEnable() override;
};
