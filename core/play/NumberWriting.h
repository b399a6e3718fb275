// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as recordings and state lines write them: the shortest text that
// reads back to the same value of the field's own type.
#pragma once

#include <charconv>
#include <cmath>
#include <string>
#include <type_traits>

#include "base/ShortestText.h"

namespace zonkball {

// Appends the number to `out`; a value that is not finite is written null.
template <typename Number>
char* writeNumber(char* out, char* end, Number value) {
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value)) {
            static constexpr char null[] = "null";
            for (const char* c = null; *c && out < end; ++c) *out++ = *c;
            return out;
        }
    }
    if constexpr (std::is_floating_point_v<Number>)
        return writeShortest(out, end, value);
    else
        return std::to_chars(out, end, value).ptr;
}

template <typename Number>
void appendNumber(std::string& text, Number value) {
    char buf[64];
    text.append(buf, writeNumber(buf, buf + sizeof buf, value));
}

}  // namespace zonkball
