/*
 * Steps one shared 64-bit state; each draw moves it once, so an added or removed draw shifts all
 * later results.
 */
#include "engine/core/Random.h"

namespace wg {

void Random::seed(uint64_t seed) { _state = seed ^ 0x9E3779B97F4A7C15ull; }

uint64_t Random::next() { // splitmix64: small, fast and well spread
    uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Random::range(int min, int max) {
    // Returns before drawing, so an empty range leaves the sequence where it was.
    if (max <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(next() % span));
}

// The top 24 bits fit a float exactly; dividing by 2^24 - 1 makes 1 reachable.
float Random::value() { return static_cast<float>(next() >> 40) / static_cast<float>((1u << 24) - 1); }

float Random::range(float min, float max) { return min + (max - min) * value(); }

} // namespace wg
