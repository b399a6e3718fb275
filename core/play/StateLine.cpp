// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/StateLine.h"

#include <array>
#include <charconv>
#include <cmath>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace zonkball {

namespace {

using nlohmann::json;

// A compact JSON object written by hand, so that every float is written in its
// own shortest form (not widened to a double first).
class LineWriter {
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

void Record(LineWriter& out, const SpriteRecord& rec) {
    out.Field("X", rec.X);
    out.Field("Y", rec.Y);
    out.Field("Visible", rec.Visible);
}

void RecordField(LineWriter& out, const char* key, const SpriteRecord& rec) {
    out.BeginObject(key);
    Record(out, rec);
    out.EndObject();
}

template <std::size_t N>
void RecordArray(LineWriter& out, const char* key, const std::array<SpriteRecord, N>& records) {
    out.BeginArray(key);
    for (const auto& rec : records) {
        out.BeginElement();
        Record(out, rec);
        out.EndObject();
    }
    out.EndArray();
}

}  // namespace

std::string StateLine(const Board& b, const ModuleState& m, const std::vector<std::string>& cues) {
    LineWriter out;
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

}  // namespace zonkball
