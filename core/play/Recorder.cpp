// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Recorder.h"

#include <cstring>
#include <string_view>
#include <nlohmann/json.hpp>

#include "play/BoardState.h"
#include "play/EventTable.h"
#include "play/Game.h"
#include "play/NumberWriting.h"

namespace zonkball {

namespace {

// The longest line an event can take, a high-score name aside.
constexpr std::size_t LongestEventLine = 128;

// The longest text of a value of that kind, a string aside: a number is
// the shortest text that reads back to it, of a double at most 24
// characters ("-2.2250738585072014e-308").
constexpr std::size_t longestValue(FieldValue value) {
    switch (value) {
    case FieldValue::Single:
    case FieldValue::Finite: return 24;
    case FieldValue::WindowState: return 6;  // a std::int16_t: "-32768"
    case FieldValue::Flag: return 5;         // "false"
    case FieldValue::Text: break;
    }
    return 0;
}

// Every line without a string fits the room each event is given.
constexpr bool linesFit() {
    for (const EventType& type : EventTypes) {
        if (type.hasText()) continue;
        std::size_t length = std::string_view("{\"ev\":\"\"}\n").size() + std::string_view(type.name).size();
        for (const EventField& f : type.fields())
            length += std::string_view(",\"\":").size() + std::string_view(f.key).size() + longestValue(f.value);
        if (length > LongestEventLine) return false;
    }
    return true;
}
static_assert(linesFit(), "an event's line may be longer than LongestEventLine");

// The event's line, its newline included, by its kind's entry in the table,
// through `put(data, size)`.
template <typename Put>
void writeEventLine(const GameEvent& e, Put&& put) {
    const auto text = [&](std::string_view s) { put(s.data(), s.size()); };
    const auto number = [&](auto value) {
        char digits[32];
        put(digits, std::size_t(writeNumber(digits, digits + sizeof digits, value) - digits));
    };
    const EventType& type = eventType(e.kind);
    text("{\"ev\":\"");
    text(type.name);
    text("\"");
    for (const EventField& f : type.fields()) {
        text(",\"");
        text(f.key);
        text("\":");
        switch (f.value) {
        case FieldValue::Single: number(double(e.*f.single)); break;
        case FieldValue::WindowState: number(int(e.*f.whole)); break;
        case FieldValue::Flag: text(e.*f.flag ? "true" : "false"); break;
        case FieldValue::Finite: number(e.*f.finite); break;
        case FieldValue::Text:
            text(nlohmann::json(e.*f.text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
            break;
        }
    }
    text("}\n");
}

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

// The appends copy into the buffer without checking its end, so capacity must be at least
// LongestEventLine.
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

// With the default capacity of 1048576 bytes and a room of 128, the buffer is handed over once
// more than 1048448 bytes are used.
void Recorder::reserve(std::size_t room) {
    if (capacity_ - used_ < room) flush();
}

void Recorder::append(const char* data, std::size_t size) {
    std::memcpy(buffer_.get() + used_, data, size);
    used_ += size;
}

void Recorder::standing(double score, std::int16_t level) {
    summary_.score = score;
    summary_.level = level;
}

void Recorder::record(const GameEvent& e) {
    if (!inGame_) return;
    if (e.kind == EventKind::Tick) ++summary_.ticks;
    if (eventType(e.kind).hasText()) {
        // Rare (a name, once a game at most) and of any length: made whole
        // and written past the buffer.
        std::string line;
        writeEventLine(e, [&](const char* data, std::size_t size) { line.append(data, size); });
        flush();
        sink_.write(line.data(), line.size());
        return;
    }
    reserve(LongestEventLine);
    writeEventLine(e, [this](const char* data, std::size_t size) { append(data, size); });
}

}  // namespace zonkball
