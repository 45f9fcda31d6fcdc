#pragma once
// Sine and cosine read from tables by whole degree, for the battle's many small angle steps.
#include <array>

class Trigonometric {
public:
    Trigonometric() = delete;
    static constexpr int kDegrees = 360;
    static constexpr float kPi = 3.1415927f;

    // Makes both tables anew (they are also made before first use).
    static void genData();
    // The entry of the angle's degree, rounded up: 0.2 reads degree 1; 359.5 and -0.5 read degree 0.
    static float getSin(float angle);
    static float getCos(float angle);

    static inline std::array<float, kDegrees> sin{};
    static inline std::array<float, kDegrees> cosin{};

private:
    static int entryOf(float angle);
};
