#pragma once
// The quit confirmation on the root canvas, shown and hidden by the back key: leave the game, or stay and play
// on. Either way the game goes back to playing.
#include "engine/scene/Component.h"

class UIPopupQuit final : public wg::Component {
public:
    void describe(wg::Describe& d) override;
    void btnQuit();
    void btnCancel();
};
