#pragma once
// The tap target of one map slot of the town: a button over the building that stands there, or over the empty
// ground where one can be placed.
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

#include <cstdint>

class UITownSlot final : public wg::Component {
public:
    void describe(wg::Describe& d) override;
    void OnClickSlot();

    std::int32_t _slotNo = 0;
    std::int32_t _bldg = -1; // building number standing here, -1 none
    wg::Ref<wg::Button> _btnSlot;

protected:
    void awake() override;
};
