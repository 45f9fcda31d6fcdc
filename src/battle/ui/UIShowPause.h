#pragma once
// The pause panel that the top bar's pause button opens: resume, restart and main menu (both of which lead back
// to the lobby). Its buttons are told apart by their object names.
#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"
#include "engine/ui/Button.h"

class UIShowPause final : public wg::Component {
public:
    static constexpr const char* kResume = "ResumeButton";
    static constexpr const char* kRestart = "RestartButton";
    static constexpr const char* kMainMenu = "MainMenuButton";
    static constexpr const char* kClickSound = "fx_click_02";

    void describe(wg::Describe& d) override;
    void btnClick(wg::Object* inGo);

    wg::RefList<wg::Button> _myButtons;

protected:
    void awake() override;
};
