// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a recording from its file: a line at a time, never more of a line
// than a bound, and never more of the file than a bound; and only from a
// regular file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "play/Recording.h"

namespace zonkball {

enum class LineRead {
    Line,     // a line, without its newline
    Unended,  // the last line, which no newline ends
    End,      // nothing more
    TooLong,  // more than `limit` bytes before the newline: the rest is left unread
    Error,    // the file could not be read
};

// Reads the next line of `in` into `line`, never holding more than `limit`
// bytes of it.
LineRead readLine(std::FILE* in, std::string& line, std::size_t limit = MaxRecordingLine);

// The same, said as a recording's line source says it.
LineSource::Read readSourceLine(std::FILE* in, std::string& line);

// The most a recording file may hold: 1 GiB, some forty hours of play.
inline constexpr std::uint64_t MaxRecordingBytes = std::uint64_t(1) << 30;

// A recording file, as the lines a recording is read from.
class RecordingFile final : public LineSource {
public:
    RecordingFile() = default;
    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;
    ~RecordingFile();

    // Opens the file for reading. Only a regular file is read, and one of
    // at most MaxRecordingBytes: a FIFO, a socket, a device or a folder is
    // refused without waiting on it. False, with the reason.
    bool open(const std::string& path, std::string& error);
    // Back to its first line.
    bool rewind();

    Read next(std::string& line) override;

private:
    std::FILE* file_ = nullptr;
    std::uint64_t read_ = 0;  // bytes read from the start
};

}  // namespace zonkball
