// SPDX-License-Identifier: GPL-3.0-or-later
// The game's uniform random source: single-precision values in [0, 1).
#pragma once

#include <cstdint>
#include <random>

namespace zonkball {

class RandomSource {
public:
    // The source starts from a fixed seed until the board seeds it from the clock.
    static constexpr std::uint32_t DefaultSeed = 327680;

    explicit RandomSource(std::uint32_t seed = DefaultSeed) : gen_(seed) {}

    void seed(std::uint32_t seed) { gen_.seed(seed); }

    // 24 random bits scaled by 2^-24: every value is exact in a float and
    // strictly below 1.
    float next() { return drawOf(std::uint32_t(gen_() >> 8)); }

    // The draw that the 24 bits `bits` (below 2^24) make.
    static float drawOf(std::uint32_t bits) { return static_cast<float>(bits) * (1.0f / 16777216.0f); }

    // A seed for another source (or this one) to start from, drawn from this
    // source's stream.
    std::uint32_t nextSeed() { return static_cast<std::uint32_t>(gen_()); }

    // Moves the source on past `draws` draws, as that many next() would: a
    // source seeded the same and moved on as far goes on identically.
    void skip(std::uint64_t draws) { gen_.discard(draws); }

private:
    std::mt19937 gen_;
};

}  // namespace zonkball
