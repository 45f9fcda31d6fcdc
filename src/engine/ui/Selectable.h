#pragma once
// The common part of the controls that the pointer presses (buttons, toggles, sliders): whether it answers at
// all, and the press feedback on its target graphic: while pressed the graphic sinks and darkens, on release it
// springs back; a control that does not answer looks grey.
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

namespace wg {

class Selectable : public Component, public IPointerDown, public IPointerUp, public IPointerEnter, public IPointerExit {
public:
    void describe(Describe& d) override;
    bool interactable() const { return _interactable; }
    void setInteractable(bool interactable);
    // Its own flag and every canvas group above it.
    bool isInteractable() const;
    bool pressed() const { return _pressed && _inside; }
    Image* targetGraphic() const;

    void onPointerDown(PointerEvent& event) override;
    void onPointerUp(PointerEvent& event) override;
    void onPointerEnter(PointerEvent& event) override;
    void onPointerExit(PointerEvent& event) override;

    static constexpr float kPressSink = 4; // canvas pixels

protected:
    void lateUpdate() override;
    void onDisable() override;

private:
    void applySink(float sink);
    void applyTint();
    Ref<Image> _target;
    bool _interactable = true;
    bool _pressed = false, _inside = false;
    bool _greyWhenDisabled = true;
    Color _pressedColor = Color::rgb(0xe0e0e0);
    Color _disabledColor = Color::rgb(0xb0b0b0);
    float _sink = 0, _sinkSpeed = 0; // pixels, pixels a second
    Weak<Object> _sunk;              // the object moved by _sink
};

} // namespace wg
