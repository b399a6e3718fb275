// SPDX-License-Identifier: GPL-3.0-or-later
// The replay tool's line reader over any bytes: the lines it gives are the
// input cut at its newlines, none longer than the bound, and a line too long
// stops the reading, and only the last line goes without its newline.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "LineReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zonkball;
    // A small bound, so that lines past it come up often.
    constexpr std::size_t Limit = 64;
    std::FILE* in = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (!in) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string line, read;
    for (LineRead result; (result = readLine(in, line, Limit)) != LineRead::End;) {
        if (result == LineRead::Error) std::abort();
        if (line.size() > Limit || line.find('\n') != std::string::npos) std::abort();
        if (result == LineRead::TooLong) {
            // Exactly `Limit` bytes of a line that goes on.
            read += line;
            if (line.size() != Limit || input.substr(0, read.size()) != read || read.size() == input.size() ||
                input[read.size()] == '\n')
                std::abort();
            std::fclose(in);
            return 0;
        }
        read += line;
        if (result == LineRead::Line) read += '\n';
        if (result == LineRead::Unended && read.size() != input.size()) std::abort();  // only the last
    }
    std::fclose(in);
    if (read != input) std::abort();
    return 0;
}
