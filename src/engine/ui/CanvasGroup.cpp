#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Object.h"
#include "engine/scene/TreePass.h"

namespace wg {

namespace {

bool isGroup(Component& c) { return dynamic_cast<CanvasGroup*>(&c) != nullptr; }
// Every selectable asks after the groups above it each frame: the pass marks them, so that the walk up tests a
// bit instead of casting every component on the way, and skips the objects that hold no group at all.
const TreePass gGroups(&isGroup);

} // namespace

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
    for (const Object* o = &object; o; o = o->parent()) {
        if (!gGroups.holds(*o)) continue;
        for (auto& c : o->components())
            if (gGroups.has(*c) && c->isActiveAndEnabled() && !static_cast<CanvasGroup&>(*c)._interactable)
                return false;
    }
    return true;
}

} // namespace wg
