// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Recorder.h"

#include <cstring>
#include <nlohmann/json.hpp>

#include "play/BoardState.h"
#include "play/Game.h"
#include "play/Numbers.h"

namespace zonkball {

namespace {

// The longest line an event can take, a high-score name aside.
constexpr std::size_t LongestEventLine = 128;

}  // namespace

std::string RecordingHeader(Game& game, std::uint32_t seed, std::uint64_t drawn) {
    std::string header = "{\"recording\":1,\"seed\":";
    zonkball::AppendNumber(header, seed);
    header += ",\"drawn\":";
    zonkball::AppendNumber(header, drawn);
    header += ",\"state\":";
    header += StateText(game.board, game.module, game.panel);
    header += '}';
    return header;
}

Recorder::Recorder(RecordingSink& sink, std::size_t capacity)
    : sink_(sink), buffer_(new char[capacity]), capacity_(capacity) {}

Recorder::~Recorder() { EndGame(); }

void Recorder::BeginGame(Game& game) {
    EndGame();
    std::uint32_t seed = 0;
    std::uint64_t drawn = 0;
    if (!game.host.RandomPosition(seed, drawn)) return;
    const std::string header = RecordingHeader(game, seed, drawn);
    sink_.BeginGame();
    inGame_ = true;
    sink_.Write(header.data(), header.size());
    sink_.Write("\n", 1);
}

void Recorder::Flush() {
    if (used_ > 0) sink_.Write(buffer_.get(), used_);
    used_ = 0;
}

void Recorder::EndGame() {
    if (!inGame_) return;
    Flush();
    inGame_ = false;
    sink_.EndGame();
}

void Recorder::Reserve(std::size_t room) {
    if (capacity_ - used_ < room) Flush();
}

void Recorder::Append(const char* text) {
    const std::size_t n = std::strlen(text);
    std::memcpy(buffer_.get() + used_, text, n);
    used_ += n;
}

template <typename Number>
void Recorder::AppendNumber(Number value) {
    char* start = buffer_.get() + used_;
    used_ = std::size_t(WriteNumber(start, buffer_.get() + capacity_, value) - buffer_.get());
}

void Recorder::Event(const GameEvent& e) {
    if (!inGame_) return;
    if (e.kind == EventKind::Name) {
        // Rare (once a game at most) and of any length: quoted whole.
        const std::string name = nlohmann::json(e.text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        Flush();
        std::string line = "{\"ev\":\"name\",\"name\":" + name + ",\"best\":";
        zonkball::AppendNumber(line, e.best);
        line += "}\n";
        sink_.Write(line.data(), line.size());
        return;
    }
    Reserve(LongestEventLine);
    // Coordinates are singles, written as the doubles they widen to: they
    // read back exactly.
    switch (e.kind) {
    case EventKind::Tick: Append("{\"ev\":\"tick\"}\n"); break;
    case EventKind::Play: Append("{\"ev\":\"play\"}\n"); break;
    case EventKind::Drop: Append("{\"ev\":\"drop\"}\n"); break;
    case EventKind::NewGame: Append("{\"ev\":\"newgame\"}\n"); break;
    case EventKind::Move:
    case EventKind::Down:
        Append(e.kind == EventKind::Move ? "{\"ev\":\"move\",\"x\":" : "{\"ev\":\"down\",\"x\":");
        AppendNumber(double(e.x));
        Append(",\"y\":");
        AppendNumber(double(e.y));
        Append("}\n");
        break;
    case EventKind::Resize:
        Append("{\"ev\":\"resize\",\"w\":");
        AppendNumber(double(e.x));
        Append(",\"h\":");
        AppendNumber(double(e.y));
        Append("}\n");
        break;
    case EventKind::Window:
        Append("{\"ev\":\"window\",\"state\":");
        AppendNumber(int(e.state));
        Append("}\n");
        break;
    case EventKind::Help: Append(e.flag ? "{\"ev\":\"help\",\"open\":true}\n" : "{\"ev\":\"help\",\"open\":false}\n"); break;
    case EventKind::Clock:
        Append("{\"ev\":\"clock\",\"s\":");
        AppendNumber(e.seconds);
        Append("}\n");
        break;
    case EventKind::Answer:
        Append(e.flag ? "{\"ev\":\"answer\",\"yes\":true}\n" : "{\"ev\":\"answer\",\"yes\":false}\n");
        break;
    case EventKind::Name: break;
    }
}

}  // namespace zonkball
