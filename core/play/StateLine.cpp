// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/StateLine.h"
#include "play/Numbers.h"

#include <array>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace zonkball {

namespace {

using nlohmann::json;

// A compact JSON object written by hand, so that every float is written in its
// own shortest form (not widened to a double first).
class LineWriter {
public:
    void begin() { open('{'); }
    void end() { close('}'); }
    // The key is copied in without escaping, so it must be a plain name with no quote, backslash
    // or control character. Leaving `pending_` set tells the next separate() that a value follows
    // its colon and needs no comma.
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
        // The bool test has to come first: bool is an integral type and would otherwise reach the
        // last branch and be written as 1 or 0.
        if constexpr (std::is_same_v<Number, bool>) {
            text_ += value ? "true" : "false";
        } else if constexpr (std::is_floating_point_v<Number>) {
            // The value is passed on in its own type, so a float is not widened on the way.
            appendNumber(text_, value);
        } else {
            text_ += std::to_string(static_cast<long long>(value));
        }
    }
    void writeValue(const std::string& value) {
        separate();
        // The JSON library does the escaping here. A line break inside the text becomes an escape,
        // which keeps the output on one line, and the `replace` handler substitutes invalid UTF-8
        // where the default handler would throw.
        text_ += json(value).dump(-1, ' ', false, json::error_handler_t::replace);
    }
    template <typename T>
    void field(const char* key, T value) {
        writeKey(key);
        writeValue(value);
    }
    // A std::string picks this overload over the template, as a non-template wins a tie. A bare
    // string literal would pick the template and fail to compile, so wrap it in std::string first.
    void field(const char* key, const std::string& value) {
        writeKey(key);
        writeValue(value);
    }

    // An object without a key, as an array element.
    void beginElement() { open('{'); }

    // Handed out as a mutable reference so that stateLine() can append the newline and then move
    // the buffer out.
    std::string& text() { return text_; }

private:
    // Called before every key, value and opening bracket. After begin(), field("Score", 5) finds
    // `first_` true and writes no comma; its value finds `pending_` true and writes none either,
    // giving {"Score":5. The next key finds both false and puts a comma before itself.
    void separate() {
        if (pending_) {
            pending_ = false;
            return;
        }
        if (!first_) text_ += ',';
        first_ = false;
    }
    // separate() must run before the bracket, because the container is itself an element of its
    // parent. Only then is `first_` set again for the contents.
    void open(char c) {
        separate();
        text_ += c;
        first_ = true;
    }
    // One flag is enough for all nesting depths, with no stack: a container that has just closed
    // is an element of its parent, so the parent's next element needs a comma. This holds after an
    // empty array too.
    void close(char c) {
        text_ += c;
        first_ = false;
    }
    std::string text_;
    bool first_ = true;
    bool pending_ = false;
};

// Writes no braces of its own; the caller has to have an object open. The box size and the
// pictures are left out.
void record(LineWriter& out, const SpriteRecord& rec) {
    out.field("X", rec.X);
    out.field("Y", rec.Y);
    out.field("Visible", rec.Visible);
}

void recordField(LineWriter& out, const char* key, const SpriteRecord& rec) {
    out.beginObject(key);
    record(out, rec);
    out.endObject();
}

// N comes from the array's type, so hidden sprites are written too and an element's place in the
// JSON is its index on the board.
template <std::size_t N>
void recordArray(LineWriter& out, const char* key, const std::array<SpriteRecord, N>& records) {
    out.beginArray(key);
    for (const auto& rec : records) {
        out.beginElement();
        record(out, rec);
        out.endObject();
    }
    out.endArray();
}

}  // namespace

// The calls below fix the order of the keys in the line. Each beginObject or beginArray needs its
// matching end, since the writer does not check the nesting.
std::string stateLine(const Board& b, const ModuleState& m, const std::vector<std::string>& cues) {
    LineWriter out;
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
    // With no cues the loop writes nothing and the key still appears, as "cues":[].
    for (const auto& cue : cues) out.writeValue(cue);
    out.endArray();
    out.end();
    out.text() += '\n';
    // text() returns a reference to a member, which would be copied without the move. The writer
    // is not used again, so its buffer can be taken.
    return std::move(out.text());
}

}  // namespace zonkball
