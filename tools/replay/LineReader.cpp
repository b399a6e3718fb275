// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zonkball {

LineRead readLine(std::FILE* in, std::string& line, std::size_t limit) {
    line.clear();
    for (int c; (c = getc_unlocked(in)) != EOF;) {
        if (c == '\n') return LineRead::Line;
        if (line.size() == limit) return LineRead::TooLong;
        line.push_back(static_cast<char>(c));
    }
    if (std::ferror(in)) return LineRead::Error;
    return line.empty() ? LineRead::End : LineRead::Unended;
}

RecordingFile::~RecordingFile() {
    if (file_) std::fclose(file_);
}

bool RecordingFile::open(const std::string& path, std::string& error) {
    // Opened without waiting (a FIFO with no writer would block an open),
    // then looked at as opened: what is read is what was looked at.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat info {};
    if (fd < 0) {
        // A socket cannot be opened at all: said as the others are.
        const bool node = ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
        error = node ? "is not a regular file" : "cannot be opened for reading";
        return false;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = S_ISDIR(info.st_mode) ? "is a directory" : "is not a regular file";
        return false;
    }
    if (std::uint64_t(info.st_size) > MaxRecordingBytes) {
        ::close(fd);
        error = "larger than " + std::to_string(MaxRecordingBytes) + " bytes: no recorded game is that long";
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file_ = ::fdopen(fd, "rb");
    if (!file_) {
        ::close(fd);
        error = "cannot be opened for reading";
        return false;
    }
    return true;
}

bool RecordingFile::rewind() {
    read_ = 0;
    return file_ && std::fseek(file_, 0, SEEK_SET) == 0;
}

LineSource::Read readSourceLine(std::FILE* in, std::string& line) {
    switch (readLine(in, line)) {
    case LineRead::Line: return LineSource::Read::Line;
    case LineRead::Unended: return LineSource::Read::Unended;
    case LineRead::End: return LineSource::Read::End;
    case LineRead::TooLong: return LineSource::Read::TooLong;
    case LineRead::Error: break;
    }
    return LineSource::Read::Error;
}

LineSource::Read RecordingFile::next(std::string& line) {
    if (!file_) return Read::End;
    // A file that grew past the bound since it was opened is read no further.
    // (The place is counted here: asking the stream for it, ftello, is a
    // system call a line, most of the time a file of short lines took.)
    if (read_ > MaxRecordingBytes) return Read::TooLong;
    const Read got = readSourceLine(file_, line);
    read_ += line.size() + (got == Read::Line ? 1 : 0);
    return got;
}

}  // namespace zonkball
