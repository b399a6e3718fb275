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
    if (fd < 0) {
        error = "cannot be opened for reading";
        return false;
    }
    struct stat info {};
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

bool RecordingFile::rewind() { return file_ && std::fseek(file_, 0, SEEK_SET) == 0; }

LineSource::Read RecordingFile::next(std::string& line) {
    if (!file_) return Read::End;
    // A file that grew past the bound since it was opened is read no further.
    if (std::uint64_t(ftello(file_)) > MaxRecordingBytes) return Read::TooLong;
    switch (readLine(file_, line)) {
    case LineRead::Line: return Read::Line;
    case LineRead::Unended: return Read::Unended;
    case LineRead::End: return Read::End;
    case LineRead::TooLong: return Read::TooLong;
    case LineRead::Error: break;
    }
    return Read::Error;
}

}  // namespace zonkball
