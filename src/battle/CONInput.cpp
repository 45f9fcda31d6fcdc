/*
 * Turns the event system's running press counts into one key state a frame. awake takes the
 * current counts as its starting point, and update compares against them, so a changed count means
 * a new press even if the button is already up again.
 */
#include "battle/CONInput.h"

#include "battle/MGTouch.h"

#include "engine/ui/EventSystem.h"

// Made on first use, perhaps long after the start: the presses counted before then are no news to it.
void CONInput::awake() {
    if (!claimInstance() || !wg::EventSystem::exists()) return;
    const wg::EventSystem& events = wg::EventSystem::current();
    _seenPointerPresses = events.primaryPresses();
    _seenSpacePresses = events.keyPresses(wg::Key::Space);
}

void CONInput::update() {
    if (!wg::EventSystem::exists()) {
        _keyStatus = eKeyStatus::None;
        return;
    }
    const wg::EventSystem& events = wg::EventSystem::current();
    const std::uint64_t pointer = events.primaryPresses(), space = events.keyPresses(wg::Key::Space);
    const bool began = pointer != _seenPointerPresses || space != _seenSpacePresses;
    _seenPointerPresses = pointer;
    _seenSpacePresses = space;
    const bool held = events.primaryPressed() || events.keyHeld(wg::Key::Space);
    if (began)
        _keyStatus = eKeyStatus::KeyDown;
    else if (held)
        _keyStatus = eKeyStatus::KeyHold;
    else
        _keyStatus = _wasDown ? eKeyStatus::KeyUp : eKeyStatus::None;
    // A tap within one frame has began true and held false. It still counts as down, giving
    // KeyDown now and KeyUp in the next frame.
    _wasDown = began || held;
    _worldPoint = MGTouch::toWorld(events.pointerPosition());
}
