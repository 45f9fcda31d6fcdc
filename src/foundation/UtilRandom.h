#pragma once
// Chance with the game's seeded generator: an index picked by weights, and shuffling a list in place.
#include "engine/core/Random.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Util {

// An index picked by weights that sum to 1 (see the source for the boundaries); 0 when none qualifies.
std::int32_t GetRandomRange(const std::vector<float>& weights);
std::int32_t GetRandomRange(const std::vector<float>& weights, float r);

// Shuffles in place from the last element down.
template <class T> void ShuffleList(std::vector<T>& list) {
    if (list.size() < 2) return;
    for (std::size_t i = list.size(); i-- > 0;) {
        auto j = static_cast<std::size_t>(wg::Random::range(0, static_cast<int>(i) + 1));
        std::swap(list[i], list[j]);
    }
}

} // namespace Util
