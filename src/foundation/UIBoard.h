#pragma once
// The base of the lobby's boards (castle, heroes, towers, items, shop): each recolours its own texts, for
// example when what the player can afford changes.
#include "engine/scene/Component.h"

class UIBoard : public wg::Component {
public:
    virtual void RefreshTextColor() = 0;
};
