// SPDX-License-Identifier: GPL-3.0-or-later
// zonkball-replay FILE: plays a recorded game (one JSON event a line) through
// the game's apply and prints the board's state after every tick that ran,
// one JSON object a line. The format is described in docs/REPLAY.md.
#include <cstdio>
#include <optional>
#include <string>

#include "LineReader.h"
#include "app/Module.h"
#include "play/Game.h"
#include "play/HeadlessHost.h"
#include "play/Recording.h"
#include "play/StateLine.h"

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
bool check(RecordingFile& file, const std::string& path, bool& cutShort) {
    RecordingReader reader(file);
    RecordingHeader header;
    if (reader.start(header))
        while (reader.next()) {
        }
    if (reader.failed()) {
        say(path, reader.error(), reader.line());
        return false;
    }
    cutShort = reader.cutShort();
    return true;
}

// 0 on success, 2 when the recorded state cannot be set up or the output
// cannot be written.
int play(RecordingFile& file, const std::string& path) {
    RecordingReader reader(file);
    RecordingHeader header;
    if (!reader.start(header)) {
        say(path, reader.error(), reader.line());
        return 2;
    }
    ModuleState module;
    ScorePanel panel;
    HeadlessHost host(module);
    host.keepCues = true;
    Playback playback(header, reader);
    host.follow(&playback);
    Game game(host, module, panel);
    std::string error;
    if (!playback.start(game, error)) {
        say(path, error, reader.headerLine());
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
        const std::optional<GameEvent> e = playback.nextEvent();
        if (!e) break;
        game.apply(*e);
    }
    if (!written || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "zonkball-replay: cannot write the output\n");
        return 2;
    }
    if (reader.failed()) {  // the file changed since it was checked
        say(path, reader.error(), reader.line());
        return 2;
    }
    if (reader.cutShort())
        say(path, "the recording is cut short here: it is played up to the line before", reader.line());
    return 0;
}

}  // namespace
}  // namespace zonkball

int main(int argc, char** argv) {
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
    bool cutShort = false;
    if (!zonkball::check(file, path, cutShort)) return 2;
    if (!file.rewind()) {
        zonkball::say(path, "cannot be read again");
        return 2;
    }
    return zonkball::play(file, path);
}
