#pragma once
// Shapes in the world for picking things by a point or a ray (a tap on a unit, a drop target): a box or a circle
// on an object, in world units, following its object's transform. Nothing here moves or collides.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace wg {

class Collider2D final : public Component {
public:
    enum class Shape { Box, Circle };
    Shape shape = Shape::Box;
    Vec2 size{1, 1};     // box, in the object's local units
    float radius = 0.5f; // circle, scaled by the larger of the object's scales
    Vec2 offset;         // from the object's origin, in its local units

    ~Collider2D() override;
    void describe(Describe& d) override;

    bool contains(Vec2 world) const;
    // The distance along a ray of unit `direction` to where it enters this shape (0 when it starts inside).
    std::optional<float> rayDistance(Vec2 origin, Vec2 direction) const;
    float depth() const; // its object's z

protected:
    void onEnable() override;
    void onDisable() override;
};

struct RaycastHit {
    Collider2D* collider = nullptr;
    Vec2 point;
    float distance = 0;
};

namespace Physics2D {

// Every live collider under the point, nearest (smallest z) first.
std::vector<Collider2D*> overlapPoint(Vec2 world);
// The first live collider along the ray within `distance`; the nearer in z on a tie.
std::optional<RaycastHit> raycast(Vec2 origin, Vec2 direction, float distance);

} // namespace Physics2D
} // namespace wg
