#pragma once
// Draws a sprite in its object's rectangle: stretched, nine-sliced, or filled part-way (a bar that fills from one
// side, or a clock face that fills round from a side). Without a sprite it is a plain coloured rectangle. It takes
// pointer hits unless told not to, and asks the layout for its sprite's size.
#include "engine/scene/Alpha.h"
#include "engine/scene/Component.h"
#include "engine/ui/Drawable.h"
#include "engine/ui/Layout.h"

#include <string>

namespace wg {

class Image final : public Component, public UIDrawable, public ILayoutSource, public IAlpha, public IColor {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    using FillOrigin = int;

    void describe(Describe& d) override;
    void drawUI(DrawContext& context) override;
    bool raycastTarget() const override { return _raycastTarget; }
    LayoutSizes layoutSizes() const override;

    const std::string& sprite() const { return _sprite; }
    void setSprite(std::string name) { _sprite = std::move(name); }
    Color color() const override { return _color; }
    void setColor(Color color) override { _color = color; }
    float alpha() const override { return _color.a; }
    void setAlpha(float alpha) override { _color.a = alpha; }
    bool grey() const { return _grey; }
    void setGrey(bool grey) { _grey = grey; }
    Type type() const { return _type; }
    void setType(Type type) { _type = type; }
    float fillAmount() const { return _fillAmount; }
    void setFillAmount(float amount);
    void setFill(FillMethod method, FillOrigin origin, bool clockwise = true);
    void setPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    void setRaycastTarget(bool target) { _raycastTarget = target; }

    // Set by a control over its graphic (pressed, disabled): multiplies the colour, and may force the grey look.
    void setTint(Color tint) { _tint = tint; }
    Color tint() const { return _tint; }
    void setForceGrey(bool grey) { _forceGrey = grey; }

private:
    void drawFilled(DrawContext& context, const SpriteFrame* frame, const Rect& rect, Color color) const;
    std::string _sprite;
    Color _color = Color::white();
    Color _tint = Color::white();
    bool _grey = false, _forceGrey = false;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    FillOrigin _fillOrigin = 0;
    bool _clockwise = true;
    float _fillAmount = 1;
    float _sliceScale = 1;
    bool _preserveAspect = false;
    bool _raycastTarget = true;
};

} // namespace wg
