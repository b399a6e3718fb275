// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Recording.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <utility>
#include <vector>
#include <nlohmann/json.hpp>

#include "base/Controls.h"
#include "play/BoardState.h"
#include "play/EventTable.h"
#include "play/Game.h"
#include "play/HeadlessHost.h"

namespace zonkball {

namespace {

using nlohmann::json;

// The range is tested as a double, before narrowing, because converting a value beyond the single
// range is undefined in C++. So 1e39 gives nothing, while 0.1 gives the nearest single.
std::optional<float> asFloat(const json& value) {
    if (!value.is_number()) return std::nullopt;
    const double d = value.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(d);
}

// Every key of the object must be one that `known` takes.
template <typename Known>
void checkKeys(const json& object, Known&& known, const std::string& what) {
    for (const auto& item : object.items())
        if (!known(item.key())) throw RecordingError{"unknown field \"" + item.key() + "\" in " + what};
}

// Every key of the object must be one of `allowed`.
void checkKeys(const json& object, std::initializer_list<const char*> allowed, const std::string& what) {
    checkKeys(object, [&](const std::string& key) {
        for (const char* a : allowed)
            if (key == a) return true;
        return false;
    }, what);
}

// The result refers into `object`, which must outlive it.
const json& field(const json& object, const char* key, const std::string& what) {
    const auto found = object.find(key);
    if (found == object.end()) throw RecordingError{what + " needs the field \"" + key + "\""};
    return *found;
}

std::uint64_t wholeField(const json& value, const char* key, std::uint64_t most, std::uint64_t least = 0) {
    const bool whole = value.is_number_unsigned() || (value.is_number_integer() && value.get<std::int64_t>() >= 0);
    if (!whole || value.get<std::uint64_t>() > most || value.get<std::uint64_t>() < least)
        throw RecordingError{"\"" + std::string(key) + "\" must be a whole number from " + std::to_string(least) +
                             " to " + std::to_string(most)};
    return value.get<std::uint64_t>();
}

// A line's JSON, kept small whatever the line holds: the values of a
// top-level "rnd" array are converted to singles as they are read and not
// kept; of everything else at most MaxKeptValues values are kept, at most
// MaxDepth levels deep. So a line of the longest length allowed costs a few
// times its length, however it is made.
struct ParsedLine {
    // A top-level "rnd" array stays here emptied of its values, so readHeader can still tell that
    // it was present and an array.
    json object;
    std::vector<float> draws;            // "rnd" as singles, up to the first bad value
    std::optional<std::size_t> badDraw;  // the first value of "rnd" that is not a single in [0, 1)
};

// The outermost value opens at depth 0, so sixteen nested containers pass and a seventeenth is
// refused.
constexpr int MaxDepth = 16;
constexpr std::size_t MaxKeptValues = 65536;

// The filtering happens in the callback while the text is being parsed: returning false drops a
// value at once, so a long "rnd" never builds up as JSON. The outer object opens at depth 0, its
// keys and values arrive at depth 1, and the elements of its arrays at depth 2.
ParsedLine parseLine(std::string_view line) {
    using Parse = json::parse_event_t;
    ParsedLine parsed;
    bool topIsObject = false;
    bool rndNext = false;  // the top-level field being read is "rnd"
    bool inDraws = false;  // inside its array
    // drawIndex counts the elements of "rnd", good or bad, so that an error can name the position;
    // kept counts what goes into the JSON object.
    std::size_t drawIndex = 0, kept = 0;
    const json::parser_callback_t keep = [&](int depth, Parse event, json& value) {
        const bool starts = event == Parse::object_start || event == Parse::array_start;
        if (starts && depth >= MaxDepth) throw RecordingError{"nested deeper than " + std::to_string(MaxDepth) + " levels"};
        if (depth == 0) {
            topIsObject = topIsObject || event == Parse::object_start;
            return true;
        }
        if (!topIsObject) return false;  // not an object: what it holds does not matter
        // Each top-level key clears inDraws, so the elements of an array under a later key are not
        // taken for draws.
        if (depth == 1 && event == Parse::key) {
            rndNext = value.get_ref<const std::string&>() == "rnd";
            inDraws = false;
        } else if (depth == 1 && starts) {
            inDraws = rndNext && event == Parse::array_start;
        } else if (depth == 2 && inDraws && (event == Parse::value || starts)) {
            // The range is tested after narrowing, so 0.99999999, which rounds to 1 as a single,
            // is refused. A nested container counts as one bad element. For [0.5, 1, 0.25] draws
            // ends as {0.5} and badDraw as 1; the last value only moves the index on.
            const std::optional<float> single = event == Parse::value ? asFloat(value) : std::nullopt;
            if (!parsed.badDraw && single && *single >= 0.0f && *single < 1.0f)
                parsed.draws.push_back(*single);
            else if (!parsed.badDraw)
                parsed.badDraw = drawIndex;
            ++drawIndex;
            return false;
        } else if (depth > 2 && inDraws) {
            return false;
        }
        // Closing a container costs nothing, as its opening was counted. Keys count as well as
        // values, so {"a":1} uses two of the allowance.
        if (event == Parse::object_end || event == Parse::array_end) return true;
        if (++kept > MaxKeptValues) throw RecordingError{"more than " + std::to_string(MaxKeptValues) + " values"};
        return true;
    };
    try {
        parsed.object = json::parse(line.begin(), line.end(), keep);
    } catch (const json::parse_error& e) {
        throw RecordingError{"not valid JSON (at byte " + std::to_string(e.byte) + ")"};
    }
    return parsed;
}

void readHeader(ParsedLine& line, RecordingHeader& rec) {
    const json& object = line.object;
    checkKeys(object, {"rnd", "seed", "drawn", "recording", "state"}, "the random header");
    if (const auto rnd = object.find("rnd"); rnd != object.end()) {
        if (!rnd->is_array()) throw RecordingError{"\"rnd\" must be an array of numbers"};
        if (line.badDraw)
            throw RecordingError{"\"rnd\" value " + std::to_string(*line.badDraw) + " must be a number in [0, 1) as a single"};
        rec.draws = std::move(line.draws);  // the header is the first line: there were none before
    }
    if (const auto seed = object.find("seed"); seed != object.end())
        rec.seed = static_cast<std::uint32_t>(wholeField(*seed, "seed", std::numeric_limits<std::uint32_t>::max()));
    if (const auto drawn = object.find("drawn"); drawn != object.end())
        rec.drawn = wholeField(*drawn, "drawn", MostDrawnSkipped);
    if (const auto version = object.find("recording"); version != object.end()) {
        rec.live = true;
        rec.rulesVersion = int(wholeField(*version, "recording", Rules::Newest, 1));
    }
    if (const auto state = object.find("state"); state != object.end()) {
        if (!state->is_object()) throw RecordingError{"\"state\" must be an object"};
        rec.state = state->dump();
    }
}

// An event's line, by its kind's entry in the table: its keys checked
// first, then each field in the table's order, that it is there, then its
// value.
GameEvent readEvent(const json& object) {
    const json& ev = field(object, "ev", "an event");
    if (!ev.is_string()) throw RecordingError{"the field \"ev\" must be a string"};
    const std::string name = ev.get<std::string>();
    const std::string what = "event \"" + name + "\"";
    const EventType* type = eventTypeNamed(name);
    if (!type) throw RecordingError{"unknown event \"" + name + "\""};
    checkKeys(object, [&](const std::string& key) { return key == "ev" || type->field(key); }, what);
    GameEvent e;
    e.kind = type->kind;
    for (const EventField& f : type->fields()) {
        const json& value = field(object, f.key, what);
        const auto wrong = [&](const char* must) {
            return RecordingError{"the field \"" + std::string(f.key) + "\" of " + what + " must be " + must};
        };
        switch (f.value) {
        case FieldValue::Single: {
            const std::optional<float> single = asFloat(value);
            if (!single) throw wrong("a finite number in single range");
            e.*f.single = *single;
            break;
        }
        case FieldValue::WindowState:
            e.*f.whole = std::int16_t(wholeField(value, f.key, WindowStates::Maximized));
            break;
        case FieldValue::Flag:
            if (!value.is_boolean()) throw wrong("true or false");
            e.*f.flag = value.get<bool>();
            break;
        case FieldValue::Finite:
            if (!value.is_number() || !std::isfinite(value.get<double>())) throw wrong("a finite number");
            e.*f.finite = value.get<double>();
            break;
        case FieldValue::Text:
            if (!value.is_string()) throw wrong("a string");
            e.*f.text = value.get<std::string>();
            break;
        }
    }
    // A name read from a recording is the entry's outcome as recorded.
    if (e.kind == EventKind::Name) e.flag = true;
    return e;
}

}  // namespace

bool readRecordingLine(std::string_view line, bool first, RecordingHeader& header, GameEvent& event) {
    // The JSON reader would stop at a NUL and take what came before it.
    if (const auto nul = line.find('\0'); nul != std::string_view::npos)
        throw RecordingError{"a NUL byte at byte " + std::to_string(nul + 1)};
    try {
        ParsedLine parsed = parseLine(line);
        const json& object = parsed.object;
        if (!object.is_object()) throw RecordingError{"not a JSON object"};
        if (object.contains("ev")) {
            event = readEvent(object);
            return true;
        }
        if (object.contains("rnd") || object.contains("seed") || object.contains("recording")) {
            if (!first) throw RecordingError{"the random header may only be the first line"};
            readHeader(parsed, header);
            return false;
        }
        throw RecordingError{"an event needs the field \"ev\""};
    } catch (const json::exception& e) {
        throw RecordingError{e.what()};
    }
}

void readRecordingLine(std::string_view line, bool first, Recording& rec) {
    GameEvent event;
    if (readRecordingLine(line, first, rec, event)) rec.events.push_back(std::move(event));
}

// ---- Reading a recording a line at a time ------------------------------------------

namespace {

bool blank(std::string_view line) { return line.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos; }

}  // namespace

std::string lineProblem(LineSource::Read read, std::size_t limit) {
    switch (read) {
    case LineSource::Read::TooLong: return "line longer than " + std::to_string(limit) + " bytes";
    case LineSource::Read::Error: return "read error";
    default: return {};
    }
}

bool RecordingReader::start(RecordingHeader& header) {
    ahead_ = read(true, &header);
    return !failed();
}

const GameEvent* RecordingReader::next() {
    if (ahead_) {
        ahead_ = false;
        return &event_;
    }
    return read(false, nullptr) ? &event_ : nullptr;
}

bool RecordingReader::read(bool first, RecordingHeader* header) {
    RecordingHeader notFirst;
    while (!ended_) {
        const LineSource::Read got = lines_.next(text_);
        if (got == LineSource::Read::End) break;
        ++line_;
        const bool last = got == LineSource::Read::Unended;
        if (got != LineSource::Read::Line && !last) {
            error_ = lineProblem(got, MaxRecordingLine);
            break;
        }
        ended_ = last;
        if (blank(text_)) continue;
        try {
            if (readRecordingLine(text_, first, header ? *header : notFirst, event_)) return true;
            first = false;  // the header: the events follow
            header = nullptr;
            headerLine_ = line_;
        } catch (const RecordingError& e) {
            // A last line without its newline that does not read is the
            // part of a line that a recording cut short got to write.
            if (last)
                cutShort_ = true;
            else
                error_ = e.message;
            break;
        }
    }
    ended_ = true;
    return false;
}

// ---- Playback ------------------------------------------------------------------

Playback::Playback(const RecordingHeader& header, EventSource& events)
    : header_(header), events_(events), source_(header.seed) {}

Playback::Playback(const Recording& recording)
    : header_(recording), own_(std::in_place, recording.events), events_(*own_), source_(recording.seed) {}

namespace {

// The state of a game just made: where a recording without a recorded state
// starts, whatever the game it is played into did before.
const std::string& newGameState() {
    static const std::string state = [] {
        ModuleState module;
        ScorePanel panel;
        HeadlessHost host(module);
        Game fresh(host, module, panel);
        return stateText(fresh.board, module, panel);
    }();
    return state;
}

}  // namespace

bool Playback::start(Game& game, std::string& error) {
    game_ = &game;
    if (!game.following()) game.follow(this);
    Board& board = game.board;
    if (header_.state.empty() && !restoreState(newGameState(), board, game.module, game.panel, error)) return false;
    board.rules.version = header_.rulesVersion;
    // Without a recorded state the set-up's own draws are the recording's.
    if (header_.state.empty()) source_.skip(header_.drawn);
    board.Form_Load();
    board.extents.ScaleWidth = DesignedBoardWidth;
    board.extents.ScaleHeight = DesignedBoardHeight;
    board.Form_Resize();
    if (header_.state.empty()) return true;
    if (!restoreState(header_.state, board, game.module, game.panel, error)) return false;
    // The draws of the set-up above are not the recorded game's.
    nextDraw_ = 0;
    source_ = RandomSource(header_.seed);
    source_.skip(header_.drawn);
    return true;
}

const GameEvent* Playback::peek() {
    if (!ahead_ && !ended_) {
        ahead_ = events_.next();
        ended_ = !ahead_;
    }
    return ahead_;
}

GameEvent Playback::take() {
    GameEvent e = *peek();
    ahead_ = nullptr;
    return e;
}

std::optional<GameEvent> Playback::nextEvent() {
    while (const GameEvent* e = peek()) {
        if (live() && e->isHostReading()) {
            ahead_ = nullptr;
            continue;
        }
        return take();
    }
    return std::nullopt;
}

float Playback::nextDraw() {
    if (nextDraw_ < header_.draws.size()) return header_.draws[nextDraw_++];
    return source_.next();
}

double Playback::readClock() {
    const GameEvent* e = peek();
    if (e && e->kind == EventKind::Clock) {
        lastClock_ = e->seconds;
        ahead_ = nullptr;
    } else {
        // An hour past the latest reading yet, so past the start of any wait
        // however the readings ran (a recording may have them go backwards);
        // where an hour is lost to rounding (readings past 2^65 s), a time
        // no wait outlasts.
        const double later = latestClock_ + 3600;
        lastClock_ = later - latestClock_ >= 3600 ? later : std::numeric_limits<double>::infinity();
    }
    if (lastClock_ > latestClock_) latestClock_ = lastClock_;
    return lastClock_;
}

Playback::Step Playback::step() {
    if (!game_) return Step::End;
    if (game_->waiting()) return serveWait();
    const std::optional<GameEvent> e = nextEvent();
    if (!e) return Step::End;
    return game_->apply(*e) && e->kind == EventKind::Tick ? Step::Ticked : Step::Played;
}

Playback::Stop Playback::playOn(const std::function<bool()>& more) {
    for (long played = 1;; ++played) {
        if (game_ && game_->waiting() && game_->wait().kind == WaitKind::Events &&
            game_->wait().serial != shownPause_) {
            shownPause_ = game_->wait().serial;
            return Stop::Pause;
        }
        const Step done = step();
        if (done == Step::End) return Stop::End;
        // A tick that waited (its explosion's pauses) ends in a later call.
        tickRunning_ = tickRunning_ || done == Step::Ticked;
        if (tickRunning_ && !game_->waiting()) {
            tickRunning_ = false;
            return Stop::TickEnded;
        }
        if (played % 256 == 0 && more && !more()) return Stop::Slice;
    }
}

Playback::Step Playback::serveWait() {
    // The events handled while the game waited come first, as they came.
    if (live())
        if (const GameEvent* e = peek(); e && !e->isHostReading()) {
            const GameEvent event = take();
            game_->apply(event);
            return Step::InWait;
        }
    const GameEvent* e = live() ? peek() : nullptr;
    switch (game_->wait().kind) {
    case WaitKind::Events: game_->resume(); break;
    case WaitKind::Answer:
        game_->apply(e && e->kind == EventKind::Answer ? take() : GameEvent::answer(true));
        break;
    case WaitKind::Name:
        game_->apply(e && e->kind == EventKind::Name ? take() : GameEvent::enteredName(game_->module.Highscorer));
        break;
    }
    return Step::WaitEnded;
}

}  // namespace zonkball
