// SPDX-License-Identifier: GPL-3.0-or-later
// zonkball-replay FILE: plays a recorded game (one JSON event a line) through
// the game's apply and prints the board's state after every tick that ran,
// one JSON object a line. The format is described in docs/REPLAY.md.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "LineReader.h"
#include "app/Module.h"
#include "play/Game.h"
#include "play/HeadlessHost.h"
#include "play/Recording.h"
#include "play/StateLine.h"

namespace zonkball {
namespace {

bool blank(std::string_view line) { return line.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos; }

// "zonkball-replay: FILE: message", or "FILE:LINE: message" for a bad line.
void fail(const std::string& path, const std::string& message, long line = 0) {
    const std::string where = line > 0 ? path + ":" + std::to_string(line) : path;
    std::fprintf(stderr, "zonkball-replay: %s: %s\n", where.c_str(), message.c_str());
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Reads the whole recording first, so that a bad file prints no state at all.
// On a bad line, prints the message and returns nothing. `headerLine` is
// the header's line number (0 without one).
std::optional<Recording> readRecording(std::FILE* in, const std::string& path, long& headerLine) {
    Recording rec;
    std::string line;
    long number = 0;
    bool seenContent = false;
    headerLine = 0;
    for (LineRead read; (read = readLine(in, line)) != LineRead::End;) {
        if (read == LineRead::Error) {
            fail(path, "read error");
            return std::nullopt;
        }
        ++number;
        if (read == LineRead::TooLong) {
            fail(path, "line longer than " + std::to_string(MaxLineLength) + " bytes", number);
            return std::nullopt;
        }
        if (blank(line)) continue;
        const bool first = !seenContent;
        seenContent = true;
        try {
            const std::size_t events = rec.events.size();
            readRecordingLine(line, first, rec);
            if (rec.events.size() == events) headerLine = number;
        } catch (const RecordingError& e) {
            fail(path, e.message, number);
            return std::nullopt;
        }
    }
    return rec;
}

std::optional<Recording> readRecording(const std::string& path, long& headerLine) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        fail(path, "is a directory");
        return std::nullopt;
    }
    const std::unique_ptr<std::FILE, FileCloser> in(std::fopen(path.c_str(), "rb"));
    if (!in) {
        fail(path, "cannot be opened for reading");
        return std::nullopt;
    }
    return readRecording(in.get(), path, headerLine);
}

// 0 on success, 2 when the recorded state cannot be set up or the output
// cannot be written.
int play(const std::string& path, const Recording& rec, long headerLine) {
    ModuleState module;
    ScorePanel panel;
    HeadlessHost host(module);
    host.keepCues = true;
    Playback playback(rec);
    host.follow(&playback);
    Game game(host, module, panel);
    std::string error;
    if (!playback.start(game, error)) {
        fail(path, error, headerLine);
        return 2;
    }

    // A line after every tick that ran, at whatever depth it ran; the cues
    // of the events since the last tick belong to no line.
    bool written = true;
    game.onTickBegins = [&] { host.takeCues(); };
    game.onTickEnded = [&] {
        const std::string line = stateLine(game.board, module, host.takeCues());
        written = written && std::fwrite(line.data(), 1, line.size(), stdout) == line.size();
    };
    while (written) {
        const GameEvent* e = playback.nextEvent();
        if (!e) break;
        game.apply(*e);
    }
    if (!written || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "zonkball-replay: cannot write the output\n");
        return 2;
    }
    return 0;
}

}  // namespace
}  // namespace zonkball

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zonkball-replay FILE\n");
        return 2;
    }
    long headerLine = 0;
    const auto recording = zonkball::readRecording(argv[1], headerLine);
    if (!recording) return 2;
    return zonkball::play(argv[1], *recording, headerLine);
}
