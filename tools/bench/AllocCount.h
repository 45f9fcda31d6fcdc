#pragma once
// Counts the program's heap allocations, so that a benchmark can tell whether a warm frame still reaches for the
// heap. Only the bench links the counting operator new; the game keeps the standard one.
#include <cstdint>

namespace bench {

struct HeapCount {
    std::int64_t allocations = 0; // calls of operator new
    std::int64_t liveBytes = 0;   // bytes handed out and not yet given back (as the allocator sized them)
};

HeapCount heapCount();

} // namespace bench
