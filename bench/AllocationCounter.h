// SPDX-License-Identifier: GPL-3.0-or-later
// Counts the program's heap allocations while a benchmark asks for it. The
// benchmark program that includes this replaces the global operator new.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace zonkball::bench {

inline std::atomic<long> allocations{0};
inline std::atomic<bool> counting{false};

// Counts the allocations made while it lives.
class CountAllocations {
public:
    CountAllocations() {
        allocations = 0;
        counting = true;
    }
    ~CountAllocations() { counting = false; }
    long count() const { return allocations; }
};

}  // namespace zonkball::bench

// The replacements pair malloc with free; the compiler cannot see that they
// belong together.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

inline void* countedAllocation(std::size_t size) {
    if (zonkball::bench::counting.load(std::memory_order_relaxed))
        zonkball::bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
