#pragma once
// Clips its object's children to its rectangle, in drawing and in hit tests: what lies outside is neither seen nor
// touched. (The object's own graphic is not clipped by it.)
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace wg {

class RectMask final : public Component {
public:
    Rect clipRect() const; // canvas pixels
};

} // namespace wg
