// SPDX-License-Identifier: GPL-3.0-or-later
// Counts the program's heap allocations while a benchmark asks for it.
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

// The program's heap allocations are counted where they all end up: the C
// library's malloc, calloc and realloc, which the benchmark program replaces
// with these (operator new, Qt's containers and events all come through
// them).
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);
extern "C" void* __libc_realloc(void* p, std::size_t size);

namespace zonkball::bench {

inline void noteAllocation() {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace zonkball::bench

// In the program that counts, once:
#define ZONKBALL_COUNT_ALLOCATIONS                                                                   \
    extern "C" void* malloc(std::size_t size) {                                                     \
        zonkball::bench::noteAllocation();                                                          \
        return __libc_malloc(size);                                                                 \
    }                                                                                               \
    extern "C" void* calloc(std::size_t count, std::size_t size) {                                  \
        zonkball::bench::noteAllocation();                                                          \
        return __libc_calloc(count, size);                                                          \
    }                                                                                               \
    extern "C" void* realloc(void* p, std::size_t size) {                                           \
        zonkball::bench::noteAllocation();                                                          \
        return __libc_realloc(p, size);                                                             \
    }
