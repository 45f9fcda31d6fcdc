#pragma once
// Turns the window's events into the event system's feed: the mouse (touches arrive as mouse events too) in
// canvas pixels through the renderer's placement, the wheel, the keys an input field and the back key need, and
// typed text. It also asks the window for text input while an input field is selected.
union SDL_Event;

namespace wg {

class EventSystem;
class Renderer;

class SdlInput {
public:
    // True when the event was for the interface.
    static bool handle(const SDL_Event& event, EventSystem& events, const Renderer& renderer);
    // Once a frame: starts or stops the platform's text input to match the selection.
    static void syncTextInput(const EventSystem& events);
};

} // namespace wg
