// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own shortest texts of numbers (what a C++ library without a
// floating-point to_chars writes with) against the library's to_chars.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "base/ShortestText.h"

namespace zonkball {
namespace {

template <typename T>
std::string library(T value) {
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

template <typename T>
std::string own(T value) {
    char text[64];
    return std::string(text, writeShortestOwn(text, text + sizeof text, value));
}

// Random bit patterns (every finite value is as likely as its share of
// them), then the values where the rules of layout and of the nearest text
// change: powers of two (whose neighbours are not as near on both sides),
// halves, the ends of the ranges.
template <typename T, typename Bits>
void holdsAgainstTheLibrary(long samples) {
    std::mt19937_64 random(20270102);
    long differ = 0;
    const auto check = [&](T value) {
        if (!std::isfinite(value)) return;
        if (own(value) != library(value) && ++differ <= 5)
            ADD_FAILURE() << library(value) << " written " << own(value);
    };
    for (long i = 0; i < samples; ++i) {
        const Bits bits = Bits(random());
        T value;
        std::memcpy(&value, &bits, sizeof value);
        check(value);
    }
    for (int e = std::numeric_limits<T>::min_exponent - std::numeric_limits<T>::digits; e < std::numeric_limits<T>::max_exponent; ++e) {
        check(T(std::ldexp(1.0L, e)));
        check(T(-std::ldexp(1.0L, e)));
    }
    for (int i = -20000; i <= 20000; ++i) check(T(i) / 2);
    for (T value : {T(0), -T(0), std::numeric_limits<T>::max(), std::numeric_limits<T>::min(),
                    std::numeric_limits<T>::denorm_min(), std::numeric_limits<T>::lowest(), T(0.1), T(1e22), T(1e23)})
        check(value);
    EXPECT_EQ(differ, 0);
}

TEST(ShortestText, DoublesAreWrittenAsTheLibraryWritesThem) { holdsAgainstTheLibrary<double, std::uint64_t>(150000); }

TEST(ShortestText, SinglesAreWrittenAsTheLibraryWritesThem) { holdsAgainstTheLibrary<float, std::uint32_t>(150000); }

}  // namespace
}  // namespace zonkball
