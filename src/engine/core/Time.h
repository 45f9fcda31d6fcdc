#pragma once
// Game time, advanced once a frame by the frame loop: scaled time for play, unscaled time for the interface.
// Nothing reads the system clock for game time, so a run with the same steps repeats exactly.
#include <cstdint>

namespace wg {

class Time {
public:
    static float delta() { return _delta; }                 // scaled seconds of this frame
    static float unscaledDelta() { return _unscaledDelta; } // real seconds of this frame
    static double time() { return _time; }                  // scaled seconds since start
    static double unscaledTime() { return _unscaledTime; }
    static float timeScale() { return _timeScale; }
    static void setTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
    static float fixedDelta() { return kFixedStep; }
    static int64_t frameCount() { return _frameCount; }
    static bool inFixedStep() { return _inFixedStep; }

    static constexpr float kFixedStep = 0.02f;

    // Called by the frame loop only.
    static void beginFrame(float unscaledSeconds);
    static void setInFixedStep(bool inside) { _inFixedStep = inside; }
    static void reset();

private:
    static inline float _delta = 0, _unscaledDelta = 0, _timeScale = 1;
    static inline double _time = 0, _unscaledTime = 0;
    static inline int64_t _frameCount = 0;
    static inline bool _inFixedStep = false;
};

} // namespace wg
