/*
 * Sorts SDL events by type and passes them to the event system, with pointer positions converted
 * from window to canvas coordinates. The result tells the caller whether the event was used up;
 * unknown keys and window events are left to it. No state is kept here: syncTextInput compares the
 * event system's wish with SDL's own state each time.
 */
#include "engine/ui/SdlInput.h"

#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"

#include <SDL.h>

#include <optional>

namespace wg {

namespace {

int buttonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    // The left button and any extra buttons count as 0, the button that scroll views and sliders
    // act on.
    default:
        return 0;
    }
}

// An empty result means that the interface has no use for the key, and handle then returns false.
std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_SPACE:
        return Key::Space;
    default:
        return std::nullopt;
    }
}

Vec2 canvasPoint(const Renderer& renderer, int x, int y) {
    return renderer.windowToCanvas({static_cast<float>(x), static_cast<float>(y)});
}

} // namespace

bool SdlInput::handle(const SDL_Event& event, EventSystem& events, const Renderer& renderer) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        events.pointerDown(canvasPoint(renderer, event.button.x, event.button.y), buttonIndex(event.button.button));
        return true;
    case SDL_MOUSEBUTTONUP:
        events.pointerUp(canvasPoint(renderer, event.button.x, event.button.y), buttonIndex(event.button.button));
        return true;
    case SDL_MOUSEMOTION:
        events.pointerMove(canvasPoint(renderer, event.motion.x, event.motion.y));
        return true;
    case SDL_MOUSEWHEEL: {
        // With flipped scrolling SDL reports both axes with the opposite sign, so a y of -1 is
        // turned back into 1.
        float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        events.wheel({static_cast<float>(event.wheel.x) * flip, static_cast<float>(event.wheel.y) * flip});
        return true;
    }
    case SDL_KEYDOWN:
        if (auto key = keyOf(event.key.keysym.sym)) {
            // Holding a key down sends further key-down events; the flag lets the receiver tell
            // them from the first press.
            events.key(*key, event.key.repeat != 0);
            return true;
        }
        return false;
    case SDL_KEYUP:
        if (auto key = keyOf(event.key.keysym.sym)) {
            events.keyUp(*key);
            return true;
        }
        return false;
    case SDL_TEXTINPUT:
        // SDL delivers typed text as UTF-8, so one character may take several bytes.
        events.textInput(event.text.text);
        return true;
    case SDL_WINDOWEVENT:
        // The release may never reach a window that has lost the focus, so the press is cancelled
        // here. The event still counts as unhandled, so the caller can react to it too.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.cancelPointer();
        return false;
    default:
        return false;
    }
}

void SdlInput::syncTextInput(const EventSystem& events) {
    bool wanted = events.wantsTextInput();
    // SDL is called only when the state has to change, not in each frame.
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

} // namespace wg
