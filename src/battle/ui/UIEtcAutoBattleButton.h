#pragma once
// The auto-battle switch of the battle screen: a press flips the saved switch, which the match reads after each
// won wave; the button shows it orange when on and white when off.
#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

class UIEtcAutoBattleButton final : public wg::Component {
public:
    static constexpr const char* kOnSprite = "Btn_Orange";
    static constexpr const char* kOffSprite = "Btn_White";

    void describe(wg::Describe& d) override;
    void setAutoBattleText();
    void ToggleAutoBattle();

    wg::Ref<wg::Text> textUi; // not written
    std::string _mySb;
    wg::Ref<wg::Image> myImgObj, iconImg;
    // The sprite names behind the two looks, so that the atlas can name them its own way.
    std::string onSprite = kOnSprite, offSprite = kOffSprite;

protected:
    void onEnable() override;
};
