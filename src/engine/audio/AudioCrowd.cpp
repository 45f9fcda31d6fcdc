/*
 * Independent sounds add in power, hence the square root: four voices give 0.5.
 */
#include "engine/audio/AudioCrowd.h"

#include <cmath>

namespace wg {

float AudioCrowd::gain(int heard) {
    if (heard <= kVoicesAtFullVolume) return 1.0f;
    return std::sqrt(static_cast<float>(kVoicesAtFullVolume) / static_cast<float>(heard));
}

} // namespace wg
