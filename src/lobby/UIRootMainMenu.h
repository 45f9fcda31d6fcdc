#pragma once
// A menu screen whose buttons all lead to the lobby from the first wave. The start-up never picks it.
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

class UIRootMainMenu final : public wg::Component {
public:
    static constexpr const char* kMusic = "BGM_Lobby";

    void describe(wg::Describe& d) override;
    void btnClick(const wg::Object& button);

    wg::RefList<wg::Button> _myButtons;

protected:
    void awake() override;
};
