// SPDX-License-Identifier: GPL-3.0-or-later
// zonkball-replay FILE: plays a recorded game (one JSON event a line) through
// the game's apply and prints the board's state after every tick that ran,
// one JSON object a line. The format is described in docs/REPLAY.md.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>

#include "ClosedPipes.h"
#include "LineReader.h"
#include "play/Recording.h"
#include "play/Replay.h"

namespace zonkball {
namespace {

// "zonkball-replay: FILE: message", or "FILE:LINE: message" for a line.
void say(const std::string& path, const std::string& message, long line = 0) {
    const std::string where = line > 0 ? path + ":" + std::to_string(line) : path;
    std::fprintf(stderr, "zonkball-replay: %s: %s\n", where.c_str(), message.c_str());
}

// The whole recording is read and checked first, a line at a time (nothing
// of it is kept), so that a bad file prints no state at all. False, with
// the message printed, for a bad line.
bool check(RecordingFile& file, const std::string& path) {
    const RecordingCheck checked = checkRecording(file);
    if (checked.failed) say(path, checked.error, checked.line);
    return !checked.failed;
}

// The exit code when whoever reads the output has gone (a closed pipe:
// `zonkball-replay FILE | head`): the shell's own code for a program that
// a broken pipe ended, and nothing said about it.
constexpr int ReaderGone = 128 + SIGPIPE;

// 0 on success, 2 when the recorded state cannot be set up or the output
// cannot be written, ReaderGone when its reader has gone.
int play(RecordingFile& file, const std::string& path) {
    RecordingReader reader(file);
    RecordingHeader header;
    if (!reader.start(header)) {
        say(path, reader.error(), reader.line());
        return 2;
    }
    // A line after every tick that ran, written as it comes.
    bool written = true;
    int writeError = 0;
    std::string error;
    const auto write = [&](const std::string& line) {
        written = std::fwrite(line.data(), 1, line.size(), stdout) == line.size();
        if (!written) writeError = errno;
        return written;
    };
    if (!replayRecording(header, reader, write, error)) {
        say(path, error, reader.headerLine());
        return 2;
    }
    if (written && (std::fflush(stdout) != 0 || std::ferror(stdout))) {
        written = false;
        writeError = errno;
    }
    if (!written) {
        if (writeError == EPIPE) return ReaderGone;
        std::fprintf(stderr, "zonkball-replay: cannot write the output\n");
        return 2;
    }
    if (reader.failed()) {  // the file changed since it was checked
        say(path, reader.error(), reader.line());
        return 2;
    }
    if (reader.cutShort())
        say(path, CutShortMessage, reader.line());
    return 0;
}

}  // namespace
}  // namespace zonkball

int main(int argc, char** argv) {
    zonkball::surviveClosedPipes();
    if (argc != 2) {
        std::fprintf(stderr, "usage: zonkball-replay FILE\n");
        return 2;
    }
    const std::string path = argv[1];
    zonkball::RecordingFile file;
    std::string error;
    if (!file.open(path, error)) {
        zonkball::say(path, error);
        return 2;
    }
    if (!zonkball::check(file, path)) return 2;
    if (!file.rewind()) {
        zonkball::say(path, "cannot be read again");
        return 2;
    }
    return zonkball::play(file, path);
}
