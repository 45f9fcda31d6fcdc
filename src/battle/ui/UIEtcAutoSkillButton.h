#pragma once
// The automatic-skill switch of the battle screen: a press flips the saved switch and starts or stops the turns of
// the automatic skill; the button shows it blue when on and white when off.
#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

class UIEtcAutoSkillButton final : public wg::Component {
public:
    static constexpr const char* kOnSprite = "Btn_Blue";
    static constexpr const char* kOffSprite = "Btn_White";

    void describe(wg::Describe& d) override;
    void setAutoBattleText();
    void ToggleAutoSkill();

    wg::Ref<wg::Text> textUi; // not written
    std::string _mySb;
    wg::Ref<wg::Image> myImgObj, iconImg;
    // The sprite names behind the two looks, so that the atlas can name them its own way.
    std::string onSprite = kOnSprite, offSprite = kOffSprite;

protected:
    void onEnable() override;
};
