/*
 * Picks an index by walking the running sum of the weights until r falls inside a slice.
 */
#include "foundation/UtilRandom.h"

std::int32_t Util::GetRandomRange(const std::vector<float>& weights) {
    return GetRandomRange(weights, wg::Random::value());
}

std::int32_t Util::GetRandomRange(const std::vector<float>& weights, float r) {
    if (weights.empty() || weights[0] > r) return 0;
    float before = weights[0];
    for (std::size_t i = 1; i < weights.size(); ++i) {
        // Both ends are open: an r equal to a running sum matches no slice and gives 0.
        if (before < r && r < before + weights[i]) return static_cast<std::int32_t>(i);
        before += weights[i];
    }
    return 0;
}
