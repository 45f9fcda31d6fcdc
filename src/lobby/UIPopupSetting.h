#pragma once
// The frame around the options popup of the top bar, whose one control is its close button: a click, and the
// frame with everything in it hides.
#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"

#include <string>

class UIPopupSetting final : public wg::Component {
public:
    void describe(wg::Describe& d) override;
    void btnClickClose();

    wg::Ref<wg::Object> _closeBtnObj;
    std::string _sb;

protected:
    void awake() override;
};
