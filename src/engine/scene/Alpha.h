#pragma once
// What fades and tints talk to: a component with an opacity (an image, a text, a canvas group, a sprite) implements
// IAlpha, one with a colour implements IColor, and tweens and animator clips find it on an object without knowing
// its type.
#include "engine/core/Math.h"

namespace wg {

class Object;
class Component;

class IAlpha {
public:
    virtual ~IAlpha() = default;
    virtual float alpha() const = 0;
    virtual void setAlpha(float alpha) = 0;
};

class IColor {
public:
    virtual ~IColor() = default;
    virtual Color color() const = 0;
    virtual void setColor(Color color) = 0;
};

// The first component of the object that has an opacity (or a colour); null when none has.
IAlpha* findAlpha(const Object& object, Component** component = nullptr);
IColor* findColor(const Object& object, Component** component = nullptr);

} // namespace wg
