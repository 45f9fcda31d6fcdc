/*
 * Gives each button a listener with its own copy of the handler, so the caller may pass a
 * temporary; empty entries are skipped.
 */
#include "lobby/NamedButtons.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

namespace lobby {

void bindNamedButtons(const wg::RefList<wg::Button>& buttons, const wg::Tracked* owner,
                      const std::function<void(wg::Object&)>& handler) {
    for (const auto& entry : buttons) {
        wg::Button* button = entry.get();
        if (!button) continue;
        // Held weakly, so the listener neither keeps the object alive nor hands a destroyed one to
        // the handler.
        wg::Weak<wg::Object> object(&button->object());
        button->onClick.clearListeners();
        button->onClick.add(owner, [handler, object] {
            if (wg::Object* pressed = object.get()) handler(*pressed);
        });
    }
}

} // namespace lobby
