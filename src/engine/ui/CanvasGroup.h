#pragma once
// Settings for a whole subtree of the interface: an alpha that multiplies everything below it, whether its
// controls answer the pointer (interactable), and whether its elements take hits at all (blocksRaycasts).
#include "engine/scene/Alpha.h"
#include "engine/scene/Component.h"

namespace wg {

class CanvasGroup final : public Component, public IAlpha {
public:
    void describe(Describe& d) override;
    float alpha() const override { return _alpha; }
    void setAlpha(float alpha) override { _alpha = alpha; }
    bool interactable() const { return _interactable; }
    void setInteractable(bool interactable) { _interactable = interactable; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void setBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    // True when no live group at or above `object` makes its controls inert.
    static bool allowsInteraction(const Object& object);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

} // namespace wg
