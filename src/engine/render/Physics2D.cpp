/*
 * Finds the enabled colliders under a point or along a ray. Colliders join a shared list when
 * enabled and leave it when disabled or destroyed, and both queries test that whole list. Boxes
 * are tested in their object's local space through the inverse transform, so rotation and scale
 * need no special case; circles are tested in world space and stay round under uneven scaling.
 */
#include "engine/render/Physics2D.h"

#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace wg {

namespace {

std::vector<Collider2D*>& liveColliders() {
    static std::vector<Collider2D*> colliders;
    return colliders;
}

// Erasing a collider that is no longer listed does nothing, so disabling and then destroying one
// is fine.
void forget(Collider2D* collider) { std::erase(liveColliders(), collider); }

// Where a ray (in the box's own space) enters a box centred at the origin: the slab method.
std::optional<float> rayBox(Vec2 origin, Vec2 direction, Vec2 half) {
    // Starting enter at 0 makes an origin inside the box give 0, and a box wholly behind the ray
    // ends with leave below 0, a miss.
    float enter = 0, leave = INFINITY;
    const float o[2] = {origin.x, origin.y}, d[2] = {direction.x, direction.y}, h[2] = {half.x, half.y};
    for (int axis = 0; axis < 2; ++axis) {
        // A ray parallel to this pair of sides would divide by zero; it either misses outright or
        // is not limited by this axis.
        if (d[axis] == 0) {
            if (std::abs(o[axis]) > h[axis]) return std::nullopt;
            continue;
        }
        // From x = -5 in direction 1 with a half width of 1, the sides are met at 4 and 6.
        float t1 = (-h[axis] - o[axis]) / d[axis], t2 = (h[axis] - o[axis]) / d[axis];
        enter = std::max(enter, std::min(t1, t2));
        leave = std::min(leave, std::max(t1, t2));
    }
    if (enter > leave) return std::nullopt;
    return enter;
}

std::optional<float> rayCircle(Vec2 origin, Vec2 direction, Vec2 center, float radius) {
    Vec2 to = origin - center;
    float c = to.x * to.x + to.y * to.y - radius * radius;
    if (c <= 0) return 0.0f;
    // The quadratic's leading factor is left out, so direction must have length 1. From 5 units
    // away, straight at a circle of radius 2: b = -5, c = 21, the discriminant is 4 and the entry
    // is at 5 - 2 = 3.
    float b = to.x * direction.x + to.y * direction.y;
    float discriminant = b * b - c;
    if (b > 0 || discriminant < 0) return std::nullopt;
    return -b - std::sqrt(discriminant);
}

} // namespace

Collider2D::~Collider2D() { forget(this); }

void Collider2D::describe(Describe& d) {
    d.choice("shape", shape, {"box", "circle"});
    d.field("size", size);
    d.field("radius", radius);
    d.field("offset", offset);
}

void Collider2D::onEnable() { liveColliders().push_back(this); }

void Collider2D::onDisable() { forget(this); }

float Collider2D::depth() const { return object().position().z; }

bool Collider2D::contains(Vec2 world) const {
    Affine toWorld = object().localToWorld();
    if (shape == Shape::Circle) {
        Vec2 scale = object().lossyScale();
        float r = radius * std::max(std::abs(scale.x), std::abs(scale.y));
        return (world - toWorld.apply(offset)).length() <= r;
    }
    Vec2 local = toWorld.inverse().apply(world) - offset;
    return std::abs(local.x) <= size.x / 2 && std::abs(local.y) <= size.y / 2;
}

std::optional<float> Collider2D::rayDistance(Vec2 origin, Vec2 direction) const {
    Affine toWorld = object().localToWorld();
    if (shape == Shape::Circle) {
        Vec2 scale = object().lossyScale();
        return rayCircle(origin, direction, toWorld.apply(offset),
                         radius * std::max(std::abs(scale.x), std::abs(scale.y)));
    }
    // In the box's space the ray keeps its parameter, so the distance found there is the world distance.
    Affine toLocal = toWorld.inverse();
    // The mapped direction must not be normalised again: at scale 2 its length is 0.5, so a side 1
    // local unit away gives 2, the world distance.
    return rayBox(toLocal.apply(origin) - offset, toLocal.applyVector(direction), size / 2);
}

namespace Physics2D {

std::vector<Collider2D*> overlapPoint(Vec2 world) {
    std::vector<Collider2D*> hits;
    for (Collider2D* c : liveColliders())
        if (c->contains(world)) hits.push_back(c);
    // Being stable, the sort leaves colliders of equal depth in the order they were enabled.
    std::stable_sort(hits.begin(), hits.end(), [](Collider2D* a, Collider2D* b) { return a->depth() < b->depth(); });
    return hits;
}

std::optional<RaycastHit> raycast(Vec2 origin, Vec2 direction, float distance) {
    float length = direction.length();
    if (length == 0) return std::nullopt;
    Vec2 unit = direction / length;
    std::optional<RaycastHit> best;
    for (Collider2D* c : liveColliders()) {
        auto t = c->rayDistance(origin, unit);
        if (!t || *t > distance) continue;
        bool nearer = !best || *t < best->distance || (*t == best->distance && c->depth() < best->collider->depth());
        if (nearer) best = RaycastHit{c, origin + unit * *t, *t};
    }
    return best;
}

} // namespace Physics2D
} // namespace wg
