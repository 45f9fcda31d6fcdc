// The counting operator new: relaxed atomic counters around malloc, sized by what malloc really reserved so that
// a free matches its allocation.
#include "AllocCount.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

// Both counters are initialised at compile time, so they are ready for allocations made by static
// constructors.
std::atomic<std::int64_t> gAllocations{0};
std::atomic<std::int64_t> gLiveBytes{0};

void* counted(std::size_t size) {
    // A request for 0 bytes must still give a non-null pointer, while malloc(0) may return null,
    // which would pass for a failure here.
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p) throw std::bad_alloc();
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    gLiveBytes.fetch_add(static_cast<std::int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}

void released(void* p) noexcept {
    if (!p) return;
    // The size has to be read before the free, while the block still exists.
    gLiveBytes.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}

} // namespace

namespace bench {

HeapCount heapCount() {
    // Two separate loads: if other threads allocate in between, the figures may belong to slightly
    // different moments.
    return {gAllocations.load(std::memory_order_relaxed), gLiveBytes.load(std::memory_order_relaxed)};
}

} // namespace bench

void* operator new(std::size_t size) { return counted(size); }
void* operator new[](std::size_t size) { return counted(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // The nothrow form reports failure by null, so the bad_alloc from counted must not leave this
    // noexcept function.
    try {
        return counted(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { released(p); }
void operator delete[](void* p) noexcept { released(p); }
// The size passed in is ignored: the subtraction must match the usable size added earlier, which
// can exceed the request.
void operator delete(void* p, std::size_t) noexcept { released(p); }
void operator delete[](void* p, std::size_t) noexcept { released(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { released(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { released(p); }
