#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along the slider: the fill rectangle
// stretches to the value and the handle sits at it. onValueChanged passes the new value.
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace wg {

class Slider final : public Selectable, public IBeginDrag, public IDrag {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    void describe(Describe& d) override;
    void onPointerDown(PointerEvent& event) override;
    void onBeginDrag(PointerEvent& event) override;
    void onDrag(PointerEvent& event) override;

    float value() const { return _value; }
    void setValue(float value, bool notify = true);
    float normalizedValue() const;
    void setNormalizedValue(float t);

    Signal onValueChanged; // float

protected:
    void awake() override { showValue(); }

private:
    float clampValue(float value) const;
    void setFromPointer(Vec2 canvasPos);
    void showValue();
    bool vertical() const { return _direction == Direction::BottomToTop || _direction == Direction::TopToBottom; }
    bool reversed() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }
    float _min = 0, _max = 1, _value = 0;
    bool _wholeNumbers = false;
    Direction _direction = Direction::LeftToRight;
    Ref<RectTransform> _fill, _handle;
};

} // namespace wg
