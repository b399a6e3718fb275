// SPDX-License-Identifier: GPL-3.0-or-later
// zonkball-replay FILE: plays a recorded game (one JSON event a line) through
// the board and prints the board's state after every tick that ran, one JSON
// object a line. The format is described in docs/REPLAY.md.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/MdiForm.h"
#include "app/Module.h"
#include "board/Board.h"
#include "ReplayHost.h"

namespace zonkball {
namespace {

using nlohmann::json;

constexpr std::uint32_t DefaultReplaySeed = 1;

// ---- The recording ---------------------------------------------------------

enum class EventKind { Tick, Move, Down, Play, Drop, NewGame, Resize };

struct Event {
    EventKind kind = EventKind::Tick;
    float a = 0, b = 0;  // x and y, or w and h
};

struct Recording {
    std::vector<float> draws;
    std::uint32_t seed = DefaultReplaySeed;
    std::vector<Event> events;
};

// A bad line: what is wrong with it.
struct LineError {
    std::string message;
};

std::optional<float> asFloat(const json& value) {
    if (!value.is_number()) return std::nullopt;
    const double d = value.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(d);
}

// Every key of the object must be one of `allowed`.
void checkKeys(const json& object, std::initializer_list<const char*> allowed, const std::string& what) {
    for (const auto& item : object.items()) {
        bool known = false;
        for (const char* key : allowed) known = known || item.key() == key;
        if (!known) throw LineError{"unknown field \"" + item.key() + "\" in " + what};
    }
}

float numberField(const json& object, const char* key, const std::string& what) {
    const auto found = object.find(key);
    if (found == object.end()) throw LineError{what + " needs the field \"" + key + "\""};
    const auto value = asFloat(*found);
    if (!value) throw LineError{"the field \"" + std::string(key) + "\" of " + what + " must be a finite number in single range"};
    return *value;
}

void readHeader(const json& object, Recording& rec) {
    checkKeys(object, {"rnd", "seed"}, "the random header");
    if (const auto rnd = object.find("rnd"); rnd != object.end()) {
        if (!rnd->is_array()) throw LineError{"\"rnd\" must be an array of numbers"};
        for (std::size_t i = 0; i < rnd->size(); ++i) {
            const auto value = asFloat((*rnd)[i]);
            if (!value || !(*value >= 0.0f && *value < 1.0f))
                throw LineError{"\"rnd\" value " + std::to_string(i) + " must be a number in [0, 1) as a single"};
            rec.draws.push_back(*value);
        }
    }
    if (const auto seed = object.find("seed"); seed != object.end()) {
        const bool whole = seed->is_number_unsigned() || (seed->is_number_integer() && seed->get<std::int64_t>() >= 0);
        if (!whole || seed->get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max())
            throw LineError{"\"seed\" must be a whole number from 0 to 4294967295"};
        rec.seed = static_cast<std::uint32_t>(seed->get<std::uint64_t>());
    }
}

Event readEvent(const json& object) {
    const auto ev = object.find("ev");
    if (ev == object.end()) throw LineError{"an event needs the field \"ev\""};
    if (!ev->is_string()) throw LineError{"the field \"ev\" must be a string"};
    const std::string name = ev->get<std::string>();
    const std::string what = "event \"" + name + "\"";
    Event e;
    if (name == "tick" || name == "play" || name == "drop" || name == "newgame") {
        checkKeys(object, {"ev"}, what);
        e.kind = name == "tick" ? EventKind::Tick
               : name == "play" ? EventKind::Play
               : name == "drop" ? EventKind::Drop
                                : EventKind::NewGame;
    } else if (name == "move" || name == "down") {
        checkKeys(object, {"ev", "x", "y"}, what);
        e.kind = name == "move" ? EventKind::Move : EventKind::Down;
        e.a = numberField(object, "x", what);
        e.b = numberField(object, "y", what);
    } else if (name == "resize") {
        checkKeys(object, {"ev", "w", "h"}, what);
        e.kind = EventKind::Resize;
        e.a = numberField(object, "w", what);
        e.b = numberField(object, "h", what);
    } else {
        throw LineError{"unknown event \"" + name + "\""};
    }
    return e;
}

bool blank(std::string_view line) { return line.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos; }

// Reads the whole recording first, so that a bad file prints no state at all.
// On a bad line, prints the message and returns nothing.
std::optional<Recording> readRecording(const std::string& path) {
    // "zonkball-replay: FILE: message", or "FILE:LINE: message" for a bad line.
    const auto fail = [&](const std::string& message, long line = 0) -> std::optional<Recording> {
        const std::string where = line > 0 ? path + ":" + std::to_string(line) : path;
        std::fprintf(stderr, "zonkball-replay: %s: %s\n", where.c_str(), message.c_str());
        return std::nullopt;
    };
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return fail("is a directory");
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot be opened for reading");

    Recording rec;
    std::string line;
    long number = 0;
    bool seenContent = false;
    while (std::getline(in, line)) {
        ++number;
        if (blank(line)) continue;
        const bool first = !seenContent;
        seenContent = true;
        try {
            json object;
            try {
                object = json::parse(line);
            } catch (const json::parse_error& e) {
                throw LineError{"not valid JSON (at byte " + std::to_string(e.byte) + ")"};
            }
            if (!object.is_object()) throw LineError{"not a JSON object"};
            if (object.contains("ev")) {
                rec.events.push_back(readEvent(object));
            } else if (object.contains("rnd") || object.contains("seed")) {
                if (!first) throw LineError{"the random header may only be the first line"};
                readHeader(object, rec);
            } else {
                throw LineError{"an event needs the field \"ev\""};
            }
        } catch (const LineError& e) {
            return fail(e.message, number);
        } catch (const json::exception& e) {
            return fail(e.what(), number);
        }
    }
    if (in.bad()) return fail("read error");
    return rec;
}

// ---- The state line ---------------------------------------------------------

// A compact JSON object written by hand, so that every float is written in its
// own shortest form (not widened to a double first).
class StateLine {
public:
    void begin() { open('{'); }
    void end() { close('}'); }
    void writeKey(const char* key) {
        separate();
        text_ += '"';
        text_ += key;
        text_ += "\":";
        pending_ = true;
    }
    void beginObject(const char* key) { writeKey(key); open('{'); }
    void endObject() { close('}'); }
    void beginArray(const char* key) { writeKey(key); open('['); }
    void endArray() { close(']'); }

    template <typename Number>
    void writeValue(Number value) {
        separate();
        if constexpr (std::is_same_v<Number, bool>) {
            text_ += value ? "true" : "false";
        } else if constexpr (std::is_floating_point_v<Number>) {
            if (!std::isfinite(value)) {
                text_ += "null";
            } else {
                char buf[64];
                const auto result = std::to_chars(buf, buf + sizeof buf, value);
                text_.append(buf, result.ptr);
            }
        } else {
            text_ += std::to_string(static_cast<long long>(value));
        }
    }
    void writeValue(const std::string& value) {
        separate();
        text_ += json(value).dump(-1, ' ', false, json::error_handler_t::replace);
    }
    template <typename T>
    void field(const char* key, T value) {
        writeKey(key);
        writeValue(value);
    }
    void field(const char* key, const std::string& value) {
        writeKey(key);
        writeValue(value);
    }

    // An object without a key, as an array element.
    void beginElement() { open('{'); }

    std::string& text() { return text_; }

private:
    void separate() {
        if (pending_) {
            pending_ = false;
            return;
        }
        if (!first_) text_ += ',';
        first_ = false;
    }
    void open(char c) {
        separate();
        text_ += c;
        first_ = true;
    }
    void close(char c) {
        text_ += c;
        first_ = false;
    }
    std::string text_;
    bool first_ = true;
    bool pending_ = false;
};

void record(StateLine& out, const SpriteRecord& rec) {
    out.field("X", rec.X);
    out.field("Y", rec.Y);
    out.field("Visible", rec.Visible);
}

void recordField(StateLine& out, const char* key, const SpriteRecord& rec) {
    out.beginObject(key);
    record(out, rec);
    out.endObject();
}

template <std::size_t N>
void recordArray(StateLine& out, const char* key, const std::array<SpriteRecord, N>& records) {
    out.beginArray(key);
    for (const auto& rec : records) {
        out.beginElement();
        record(out, rec);
        out.endObject();
    }
    out.endArray();
}

std::string state(const Board& b, const ModuleState& m, const std::vector<std::string>& cues) {
    StateLine out;
    out.begin();
    out.field("Score", m.Score);
    out.field("Highscore", m.Highscore);
    out.field("Lives", b.Lives);
    out.field("Level", b.Level);
    out.field("LevelKind", b.LevelKind);
    out.field("KillCount", b.KillCount);
    out.field("GameOver", m.GameOver);
    out.field("PuckInPlay", b.PuckInPlay);
    out.field("PuckBlownUp", b.PuckBlownUp);
    out.field("Energized", b.Energized);
    out.field("EnergizedTicks", b.EnergizedTicks);
    out.field("EnergizedDuration", b.EnergizedDuration);
    out.field("FrameCounter", b.FrameCounter);
    out.field("SeekerTimer", b.SeekerTimer);
    out.field("XMove", b.XMove);
    out.field("YMove", b.YMove);
    out.field("Increment", b.Increment);
    out.field("PaddleWidth", b.PaddleWidth);
    out.field("PaddleLeft", b.PaddleLeft);
    out.field("PaddleTop", b.PaddleTop);
    out.field("PaddleRight", b.PaddleRight);
    out.field("CatfishX", b.CatfishX);
    out.field("CatfishY", b.CatfishY);
    out.field("EnergypodX", b.EnergypodX);
    out.field("EnergypodY", b.EnergypodY);
    out.beginObject("shapePuck");
    out.field("Left", b.shapePuck.Left);
    out.field("Top", b.shapePuck.Top);
    out.field("Width", b.shapePuck.Width);
    out.field("Height", b.shapePuck.Height);
    out.field("Visible", b.shapePuck.Visible);
    out.endObject();
    recordField(out, "QueenArse", b.QueenArse);
    recordField(out, "KnightArse", b.KnightArse);
    recordField(out, "Pointspod", b.Pointspod);
    recordField(out, "Sidestopper", b.Sidestopper);
    recordArray(out, "Arse", b.Arse);
    recordArray(out, "GrayArse", b.GrayArse);
    recordArray(out, "Mines", b.Mines);
    recordArray(out, "Seeker", b.Seeker);
    out.beginObject("cmdPlay");
    out.field("Visible", b.cmdPlay.Visible);
    out.endObject();
    out.beginObject("cmdDrop");
    out.field("Visible", b.cmdDrop.Visible);
    out.endObject();
    out.beginObject("Label7");
    out.field("Visible", b.Label7.Visible);
    out.field("Caption", b.Label7.Caption);
    out.endObject();
    out.beginArray("cues");
    for (const auto& cue : cues) out.writeValue(cue);
    out.endArray();
    out.end();
    out.text() += '\n';
    return std::move(out.text());
}

// ---- Playing it ----------------------------------------------------------------

bool play(const Recording& rec) {
    ModuleState module;
    ScorePanel panel;
    ReplayHost host(module, rec.draws, rec.seed);
    Board board(host, module, panel);
    MdiForm mdi(board, host, module);

    // The board as it is created and first shown.
    board.Form_Load();
    board.extents.ScaleWidth = DesignedBoardWidth;
    board.extents.ScaleHeight = DesignedBoardHeight;
    board.Form_Resize();

    for (const Event& e : rec.events) {
        switch (e.kind) {
        case EventKind::Tick: {
            if (!board.Timer1.Enabled) break;
            host.takeCues();  // cues of the events since the last tick belong to no line
            board.Timer1_Timer();
            const std::string line = state(board, module, host.takeCues());
            if (std::fwrite(line.data(), 1, line.size(), stdout) != line.size()) return false;
            break;
        }
        case EventKind::Move: board.Form_MouseMove(0, 0, e.a, e.b); break;
        case EventKind::Down: board.Form_MouseDown(1, 0, e.a, e.b); break;
        case EventKind::Play:
            if (board.cmdPlay.Visible) board.cmdPlay_Click();
            break;
        case EventKind::Drop:
            if (board.cmdDrop.Visible) board.cmdDrop_Click();
            break;
        case EventKind::NewGame: mdi.mnuNewGame_Click(); break;
        case EventKind::Resize:
            board.extents.ScaleWidth = e.a;
            board.extents.ScaleHeight = e.b;
            board.Form_Resize();
            break;
        }
    }
    return std::fflush(stdout) == 0 && !std::ferror(stdout);
}

}  // namespace
}  // namespace zonkball

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zonkball-replay FILE\n");
        return 2;
    }
    const auto recording = zonkball::readRecording(argv[1]);
    if (!recording) return 2;
    if (!zonkball::play(*recording)) {
        std::fprintf(stderr, "zonkball-replay: cannot write the output\n");
        return 2;
    }
    return 0;
}
