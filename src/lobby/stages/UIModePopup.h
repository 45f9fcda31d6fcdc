#pragma once
// A popup of the stage map that may lead into the map tutorial when it closes: the first time the map told of
// HARD being open, closing the tale shows the player the infinity and champion entries.
#include "foundation/UIPopup.h"

class UIModePopup final : public UIPopup {
public:
    void OnCloseFunc() override;
};
