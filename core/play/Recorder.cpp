// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Recorder.h"

#include <cstring>
#include <nlohmann/json.hpp>

#include "play/BoardState.h"
#include "play/Game.h"
#include "play/NumberWriting.h"

namespace zonkball {

namespace {

// The longest line an event can take, a high-score name aside.
constexpr std::size_t LongestEventLine = 128;

}  // namespace

std::string recordingHeader(Game& game, std::uint32_t seed) {
    // The version of the rules it is played by, which also marks a recording of the live game.
    std::string header = "{\"recording\":";
    zonkball::appendNumber(header, game.board.rules.version);
    header += ",\"seed\":";
    zonkball::appendNumber(header, seed);
    header += ",\"state\":";
    header += stateText(game.board, game.module, game.panel);
    header += '}';
    return header;
}

Recorder::Recorder(RecordingSink& sink, std::size_t capacity)
    : sink_(sink), buffer_(new char[capacity]), capacity_(capacity) {}

Recorder::~Recorder() { endGame(); }

void Recorder::beginGame(Game& game) {
    endGame();
    // The game's draws from here on are a fresh seed's: its header tells the
    // seed, and nothing has to be skipped to replay them.
    std::uint32_t seed = 0;
    if (!game.host.reseedRandom(seed)) return;
    const std::string header = recordingHeader(game, seed);
    sink_.beginGame();
    inGame_ = true;
    summary_ = GameSummary{};
    sink_.write(header.data(), header.size());
    sink_.write("\n", 1);
}

void Recorder::flush() {
    if (used_ > 0) sink_.write(buffer_.get(), used_);
    used_ = 0;
}

void Recorder::endGame() {
    if (!inGame_) return;
    flush();
    inGame_ = false;
    sink_.endGame(summary_);
}

void Recorder::reserve(std::size_t room) {
    if (capacity_ - used_ < room) flush();
}

void Recorder::append(const char* text) {
    const std::size_t n = std::strlen(text);
    std::memcpy(buffer_.get() + used_, text, n);
    used_ += n;
}

template <typename Number>
void Recorder::appendNumber(Number value) {
    char* start = buffer_.get() + used_;
    used_ = std::size_t(writeNumber(start, buffer_.get() + capacity_, value) - buffer_.get());
}

void Recorder::standing(double score, std::int16_t level) {
    summary_.score = score;
    summary_.level = level;
}

void Recorder::record(const GameEvent& e) {
    if (!inGame_) return;
    if (e.kind == EventKind::Tick) ++summary_.ticks;
    if (e.kind == EventKind::Name) {
        // Rare (once a game at most) and of any length: quoted whole.
        const std::string name = nlohmann::json(e.text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        flush();
        std::string line = "{\"ev\":\"name\",\"name\":" + name + ",\"best\":";
        zonkball::appendNumber(line, e.best);
        line += "}\n";
        sink_.write(line.data(), line.size());
        return;
    }
    reserve(LongestEventLine);
    // Coordinates are singles, written as the doubles they widen to: they
    // read back exactly.
    switch (e.kind) {
    case EventKind::Tick: append("{\"ev\":\"tick\"}\n"); break;
    case EventKind::Play: append("{\"ev\":\"play\"}\n"); break;
    case EventKind::Drop: append("{\"ev\":\"drop\"}\n"); break;
    case EventKind::NewGame: append("{\"ev\":\"newgame\"}\n"); break;
    case EventKind::Move:
    case EventKind::Down:
        append(e.kind == EventKind::Move ? "{\"ev\":\"move\",\"x\":" : "{\"ev\":\"down\",\"x\":");
        appendNumber(double(e.x));
        append(",\"y\":");
        appendNumber(double(e.y));
        append("}\n");
        break;
    case EventKind::Resize:
        append("{\"ev\":\"resize\",\"w\":");
        appendNumber(double(e.x));
        append(",\"h\":");
        appendNumber(double(e.y));
        append("}\n");
        break;
    case EventKind::Window:
        append("{\"ev\":\"window\",\"state\":");
        appendNumber(int(e.state));
        append("}\n");
        break;
    case EventKind::Help: append(e.flag ? "{\"ev\":\"help\",\"open\":true}\n" : "{\"ev\":\"help\",\"open\":false}\n"); break;
    case EventKind::Pause: append(e.flag ? "{\"ev\":\"pause\",\"on\":true}\n" : "{\"ev\":\"pause\",\"on\":false}\n"); break;
    case EventKind::Clock:
        append("{\"ev\":\"clock\",\"s\":");
        appendNumber(e.seconds);
        append("}\n");
        break;
    case EventKind::Answer:
        append(e.flag ? "{\"ev\":\"answer\",\"yes\":true}\n" : "{\"ev\":\"answer\",\"yes\":false}\n");
        break;
    case EventKind::Name: break;
    }
}

}  // namespace zonkball
