/*
 * Moves and fades the alert with two separate tweens that start together, the fade after a delay,
 * and destroys the object when the fade completes.
 */
#include "foundation/UISimpleAlert.h"

#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"

void UISimpleAlert::describe(wg::Describe& d) { d.ref("_txtDesc", _txtDesc); }

void UISimpleAlert::start() {
    wg::Object& self = object();
    self.setLocalPosition(wg::Vec2{0, kStartY});
    wg::Tween::moveLocalY(self, kEndY, kRiseSeconds).setUpdate(true);
    wg::Tween::fade(self, 0, kFadeSeconds).delay(kFadeDelaySeconds).setUpdate(true).onComplete(this, [this] {
        object().destroy();
    });
}
