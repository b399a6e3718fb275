// SPDX-License-Identifier: GPL-3.0-or-later
// The stored settings' texts, as a settings file holds them (lines of
// key=value): every value through each reading of a number. A text either
// gives the fallback or a finite number of the kind, and the text the game
// would write for that number reads back as a number: the same one for the
// integers, the nearest its digits give for a single (7 significant digits)
// and a double (15).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/NumberText.h"

namespace {

using namespace zonkball;

void check(const std::string& text) {
    // Two fallbacks: a text that gives both is not a number.
    const auto near = [](double read, double value, double digits) {
        return std::fabs(read - value) <= std::fabs(value) * std::pow(10.0, 1 - digits);
    };
    const double d1 = doubleFromText(text, 1.5), d2 = doubleFromText(text, 2.5);
    if (d1 == d2) {
        const std::string written = doubleText(d1);
        const double back = doubleFromText(written, 1.5);
        if (!std::isfinite(d1) || back != doubleFromText(written, 2.5) || !near(back, d1, 15)) std::abort();
    }
    const float f1 = singleFromText(text, 1.5f), f2 = singleFromText(text, 2.5f);
    if (f1 == f2) {
        const std::string written = singleText(f1);
        const float back = singleFromText(written, 1.5f);
        if (!std::isfinite(f1) || back != singleFromText(written, 2.5f) || !near(back, f1, 7)) std::abort();
    }
    const std::int16_t i1 = int16FromText(text, 1), i2 = int16FromText(text, 2);
    if (i1 == i2 && int16FromText(integerText(i1), 1) != i1) std::abort();
    const std::uint8_t u1 = uint8FromText(text, 1), u2 = uint8FromText(text, 2);
    if (u1 == u2 && uint8FromText(integerText(u1), 1) != u1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start <= input.size()) {
        std::size_t end = input.find('\n', start);
        if (end == std::string_view::npos) end = input.size();
        const std::string_view line = input.substr(start, end - start);
        const std::size_t equals = line.find('=');
        check(std::string(equals == std::string_view::npos ? line : line.substr(equals + 1)));
        start = end + 1;
    }
    return 0;
}
