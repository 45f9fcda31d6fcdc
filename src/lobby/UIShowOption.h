#pragma once
// The options popup of the top bar: the music and sound-effect switches (each with its "off" mark), the version
// line, and the ways out of the game to its store page, the server's notice, the players' forum and the support
// mail. Its buttons share one handler that tells them apart by their object's name.
#include "foundation/UIPopup.h"

#include "engine/scene/Describe.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

class UIShowOption final : public UIPopup {
public:
    static constexpr const char* kVersionPrefix = "ver. ";
    static constexpr const char* kForumPageKey = "services.forumPage";

    void describe(wg::Describe& d) override;
    // The buttons' common handler; a name that stands for no option does nothing.
    void btnClick(wg::Object& pressed);

    wg::RefList<wg::Button> _myButtons;
    wg::Ref<wg::Object> _bgmImg, effImg;
    wg::Ref<wg::Text> _GameVersionText;
    std::string _mySb, _sb;

protected:
    void awake() override;
    void onEnable() override;

private:
    void switchMusic();
    void switchEffects();
    // Opens an address outside the game and hides the popup.
    void leaveFor(const std::string& address);
};
