#pragma once
// A scroll view: its content moves inside a viewport that clips it, dragged by the pointer (a drag that began on a
// button inside scrolls the view, and the button gets no click), rolled by the wheel, gliding on after a flick and
// pulled back like elastic when dragged past its ends. onValueChanged passes the normalised position along the
// scrolling axis (vertical if it scrolls vertically: 1 at the top, 0 at the bottom).
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace wg {

class ScrollRect final : public Component, public IBeginDrag, public IDrag, public IEndDrag, public IScroll {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };
    void describe(Describe& d) override;
    void onPotentialDrag(PointerEvent& event) override;
    void onBeginDrag(PointerEvent& event) override;
    void onDrag(PointerEvent& event) override;
    void onEndDrag(PointerEvent& event) override;
    void onScroll(PointerEvent& event) override;

    RectTransform* content() const;
    RectTransform* viewport() const; // its own rectangle when none is set
    void setContent(RectTransform* content);
    void setMovement(Movement movement) { _movement = movement; }
    // 0..1 on each axis: x from the left end, y from the bottom end.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    Vec2 velocity() const { return _velocity; } // content units a second
    bool dragging() const { return _dragging; }
    void stopMovement() { _velocity = {}; }

    Signal onValueChanged; // float

protected:
    void awake() override;
    void lateUpdate() override;
    void onDisable() override;

private:
    bool scrolls(int axis) const { return axis == 0 ? _horizontal : _vertical; }
    Vec2 boundsOffset(Vec2 contentShift) const; // canvas pixels that bring the content back in bounds
    Vec2 toContentUnits(Vec2 canvasDelta) const;
    Vec2 toCanvasUnits(Vec2 contentDelta) const;
    void glide(float dt);
    void moveContent(Vec2 anchored);
    float normalizedOn(int axis) const;

    Ref<RectTransform> _content, _viewport;
    bool _horizontal = false, _vertical = true;
    Movement _movement = Movement::Elastic;
    float _elasticity = 0.1f; // seconds to come most of the way back
    bool _inertia = true;
    float _decelerationRate = 0.135f; // what is left of the speed after a second
    float _scrollSensitivity = 40;    // content units a wheel step
    bool _dragging = false;
    Vec2 _pointerStart, _contentStart;
    Vec2 _velocity;
    Vec2 _lastPosition;
    bool _hasLastPosition = false;
};

} // namespace wg
