#pragma once
// Keeps at most one of its toggles on (tabs, filters); unless it allows switching off, exactly one, so that
// tapping the lit tab again leaves it lit.
#include "engine/scene/Component.h"

#include <vector>

namespace wg {

class Toggle;

class ToggleGroup final : public Component {
public:
    void describe(Describe& d) override;
    bool allowSwitchOff() const { return _allowSwitchOff; }
    void setAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }
    Toggle* activeToggle() const; // the first one on, or null

    // Called by the toggles.
    void add(Toggle& toggle);
    void remove(Toggle& toggle);
    void turnedOn(Toggle& toggle);

protected:
    void start() override;

private:
    std::vector<Weak<Toggle>> _toggles;
    bool _allowSwitchOff = false;
};

} // namespace wg
