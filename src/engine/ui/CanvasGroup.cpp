#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Object.h"

namespace wg {

void CanvasGroup::describe(Describe& d) {
    d.field("alpha", _alpha);
    d.field("interactable", _interactable);
    d.field("blocksRaycasts", _blocksRaycasts);
    d.action("setAlpha", [this](const ActionArg& arg) {
        if (auto* f = std::get_if<float>(&arg))
            _alpha = *f;
        else
            _alpha = static_cast<float>(actionInt(arg, 1));
    });
}

bool CanvasGroup::allowsInteraction(const Object& object) {
    for (const Object* o = &object; o; o = o->parent())
        for (auto& c : o->components())
            if (auto* group = dynamic_cast<CanvasGroup*>(c.get()); group && group->isActiveAndEnabled())
                if (!group->_interactable) return false;
    return true;
}

} // namespace wg
