#pragma once
// A pressable control: a tap (press and release on it, without dragging) raises onClick, which templates bind to
// actions of the screen ("onClick": "UIRootLobby.btnBattle"), and plays its click sound through the sound hook.
#include "engine/ui/Selectable.h"

#include <functional>
#include <string>

namespace wg {

class Button final : public Selectable, public IPointerClick {
public:
    void describe(Describe& d) override;
    void onPointerClick(PointerEvent& event) override;
    // A tap from code (or a test): the same as the pointer's, sound included; nothing when it does not answer.
    void click();
    const std::string& clickSound() const { return _clickSound; }
    void setClickSound(std::string clip) { _clickSound = std::move(clip); }

    Signal onClick;
    // Set by the application: plays a clip by name.
    static inline std::function<void(const std::string&)> soundHook;

private:
    std::string _clickSound;
};

} // namespace wg
