#pragma once
// The quit confirmation on the root canvas, shown and hidden by the back key. "YesButton" notes when the player
// left, for the town's away reward, and leaves the game; "NoButton" hides it, and in a battle lets the battle go
// on at normal time.
#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"

namespace wg {
class Button;
}

class UIPopupQuit final : public wg::Component {
public:
    static constexpr const char* kYesName = "YesButton";
    static constexpr const char* kNoName = "NoButton";

    void describe(wg::Describe& d) override;
    // The buttons' common handler, by the pressed button's object name; any other name does nothing.
    void btnClick(wg::Object& pressed);

    wg::RefList<wg::Button> _myButtons;

protected:
    void awake() override;
    void onEnable() override;
};
