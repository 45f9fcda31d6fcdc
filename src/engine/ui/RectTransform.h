#pragma once
// The rectangle of an interface object, anchored in its parent's: anchors (fractions of the parent's rectangle),
// a pivot, an anchored position and a size delta, as a screen's template writes them. The object's own local
// position adds to the anchored position (so that a tween of the position moves interface objects too), and its
// scale, and every parent's, scales the rectangle about its pivot. Rotation plays no part in layout.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace wg {

// Where an interface object's own coordinates lie on the canvas: canvas = origin + scale * local.
struct RectFrame {
    Vec2 origin;      // the pivot on the canvas
    Vec2 scale{1, 1}; // the product of the scales down to this object
    Rect local;       // the rectangle in the object's own units, about its pivot
    Rect canvasRect() const;
    Vec2 toCanvas(Vec2 local) const { return origin + scale * local; }
    Vec2 toLocal(Vec2 canvas) const;
};

// The anchor presets that templates name: they set the anchors and the pivot together.
enum class AnchorPreset {
    Custom,
    Stretch,
    Center,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    StretchTop,
    StretchBottom,
    StretchLeft,
    StretchRight,
    StretchMiddle,
    StretchCenter
};

class RectTransform final : public Component {
public:
    void describe(Describe& d) override;

    Vec2 anchorMin() const { return _anchorMin; }
    Vec2 anchorMax() const { return _anchorMax; }
    Vec2 pivot() const { return _pivot; }
    Vec2 anchoredPosition() const { return _anchoredPosition; }
    Vec2 sizeDelta() const { return _sizeDelta; }
    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 pivot);
    void setAnchoredPosition(Vec2 pos);
    void setSizeDelta(Vec2 delta);
    // Sets anchors and pivot; on an axis that it stretches, the size delta becomes 0 (fill the parent).
    void applyPreset(AnchorPreset preset);

    // The size in the object's own units (before scale), from the parent's rectangle.
    Vec2 size() const;
    // Sets the size in own units, whatever the anchors.
    void setSize(Vec2 size);
    // Insets from the anchor corners: lower left and upper right, like margins of a stretched rectangle.
    Vec2 offsetMin() const;
    void setOffsets(Vec2 min, Vec2 max);
    // Places the rectangle at `r`, given in the parent's rectangle (x from its left, y from its bottom, own units).
    void placeInParent(const Rect& r);

    RectFrame frame() const;
    Rect rect() const { return frame().canvasRect(); } // canvas pixels
    bool contains(Vec2 canvasPoint) const { return rect().contains(canvasPoint); }

    // The frame of any object of an interface tree; one without a RectTransform takes its parent's rectangle.
    static RectFrame frameOf(const Object* object);
    static RectFrame screenFrame();

protected:
    void attached() override;
    void onEnable() override;
    void onDisable() override;

private:
    Rect parentLocal() const; // the parent's rectangle in the parent's own units
    bool fillsScreen() const;

    Vec2 _anchorMin{0.5f, 0.5f}, _anchorMax{0.5f, 0.5f}, _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta{100, 100};
};

} // namespace wg
