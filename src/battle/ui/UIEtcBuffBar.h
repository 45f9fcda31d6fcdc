#pragma once
// The bar of bought boosts (automatic mana, speed 2.5 and speed 3): shows each that is running with the time it
// has left, and counts the limited ones down once a second of game time, saving each step.
#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Text.h"

#include <string>

class UIEtcBuffBar final : public wg::Component {
public:
    static constexpr const char* kUnlimited = "∞";
    static constexpr float kTickSeconds = 1;

    void describe(wg::Describe& d) override;
    void refreshBuffInfo();
    wg::Routine UpdateTxt();
    // One countdown step: the faster speed boost first, only one of the two; the mana boost beside it.
    void tick();

    std::string _mySb;
    wg::Ref<wg::Object> _automanaObj, _speed25Obj, _speed3Obj;
    wg::Ref<wg::Text> _automanaCountText, _speed25CountText, _speed3CountText;

protected:
    void onEnable() override;
    void onDisable() override;
};
