#pragma once
// A panel of a screen that shows the native advertisement that the advertising service loaded last: its icon,
// choices logo, headline, call to action and advertiser. Hidden until one arrives.
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class NativeAdsController final : public wg::Component {
public:
    void describe(wg::Describe& d) override;

    wg::Ref<wg::Object> adNativePanel;
    wg::Ref<wg::Image> adIcon, adChoices;
    wg::Ref<wg::Text> adHeadline, adCallToAction, adAdvertiser;

protected:
    void start() override;
    void update() override;
};
