/*
 * Funnels a pointer click, the described "click" action and calls from code into click(), which
 * plays the sound, if one is set, before it raises onClick.
 */
#include "engine/ui/Button.h"

namespace wg {

void Button::describe(Describe& d) {
    Selectable::describe(d);
    d.event("onClick", onClick);
    d.field("clickSound", _clickSound, FieldKind::Clip);
    d.action("click", [this] { click(); });
}

void Button::onPointerClick(PointerEvent&) { click(); }

void Button::click() {
    if (!isInteractable() || !isActiveAndEnabled()) return;
    if (!_clickSound.empty() && soundHook) soundHook(_clickSound);
    onClick.invoke();
}

} // namespace wg
