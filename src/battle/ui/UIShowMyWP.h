#pragma once
// The player's WP gauge: the number and the bar of the wonder points, with a mark between each two points. It
// also publishes where its icon stands (pickups fly there) and, at its first frame, gives the match its
// starting WP from the mana tree.
#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

class UIShowMyWP final : public wg::Component {
public:
    static constexpr float kGaugeWidth = 400;       // the marks spread over this many pixels of the bar
    static constexpr float kStartWpPerTree = 0.05f; // of the maximum, per mana-tree upgrade

    void describe(wg::Describe& d) override;
    // The WP a match starts with.
    static float startWp(float maxWp, std::int32_t manaTreeUpgrades);

    wg::Ref<wg::Text> _myWPText;
    wg::Ref<wg::Slider> _mySlider;
    std::int32_t _prevWPInt = 0, _curWPInt = 0;
    std::string _mySb;
    wg::Ref<wg::Object> _temp; // the WP icon
    wg::RefList<wg::Object> _gageLine;

protected:
    void awake() override;
    void start() override;
    void update() override;
};
