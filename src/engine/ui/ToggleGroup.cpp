#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace wg {

void ToggleGroup::describe(Describe& d) { d.field("allowSwitchOff", _allowSwitchOff); }

void ToggleGroup::add(Toggle& toggle) {
    std::erase_if(_toggles, [&](const Weak<Toggle>& t) { return !t || t.get() == &toggle; });
    _toggles.emplace_back(&toggle);
    if (toggle.isOn()) turnedOn(toggle); // the newest lit toggle wins
}

void ToggleGroup::remove(Toggle& toggle) {
    std::erase_if(_toggles, [&](const Weak<Toggle>& t) { return !t || t.get() == &toggle; });
}

void ToggleGroup::turnedOn(Toggle& toggle) {
    auto others = _toggles; // turning one off may call back into the group
    for (auto& other : others)
        if (other && other.get() != &toggle) other->setIsOn(false);
}

Toggle* ToggleGroup::activeToggle() const {
    for (auto& t : _toggles)
        if (t && t->isOn()) return t.get();
    return nullptr;
}

void ToggleGroup::start() {
    // A group that may not be empty lights its first toggle when the template lit none.
    if (!_allowSwitchOff && !activeToggle() && !_toggles.empty() && _toggles.front()) _toggles.front()->setIsOn(true);
}

} // namespace wg
