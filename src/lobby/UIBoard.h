#pragma once
// The base of every lobby board (castle, heroes, towers, shop, items): the lobby asks the shown board to redraw
// the colours that tell what the player can afford.
#include "engine/scene/Component.h"

class UIBoard : public wg::Component {
public:
    virtual void RefreshTextColor() = 0;
};
