#pragma once
// The title screen, once per process right after the boot: it plays its intro, adds the game's own templates to
// the template dictionary and asks for the lobby through the loading screen.
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

#include <string>

class UIRootTitle final : public wg::Component {
public:
    static constexpr const char* kIntroSound = "vm_sfx_etc_intro";
    static constexpr const char* kStartTrigger = "StartTitle";

    // Adds every template of the game's template folder to the template dictionary.
    void loadGamePrefDic();

    std::string _sb;
    std::string _folderSlash = "/";
    wg::Weak<wg::Animator> myAni;

protected:
    void awake() override;
    void start() override;

private:
    void introDone();
};
