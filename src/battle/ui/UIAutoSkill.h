#pragma once
// The offer that slides in over the battle screen and sells ten waves of automatic skill for gold: the gold and the
// price, a countdown bar that sends the offer away when it runs out, and the buy button.
#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cstdint>

class UIAutoSkill final : public wg::Component {
public:
    static constexpr std::int32_t AUTOSKILL_WAVE_CNT = 10;
    static constexpr float kShownY = -371, kHiddenY = -546;
    static constexpr float kSlide = 0.5f;
    static constexpr float kCountdown = 3.5f; // seconds of real time at the speed of the moment

    void describe(wg::Describe& d) override;
    // The price at a wave: (first + wave x increase) x the automatic skill's factor, in whole numbers.
    static std::int32_t priceAt(std::int32_t waveIdx);
    void Init();
    void OnClickBuy();

    wg::Ref<wg::Slider> _slider;
    wg::Ref<wg::Text> _txtGold, _txtTitle, _txtDesc;
    wg::Ref<wg::Button> _btnBuy;
    wg::Ref<wg::Object> _transform;

protected:
    void awake() override;

private:
    void slideTo(float y);
};
