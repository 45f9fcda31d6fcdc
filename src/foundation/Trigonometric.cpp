/*
 * Fills two tables with the sine and cosine of whole degrees and answers a lookup by folding the
 * angle into their index range.
 */
#include "foundation/Trigonometric.h"

#include <cmath>

namespace {
// Filled at start-up, so that a read before genData() finds the same values.
const bool kTablesMade = (Trigonometric::genData(), true);
} // namespace

void Trigonometric::genData() {
    for (int i = 0; i < kDegrees; ++i) {
        float radians = static_cast<float>(i) * kPi / 180.0f;
        sin[i] = std::sin(radians);
        cosin[i] = std::cos(radians);
    }
}

int Trigonometric::entryOf(float angle) {
    // The remainder keeps the angle's sign, so a negative one gains a full turn: -90.5 becomes
    // 269.5 and reads entry 270.
    float a = std::fmod(angle, static_cast<float>(kDegrees));
    if (a < 0) a += kDegrees;
    int i = static_cast<int>(std::ceil(a));
    return i >= kDegrees ? 0 : i;
}

float Trigonometric::getSin(float angle) { return sin[entryOf(angle)]; }
float Trigonometric::getCos(float angle) { return cosin[entryOf(angle)]; }
