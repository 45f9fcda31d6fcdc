/*
 * Null-tolerant helpers for the lobby's screens: a missing part, control or label makes a call do
 * nothing, so callers need not test their template references first.
 */
#include "lobby/LobbyShared.h"

#include "foundation/Global.h"
#include "foundation/MGSound.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <variant>

namespace lobby {

void setShown(wg::Object* object, bool shown) {
    if (object) object->setActive(shown);
}

// Reads the object's own switch only: a part that is on under a hidden parent still counts as
// shown.
bool isShown(const wg::Object* object) { return object && object->activeSelf(); }

void rebind(wg::Button* button, const wg::Tracked* owner, std::function<void()> fn) {
    if (!button) return;
    button->onClick.clearListeners();
    button->onClick.add(owner, std::move(fn));
}

void rebind(wg::Toggle* toggle, const wg::Tracked* owner, std::function<void(bool)> fn) {
    if (!toggle) return;
    toggle->onValueChanged.clearListeners();
    // A bool argument is taken as it is; any other is read as a number, where 0 means off.
    toggle->onValueChanged.add(owner, [fn = std::move(fn)](const wg::ActionArg& arg) {
        const bool* on = std::get_if<bool>(&arg);
        fn(on ? *on : wg::actionInt(arg) != 0);
    });
}

std::string textWith(const char* textId, std::int64_t number) {
    return wg::formatText(Global::getText(textId), {number});
}

void setText(wg::Text* label, const std::string& text) {
    if (label) label->setText(text);
}

void playSound(const char* clip) {
    // Tested first, so that a sound asked for without a sound manager is dropped.
    if (MGSound::exists()) MGSound::instance().playEff(clip);
}

} // namespace lobby
