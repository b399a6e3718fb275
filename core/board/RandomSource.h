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

    explicit RandomSource(std::uint32_t seed = DefaultSeed) : gen_(seed), seed_(seed) {}

    void seed(std::uint32_t seed) {
        gen_.seed(seed);
        seed_ = seed;
        drawn_ = 0;
    }

    // 24 random bits scaled by 2^-24: every value is exact in a float and
    // strictly below 1.
    float next() {
        ++drawn_;
        return static_cast<float>(gen_() >> 8) * (1.0f / 16777216.0f);
    }

    // Where the source stands: its last seed and the draws taken since. A
    // source seeded the same and moved on as many draws goes on identically.
    std::uint32_t lastSeed() const { return seed_; }
    std::uint64_t drawn() const { return drawn_; }
    void skip(std::uint64_t draws) {
        gen_.discard(draws);
        drawn_ += draws;
    }

private:
    std::mt19937 gen_;
    std::uint32_t seed_;
    std::uint64_t drawn_ = 0;
};

}  // namespace zonkball
