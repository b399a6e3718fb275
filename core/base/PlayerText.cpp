// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/PlayerText.h"

namespace zonkball {

// Copies the pattern character by character, putting in each marker's argument; a marker without
// an argument stays as written.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            // Only one digit counts: "%12" gives n = 0, then a plain "2".
            const std::size_t n = std::size_t(pattern[i + 1] - '1');
            if (n < arguments.size()) {
                text += *(arguments.begin() + n);
                // Passes the digit, which would otherwise be copied after the argument.
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

}  // namespace zonkball
