// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a recording a line at a time, never more of a line than a bound.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace zonkball {

// The longest line a recording may hold, its newline not counted (the
// random header included): 64 MiB.
inline constexpr std::size_t MaxLineLength = std::size_t(64) << 20;

enum class LineRead {
    Line,     // a line, without its newline
    End,      // nothing more
    TooLong,  // more than `limit` bytes before the newline: the rest is left unread
    Error,    // the file could not be read
};

// Reads the next line of `in` into `line`, never holding more than `limit`
// bytes of it.
LineRead readLine(std::FILE* in, std::string& line, std::size_t limit = MaxLineLength);

}  // namespace zonkball
