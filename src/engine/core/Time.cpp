/*
 * Adds each frame's seconds to two running totals, one as given and one multiplied by the time
 * scale.
 */
#include "engine/core/Time.h"

namespace wg {

void Time::beginFrame(float unscaledSeconds) {
    _unscaledDelta = unscaledSeconds;
    _delta = unscaledSeconds * _timeScale;
    _unscaledTime += unscaledSeconds;
    _time += _delta;
    ++_frameCount;
}

void Time::reset() {
    _delta = _unscaledDelta = 0;
    _time = _unscaledTime = 0;
    _timeScale = 1;
    _frameCount = 0;
    _inFixedStep = false;
}

} // namespace wg
