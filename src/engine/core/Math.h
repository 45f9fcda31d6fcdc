/*
 * Plain aggregates passed mostly by value, with arithmetic that works component by component. The
 * compound lerps apply the float lerp to each component. Neither arithmetic nor lerp checks its
 * input: dividing by zero gives infinity or NaN, and values of t outside 0..1 run past the ends.
 */
#pragma once
// Small value types of the 2D world and the interface: points, colours and rectangles.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace wg {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    // Scales each axis apart and is no dot product: {2, 3} * {4, 5} is {8, 15}.
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    // Compares floats exactly, so points reached by different sums may be unequal though they look
    // the same.
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    // Tints, alpha included: white leaves a colour unchanged, and two alphas of 0.5 give 0.25.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Takes 0xRRGGBB and ignores the bits above: 0xff8000 gives 1, about 0.502 and 0.
    static constexpr Color rgb(uint32_t hex, float alpha = 1) {
        return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    // White with no alpha, so a lerp from here to white changes only the alpha.
    static constexpr Color clear() { return {1, 1, 1, 0}; }
};

// Parses "#rgb", "#rrggbb" or "#rrggbbaa"; false when the text is not a colour.
bool parseColor(const char* text, Color& out);

struct Rect {
    float x = 0, y = 0, w = 0, h = 0; // x, y: the lower left corner (y grows upwards)
    // The right and top edges are outside, so a point on the border of two adjoining rectangles
    // belongs to one of them, and a rectangle without width or height contains nothing.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    constexpr Vec2 center() const { return {x + w / 2, y + h / 2}; }
    constexpr bool operator==(const Rect&) const = default;
    // Rectangles that do not meet give a size of 0 instead of a negative one: x 0, w 4 against x
    // 6, w 2 has left 6 and right 4, so w is 0.
    Rect intersect(const Rect& o) const {
        float left = std::max(x, o.x), bottom = std::max(y, o.y);
        float right = std::min(x + w, o.x + o.w), top = std::min(y + h, o.y + o.h);
        return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
    }
};

// At t = 1 rounding may miss b by a little; t = 1.5 between 10 and 20 gives 25.
constexpr float lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }
constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)}; }
constexpr Color lerp(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

} // namespace wg
