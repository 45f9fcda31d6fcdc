#pragma once
// A control that is on or off: a tap flips it, its graphic (a check mark, a lit tab) shows while it is on, and
// onValueChanged passes the new state. In a toggle group, turning one on turns the others off.
#include "engine/scene/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"

namespace wg {

class Toggle final : public Selectable, public IPointerClick {
public:
    void describe(Describe& d) override;
    void onPointerClick(PointerEvent& event) override;
    bool isOn() const { return _isOn; }
    // Raises onValueChanged only when the state changes and `notify` is set.
    void setIsOn(bool on, bool notify = true);
    ToggleGroup* group() const { return _group.get(); }
    void setGroup(ToggleGroup* group);

    Signal onValueChanged; // bool

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void showGraphic();
    bool _isOn = false;
    Ref<Object> _graphic;
    Ref<ToggleGroup> _group;
};

} // namespace wg
