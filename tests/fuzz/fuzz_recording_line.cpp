// SPDX-License-Identifier: GPL-3.0-or-later
// One line of a recording, any bytes: it is read into an event or the header,
// or refused with a RecordingError; nothing else may come out of it. The first
// byte says whether the line is the first of the file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "play/Recording.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool first = data[0] & 1;
    const std::string_view line(reinterpret_cast<const char*>(data) + 1, size - 1);
    zonkball::Recording recording;
    try {
        zonkball::readRecordingLine(line, first, recording);
    } catch (const zonkball::RecordingError&) {
    }
    return 0;
}
