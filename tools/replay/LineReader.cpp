// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineReader.h"

namespace zonkball {

LineRead readLine(std::FILE* in, std::string& line, std::size_t limit) {
    line.clear();
    for (int c; (c = getc_unlocked(in)) != EOF;) {
        if (c == '\n') return LineRead::Line;
        // Tested after the newline, so a line of exactly `limit` bytes still counts as whole.
        if (line.size() == limit) return LineRead::TooLong;
        line.push_back(static_cast<char>(c));
    }
    if (std::ferror(in)) return LineRead::Error;
    // A last line without a newline still counts as a line.
    return line.empty() ? LineRead::End : LineRead::Line;
}

}  // namespace zonkball
