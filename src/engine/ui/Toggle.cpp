/*
 * Keeps the on state, the graphic and the group in step, with setIsOn as the path for taps, the
 * setOn action and the group's own calls.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Object.h"
#include "engine/ui/ToggleGroup.h"

namespace wg {

void Toggle::describe(Describe& d) {
    Selectable::describe(d);
    d.field("isOn", _isOn);
    d.ref("graphic", _graphic);
    d.ref("group", _group);
    d.event("onValueChanged", onValueChanged);
    d.action("setOn", [this](const ActionArg& arg) { setIsOn(actionInt(arg, 1) != 0); });
}

void Toggle::awake() { showGraphic(); }

void Toggle::onEnable() {
    if (_group) _group->add(*this);
}

void Toggle::onDisable() {
    Selectable::onDisable();
    if (_group) _group->remove(*this);
}

void Toggle::onPointerClick(PointerEvent&) {
    if (!isInteractable()) return;
    if (_isOn && _group && !_group->allowSwitchOff()) return; // the lit tab stays lit
    setIsOn(!_isOn);
}

void Toggle::setIsOn(bool on, bool notify) {
    if (_isOn == on) return;
    _isOn = on;
    showGraphic();
    // The group turns the others off through their setIsOn, so their events come before this
    // one's.
    if (on && _group && isActiveAndEnabled()) _group->turnedOn(*this);
    if (notify) onValueChanged.invoke(on);
}

// An inactive toggle only stores the group; onEnable joins it later.
void Toggle::setGroup(ToggleGroup* group) {
    if (_group && isActiveAndEnabled()) _group->remove(*this);
    _group.set(group);
    if (group && isActiveAndEnabled()) group->add(*this);
}

void Toggle::showGraphic() {
    if (_graphic) _graphic->setActive(_isOn);
}

} // namespace wg
