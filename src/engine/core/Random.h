#pragma once
// Seeded chance: one generator for the whole game, so that the same seed and input repeat a run exactly.
#include <cstdint>

namespace wg {

class Random {
public:
    static void seed(uint64_t seed);
    static uint64_t next();
    // A whole number in [min, max) (max exclusive, as the game's tables expect); min when the range is empty.
    static int range(int min, int max);
    // A number in [min, max] (inclusive).
    static float range(float min, float max);
    static float value(); // [0, 1]

private:
    static inline uint64_t _state = 0x9E3779B97F4A7C15ull;
};

} // namespace wg
