#pragma once
// The look and the flip shared by the battle screen's saved on/off switches: a press flips the saved value, and the
// button's face takes the "on" sprite and a white icon while it is on, the "off" sprite and a grey icon while off.
#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

class UIEtcAutoSwitchButton : public wg::Component {
public:
    static constexpr const char* kOffSprite = "Btn_White";

    void describe(wg::Describe& d) override;
    void setAutoBattleText();

    wg::Ref<wg::Text> textUi; // not written
    std::string _mySb;
    wg::Ref<wg::Image> myImgObj, iconImg;
    // The sprite names behind the two looks, so that the atlas can name them its own way.
    std::string onSprite, offSprite = kOffSprite;

protected:
    // `value` is the saved switch this button shows, stored under `prefKey`.
    UIEtcAutoSwitchButton(std::int32_t& value, const char* prefKey, const char* onSpriteName)
        : onSprite(onSpriteName), _value(value), _prefKey(prefKey) {}

    // Flips the saved switch, stores it and refreshes the face.
    void flip();

private:
    std::int32_t& _value;
    const char* _prefKey;
};
