#pragma once
// The play-speed button: a press steps through the time scales that the player's boosts, items and returns allow,
// and the chosen one is saved and comes back with the next match.
#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <vector>

class UIEtcPlaySpeedChange final : public wg::Component {
public:
    static constexpr std::int32_t kSpeed3Index = 4;   // the index that needs a speed-3 boost or item
    static constexpr std::int32_t kFallbackIndex = 1; // where a lapsed speed-3 choice falls back to
    static constexpr float kItemSpeed25 = 2.5f, kItemSpeed3 = 3.0f;

    void describe(wg::Describe& d) override;
    void RefreshText();
    void ChangeSpeedToNext();
    // How many of the rates the player may choose from now.
    std::int32_t selectableRates() const;

    std::vector<float> rates{1, 1.5f, 2, 2.5f, 3}; // the selectable time scales
    wg::Ref<wg::Text> textUi;
    wg::Ref<wg::Object> imgSpeed1x, imgSpeed2x;
    float currentRate = 1;

protected:
    void onEnable() override;
    void start() override;

private:
    void applyIndex();
};
