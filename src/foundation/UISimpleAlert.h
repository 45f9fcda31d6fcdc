#pragma once
// The short alert: a line of text that rises from just above the middle of the screen and fades, then goes.
// It runs on real time, so that it takes the same time at every play speed and also while the game is paused.
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

class UISimpleAlert final : public wg::Component {
public:
    static constexpr float kStartY = 120;
    static constexpr float kEndY = 200;
    static constexpr float kRiseSeconds = 1.35f;
    static constexpr float kFadeDelaySeconds = 0.8f;
    static constexpr float kFadeSeconds = 0.5f;

    void describe(wg::Describe& d) override;

    wg::Ref<wg::Text> _txtDesc;

protected:
    void start() override;
};
