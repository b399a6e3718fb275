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

std::optional<float> AsFloat(const json& value) {
    if (!value.is_number()) return std::nullopt;
    const double d = value.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(d);
}

// Every key of the object must be one of `allowed`.
void CheckKeys(const json& object, std::initializer_list<const char*> allowed, const std::string& what) {
    for (const auto& item : object.items()) {
        bool known = false;
        for (const char* key : allowed) known = known || item.key() == key;
        if (!known) throw LineError{"unknown field \"" + item.key() + "\" in " + what};
    }
}

float NumberField(const json& object, const char* key, const std::string& what) {
    const auto found = object.find(key);
    if (found == object.end()) throw LineError{what + " needs the field \"" + key + "\""};
    const auto value = AsFloat(*found);
    if (!value) throw LineError{"the field \"" + std::string(key) + "\" of " + what + " must be a finite number in single range"};
    return *value;
}

void ReadHeader(const json& object, Recording& rec) {
    CheckKeys(object, {"rnd", "seed"}, "the random header");
    if (const auto rnd = object.find("rnd"); rnd != object.end()) {
        if (!rnd->is_array()) throw LineError{"\"rnd\" must be an array of numbers"};
        for (std::size_t i = 0; i < rnd->size(); ++i) {
            const auto value = AsFloat((*rnd)[i]);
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

Event ReadEvent(const json& object) {
    const auto ev = object.find("ev");
    if (ev == object.end()) throw LineError{"an event needs the field \"ev\""};
    if (!ev->is_string()) throw LineError{"the field \"ev\" must be a string"};
    const std::string name = ev->get<std::string>();
    const std::string what = "event \"" + name + "\"";
    Event e;
    if (name == "tick" || name == "play" || name == "drop" || name == "newgame") {
        CheckKeys(object, {"ev"}, what);
        e.kind = name == "tick" ? EventKind::Tick
               : name == "play" ? EventKind::Play
               : name == "drop" ? EventKind::Drop
                                : EventKind::NewGame;
    } else if (name == "move" || name == "down") {
        CheckKeys(object, {"ev", "x", "y"}, what);
        e.kind = name == "move" ? EventKind::Move : EventKind::Down;
        e.a = NumberField(object, "x", what);
        e.b = NumberField(object, "y", what);
    } else if (name == "resize") {
        CheckKeys(object, {"ev", "w", "h"}, what);
        e.kind = EventKind::Resize;
        e.a = NumberField(object, "w", what);
        e.b = NumberField(object, "h", what);
    } else {
        throw LineError{"unknown event \"" + name + "\""};
    }
    return e;
}

bool Blank(std::string_view line) { return line.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos; }

// Reads the whole recording first, so that a bad file prints no state at all.
// On a bad line, prints the message and returns nothing.
std::optional<Recording> ReadRecording(const std::string& path) {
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
        if (Blank(line)) continue;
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
                rec.events.push_back(ReadEvent(object));
            } else if (object.contains("rnd") || object.contains("seed")) {
                if (!first) throw LineError{"the random header may only be the first line"};
                ReadHeader(object, rec);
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
    void Begin() { Open('{'); }
    void End() { Close('}'); }
    void Key(const char* key) {
        Separate();
        text_ += '"';
        text_ += key;
        text_ += "\":";
        pending_ = true;
    }
    void BeginObject(const char* key) { Key(key); Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray(const char* key) { Key(key); Open('['); }
    void EndArray() { Close(']'); }

    template <typename Number>
    void Value(Number value) {
        Separate();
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
    void Value(const std::string& value) {
        Separate();
        text_ += json(value).dump(-1, ' ', false, json::error_handler_t::replace);
    }
    template <typename T>
    void Field(const char* key, T value) {
        Key(key);
        Value(value);
    }
    void Field(const char* key, const std::string& value) {
        Key(key);
        Value(value);
    }

    // An object without a key, as an array element.
    void BeginElement() { Open('{'); }

    std::string& Text() { return text_; }

private:
    void Separate() {
        if (pending_) {
            pending_ = false;
            return;
        }
        if (!first_) text_ += ',';
        first_ = false;
    }
    void Open(char c) {
        Separate();
        text_ += c;
        first_ = true;
    }
    void Close(char c) {
        text_ += c;
        first_ = false;
    }
    std::string text_;
    bool first_ = true;
    bool pending_ = false;
};

void Record(StateLine& out, const SpriteRecord& rec) {
    out.Field("X", rec.X);
    out.Field("Y", rec.Y);
    out.Field("Visible", rec.Visible);
}

void RecordField(StateLine& out, const char* key, const SpriteRecord& rec) {
    out.BeginObject(key);
    Record(out, rec);
    out.EndObject();
}

template <std::size_t N>
void RecordArray(StateLine& out, const char* key, const std::array<SpriteRecord, N>& records) {
    out.BeginArray(key);
    for (const auto& rec : records) {
        out.BeginElement();
        Record(out, rec);
        out.EndObject();
    }
    out.EndArray();
}

std::string State(const Board& b, const ModuleState& m, const std::vector<std::string>& cues) {
    StateLine out;
    out.Begin();
    out.Field("Score", m.Score);
    out.Field("Highscore", m.Highscore);
    out.Field("Lives", b.Lives);
    out.Field("Level", b.Level);
    out.Field("LevelKind", b.LevelKind);
    out.Field("KillCount", b.KillCount);
    out.Field("GameOver", m.GameOver);
    out.Field("PuckInPlay", b.PuckInPlay);
    out.Field("PuckBlownUp", b.PuckBlownUp);
    out.Field("Energized", b.Energized);
    out.Field("EnergizedTicks", b.EnergizedTicks);
    out.Field("EnergizedDuration", b.EnergizedDuration);
    out.Field("FrameCounter", b.FrameCounter);
    out.Field("SeekerTimer", b.SeekerTimer);
    out.Field("XMove", b.XMove);
    out.Field("YMove", b.YMove);
    out.Field("Increment", b.Increment);
    out.Field("PaddleWidth", b.PaddleWidth);
    out.Field("PaddleLeft", b.PaddleLeft);
    out.Field("PaddleTop", b.PaddleTop);
    out.Field("PaddleRight", b.PaddleRight);
    out.Field("CatfishX", b.CatfishX);
    out.Field("CatfishY", b.CatfishY);
    out.Field("EnergypodX", b.EnergypodX);
    out.Field("EnergypodY", b.EnergypodY);
    out.BeginObject("shapePuck");
    out.Field("Left", b.shapePuck.Left);
    out.Field("Top", b.shapePuck.Top);
    out.Field("Width", b.shapePuck.Width);
    out.Field("Height", b.shapePuck.Height);
    out.Field("Visible", b.shapePuck.Visible);
    out.EndObject();
    RecordField(out, "QueenArse", b.QueenArse);
    RecordField(out, "KnightArse", b.KnightArse);
    RecordField(out, "Pointspod", b.Pointspod);
    RecordField(out, "Sidestopper", b.Sidestopper);
    RecordArray(out, "Arse", b.Arse);
    RecordArray(out, "GrayArse", b.GrayArse);
    RecordArray(out, "Mines", b.Mines);
    RecordArray(out, "Seeker", b.Seeker);
    out.BeginObject("cmdPlay");
    out.Field("Visible", b.cmdPlay.Visible);
    out.EndObject();
    out.BeginObject("cmdDrop");
    out.Field("Visible", b.cmdDrop.Visible);
    out.EndObject();
    out.BeginObject("Label7");
    out.Field("Visible", b.Label7.Visible);
    out.Field("Caption", b.Label7.Caption);
    out.EndObject();
    out.BeginArray("cues");
    for (const auto& cue : cues) out.Value(cue);
    out.EndArray();
    out.End();
    out.Text() += '\n';
    return std::move(out.Text());
}

// ---- Playing it ----------------------------------------------------------------

bool Play(const Recording& rec) {
    ModuleState module;
    ScorePanel panel;
    ReplayHost host(module, rec.draws, rec.seed);
    Board board(host, module, panel);
    MdiForm mdi(board, host, module);

    // The board as it is created and first shown.
    board.Form_Load();
    board.extents.ScaleWidth = 795;
    board.extents.ScaleHeight = 604;
    board.Form_Resize();

    for (const Event& e : rec.events) {
        switch (e.kind) {
        case EventKind::Tick: {
            if (!board.Timer1.Enabled) break;
            host.TakeCues();  // cues of the events since the last tick belong to no line
            board.Timer1_Timer();
            const std::string line = State(board, module, host.TakeCues());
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
    const auto recording = zonkball::ReadRecording(argv[1]);
    if (!recording) return 2;
    if (!zonkball::Play(*recording)) {
        std::fprintf(stderr, "zonkball-replay: cannot write the output\n");
        return 2;
    }
    return 0;
}
