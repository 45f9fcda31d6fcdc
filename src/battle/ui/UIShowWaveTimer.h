#pragma once
// The wave bar: "WAVE n" and the progress of the wave's spawn timer.
#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

class UIShowWaveTimer final : public wg::Component {
public:
    static constexpr const char* kWaveForm = "WAVE {0}";
    static constexpr float kLabelY = 2.8f;

    void describe(wg::Describe& d) override;

    wg::Ref<wg::Slider> _wavSlider;
    wg::Ref<wg::Text> _waveNumText;
    std::int32_t _prevWavInt = 0, _curWavInt = 0;
    std::string _mySb;

protected:
    void onEnable() override;
    void update() override;
};
