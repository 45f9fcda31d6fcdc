/*
 * Evaluates easing curves through one table of names and functions, indexed by the enum's value.
 * The out and in-out forms are mostly derived from an in curve by mirroring; Back and Elastic have
 * in-out formulas of their own. ease clamps its input and answers both ends itself before it calls
 * a curve. easeName and parseEase use the same table, so an entry and its enum value must keep the
 * same place.
 */
#include "engine/core/Ease.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace wg {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 2 * kPi / 3;
constexpr float kElasticInOutPeriod = 2 * kPi / 4.5f;
constexpr float kExpoSteepness = 10;

// Four parabolas that meet at 1, because n is d squared: at t = 1/d the first gives n/d² = 1, and
// the second falls from there to 0.75 at 1.5/d and climbs back. Each later return shifts t to its
// own low point before using it.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return (t -= 1.5f / d, n * t * t + 0.75f);
    if (t < 2.5f / d) return (t -= 2.25f / d, n * t * t + 0.9375f);
    return (t -= 2.625f / d, n * t * t + 0.984375f);
}

// An in-out curve from an in curve: the first half runs it, the second half mirrors it.
template <float (*In)(float)> float inOut(float t) { return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2; }
// The in curve turned half round: out<inQuad>(0.25) is 1 - 0.75 * 0.75 = 0.4375.
template <float (*In)(float)> float out(float t) { return 1 - In(1 - t); }

float linear(float t) { return t; }
float inQuad(float t) { return t * t; }
float inCubic(float t) { return t * t * t; }
float inQuart(float t) { return t * t * t * t; }
float inSine(float t) { return 1 - std::cos(t * kPi / 2); }
float inExpo(float t) { return t <= 0 ? 0 : std::pow(2.0f, kExpoSteepness * t - kExpoSteepness); }
// Dips to about -0.1 near t = 0.42, so outBack rises to about 1.1; callers must bear values
// outside 0..1.
float inBack(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }
float inOutBack(float t) {
    constexpr float s = kBackInOutOvershoot;
    if (t < 0.5f) return (2 * t) * (2 * t) * ((s + 1) * 2 * t - s) / 2;
    // u runs from -1 to 0 over the second half; at -1 the result is (-1 + 2) / 2 = 0.5, where the
    // first half ends.
    float u = 2 * t - 2;
    return (u * u * ((s + 1) * u + s) + 2) / 2;
}
float inElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    // The sine repeats every 0.3 of t, and at t = 1 it reaches -1 while the power reaches 1, so
    // the swing grows into the end value.
    return -std::pow(2.0f, kExpoSteepness * t - kExpoSteepness) * std::sin((t * 10 - 10.75f) * kElasticPeriod);
}
float inOutElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    // At t = 0.5 the sine is -1 and both powers are 1, so the two halves meet at 0.5.
    float s = std::sin((20 * t - 11.125f) * kElasticInOutPeriod);
    return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * s) / 2 : std::pow(2.0f, -20 * t + 10) * s / 2 + 1;
}
float inBounce(float t) { return 1 - outBounce(1 - t); }
float step(float t) { return t >= 1 ? 1 : 0; }

struct Curve {
    std::string_view name;
    float (*fn)(float);
};

// In the order of the enum.
constexpr std::array<Curve, static_cast<size_t>(Ease::Count)> kCurves = {{
    {"linear", linear},
    {"inQuad", inQuad},
    {"outQuad", out<inQuad>},
    {"inOutQuad", inOut<inQuad>},
    {"inCubic", inCubic},
    {"outCubic", out<inCubic>},
    {"inOutCubic", inOut<inCubic>},
    {"inQuart", inQuart},
    {"outQuart", out<inQuart>},
    {"inOutQuart", inOut<inQuart>},
    {"inSine", inSine},
    {"outSine", out<inSine>},
    {"inOutSine", inOut<inSine>},
    {"inExpo", inExpo},
    {"outExpo", out<inExpo>},
    {"inOutExpo", inOut<inExpo>},
    {"inBack", inBack},
    {"outBack", out<inBack>},
    {"inOutBack", inOutBack},
    {"inElastic", inElastic},
    {"outElastic", out<inElastic>},
    {"inOutElastic", inOutElastic},
    {"inBounce", inBounce},
    {"outBounce", outBounce},
    {"inOutBounce", inOut<inBounce>},
    {"step", step},
}};

// Separators are skipped only in the written name, so table names must hold none. The final test
// on j refuses a mere beginning, such as "out" for "outBack".
bool sameName(std::string_view written, std::string_view canonical) {
    size_t j = 0;
    for (char c : written) {
        if (c == '-' || c == '_' || c == ' ') continue;
        if (j >= canonical.size() ||
            std::tolower(static_cast<unsigned char>(c)) != std::tolower(static_cast<unsigned char>(canonical[j])))
            return false;
        ++j;
    }
    return j == canonical.size();
}

} // namespace

float ease(Ease curve, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    size_t index = static_cast<size_t>(curve);
    // Ease::Count or a stray cast value acts as linear, and easeName names it so.
    if (index >= kCurves.size()) return t;
    // Exact ends whatever the curve's arithmetic, so that a finished transition lands on its value.
    if (t == 0) return 0;
    if (t == 1) return 1;
    return kCurves[index].fn(t);
}

std::string_view easeName(Ease curve) {
    size_t index = static_cast<size_t>(curve);
    return index < kCurves.size() ? kCurves[index].name : std::string_view("linear");
}

// On false, the caller's value in out is left as it was.
bool parseEase(std::string_view name, Ease& out) {
    if (sameName(name, "stepped")) {
        out = Ease::Step;
        return true;
    }
    for (size_t i = 0; i < kCurves.size(); ++i)
        if (sameName(name, kCurves[i].name)) {
            out = static_cast<Ease>(i);
            return true;
        }
    return false;
}

} // namespace wg
