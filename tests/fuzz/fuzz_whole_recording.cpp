// SPDX-License-Identifier: GPL-3.0-or-later
// A whole recording, any bytes, played as zonkball-replay plays a file: the
// lines cut by the tool's own reader, the whole file checked first, then read
// again from its first line and played event by event through the headless
// host, with the state line made after every tick that runs (one JSON
// object on one line). Whatever the
// bytes, this must end, in bounded time and memory (run.sh gives each input
// a few seconds and caps its length), and the second reading must come to
// what the first did: the bytes have not changed in between.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "LineReader.h"
#include "app/Module.h"
#include "play/Game.h"
#include "play/HeadlessHost.h"
#include "play/Recording.h"
#include "play/StateLine.h"

namespace {

using namespace zonkball;

// The input as the lines of a file, read with the replay tool's readLine.
class Bytes final : public LineSource {
public:
    Bytes(const std::uint8_t* data, std::size_t size)
        : file_(fmemopen(const_cast<std::uint8_t*>(data), size, "rb")) {}
    ~Bytes() {
        if (file_) std::fclose(file_);
    }
    bool opened() const { return file_ != nullptr; }
    bool rewind() { return std::fseek(file_, 0, SEEK_SET) == 0; }

    Read next(std::string& line) override {
        switch (readLine(file_, line)) {
        case LineRead::Line: return Read::Line;
        case LineRead::Unended: return Read::Unended;
        case LineRead::End: return Read::End;
        case LineRead::TooLong: return Read::TooLong;
        case LineRead::Error: break;
        }
        return Read::Error;
    }

private:
    std::FILE* file_;
};

struct Reading {
    bool failed = false;
    bool cutShort = false;
    long line = 0;
};

// The tool's check: every line read, nothing kept.
Reading check(Bytes& bytes) {
    RecordingReader reader(bytes);
    RecordingHeader header;
    if (reader.start(header))
        while (reader.next()) {
        }
    return {reader.failed(), reader.cutShort(), reader.line()};
}

// The tool's play, with its state lines made and dropped.
void play(Bytes& bytes, const Reading& checked) {
    RecordingReader reader(bytes);
    RecordingHeader header;
    if (!reader.start(header)) std::abort();  // the check read this header
    ModuleState module;
    ScorePanel panel;
    HeadlessHost host(module);
    host.keepCues = true;
    Playback playback(header, reader);
    host.follow(&playback);
    Game game(host, module, panel);
    std::string error;
    if (!playback.start(game, error)) return;  // a recorded state that cannot be restored
    game.onTickBegins = [&] { host.takeCues(); };
    // One JSON object a line, whatever names and numbers the recording holds.
    game.onTickEnded = [&] {
        const std::string line = stateLine(game.board, module, host.takeCues());
        if (line.size() < 3 || line.front() != '{' || line.find('\n') != line.size() - 1) std::abort();
    };
    while (const std::optional<GameEvent> e = playback.nextEvent()) game.apply(*e);
    // The same bytes read the same way the second time.
    if (reader.failed() || reader.cutShort() != checked.cutShort) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;  // fmemopen refuses an empty buffer; an empty file plays nothing
    Bytes bytes(data, size);
    if (!bytes.opened()) std::abort();
    const Reading checked = check(bytes);
    if (checked.failed) return 0;
    if (!bytes.rewind()) std::abort();
    play(bytes, checked);
    return 0;
}
