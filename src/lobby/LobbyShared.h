#pragma once
// Small steps that the lobby's screens share: showing a part that a template may leave out, binding a control in
// code beside what its template binds, the texts formed from a text id, and a sound. How they dress the kit's
// prices and faces is in KitLooks.h.
#include "engine/core/Handle.h"

#include <cstdint>
#include <functional>
#include <string>

namespace wg {
class Button;
class Object;
class Text;
class Toggle;
} // namespace wg

namespace lobby {

// Nothing when the part is missing.
void setShown(wg::Object* object, bool shown);
bool isShown(const wg::Object* object);
// Drops the listeners that code added before and adds `fn` for `owner`; what the template binds stays, as the
// template's bindings are the screen's layout.
void rebind(wg::Button* button, const wg::Tracked* owner, std::function<void()> fn);
void rebind(wg::Toggle* toggle, const wg::Tracked* owner, std::function<void(bool)> fn);
// The text of an id with "{0}" filled by a number.
std::string textWith(const char* textId, std::int64_t number);
void setText(wg::Text* label, const std::string& text);
void playSound(const char* clip);

} // namespace lobby
