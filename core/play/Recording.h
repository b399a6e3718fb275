// SPDX-License-Identifier: GPL-3.0-or-later
// A recorded game as read from its JSON lines (docs/REPLAY.md), a line at a
// time, and its playback: the events in order, the random draws, and what
// the host hands the rules while they wait (clock readings, answers, the
// high-score name).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/RandomSource.h"
#include "board/Rules.h"
#include "play/GameEvent.h"

namespace zonkball {

class Game;

// What a recording says before its first event (its header line, or the
// defaults without one).
struct RecordingHeader {
    // The random header: the draws to give first, then a source seeded so
    // and moved on past `drawn` draws.
    std::vector<float> draws;
    std::uint32_t seed = 1;
    std::uint64_t drawn = 0;
    // A recording of the live game: the host's readings are in the events
    // and must be handed over as recorded.
    bool live = false;
    // The version of the rules the game was played under (the header's
    // "recording"); a script without one plays by the first.
    int rulesVersion = Rules::Oldest;
    // Where the game stood when the recording began (a JSON object's text),
    // or empty: the board as it is created and first shown.
    std::string state;
};

// A whole recording in memory (the tests, the fuzzers).
struct Recording : RecordingHeader {
    std::vector<GameEvent> events;
};

// What is wrong with a line.
struct RecordingError {
    std::string message;
};

// The longest line a recording may hold, its newline not counted (the
// random header included): 64 MiB.
inline constexpr std::size_t MaxRecordingLine = std::size_t(64) << 20;

// What the watch and the replay tool say of a recording whose last line was
// cut off (a full disk, a crash), after "FILE:LINE: ".
inline constexpr const char* CutShortMessage = "the recording is cut short here: it is played up to the line before";

// The most draws a header may have a source moved on past: skipping them
// takes well under a second. The game's own recordings start each game from
// a fresh seed, with none to skip.
inline constexpr std::uint64_t MostDrawnSkipped = 100'000'000;

// Reads one line that is not blank; `first` for the first such line, which
// alone may be the header. Throws RecordingError, also for a NUL anywhere in
// the line, nesting deeper than 16 levels or more than 65536 values besides
// the header's draws: whatever the line holds, it costs a few times its
// length at most.
void readRecordingLine(std::string_view line, bool first, Recording& recording);
// The same for one line: true when it was an event (into `event`), false
// when it was the header (into `header`).
bool readRecordingLine(std::string_view line, bool first, RecordingHeader& header, GameEvent& event);

// The events of a recording, one at a time.
class EventSource {
public:
    // The next event, or null when there is none: valid until the next call.
    virtual const GameEvent* next() = 0;

protected:
    ~EventSource() = default;
};

// A recording in memory as a source.
class RecordedEvents final : public EventSource {
public:
    explicit RecordedEvents(const std::vector<GameEvent>& events) : events_(events) {}
    const GameEvent* next() override { return next_ < events_.size() ? &events_[next_++] : nullptr; }

private:
    const std::vector<GameEvent>& events_;
    std::size_t next_ = 0;
};

// A recording to play: its header and its events.
class PlayableRecording {
public:
    virtual ~PlayableRecording() = default;
    virtual const RecordingHeader& header() const = 0;
    virtual EventSource& events() = 0;
    // Once its events have run out: what ended them before the recording's
    // end (a bad line, a last line cut off), or empty.
    virtual std::string problem() const { return {}; }
};

// A whole recording in memory, to play.
class RecordingInMemory final : public PlayableRecording {
public:
    explicit RecordingInMemory(Recording recording) : recording_(std::move(recording)), events_(recording_.events) {}
    const RecordingHeader& header() const override { return recording_; }
    EventSource& events() override { return events_; }

private:
    Recording recording_;
    RecordedEvents events_;
};

// Where a recording's lines come from, one at a time, each without its newline.
class LineSource {
public:
    enum class Read {
        Line,     // a line that ended with its newline
        Unended,  // the last line, with no newline after it
        End,      // nothing more
        TooLong,  // a line longer than the bound: nothing more is read
        Error,    // the file could not be read
    };
    virtual Read next(std::string& line) = 0;

protected:
    ~LineSource() = default;
};

// Reads a recording as it is played: the header, then an event at a time,
// so that what it holds does not grow with the recording's length. Blank
// lines are passed over; line numbers count every line. The last line of a
// recording cut short (a full disk, a crash) has no newline and may be only
// part of an event: the recording then ends before it, and `cutShort` says so.
class RecordingReader final : public EventSource {
public:
    explicit RecordingReader(LineSource& lines) : lines_(lines) {}

    // Reads the header (a recording without one has the defaults) and looks
    // ahead to the first event. False, with error() and line(), when they
    // cannot be read.
    bool start(RecordingHeader& header);
    // The next event; null at the end, at a line cut short, or at a bad line:
    // then error() says what is wrong with line line().
    const GameEvent* next() override;

    const std::string& error() const { return error_; }
    long line() const { return line_; }
    // The header's line, 0 without one.
    long headerLine() const { return headerLine_; }
    bool cutShort() const { return cutShort_; }
    // Whether a bad line (not the end, nor a line cut short) stopped it.
    bool failed() const { return !error_.empty(); }

private:
    // The next event into `event_`, false at the end or a bad line.
    bool read(bool first, RecordingHeader* header);

    LineSource& lines_;
    std::string text_;
    GameEvent event_;
    bool ahead_ = false;  // event_ holds the first event, read while looking for the header
    bool ended_ = false;
    bool cutShort_ = false;
    long line_ = 0;
    long headerLine_ = 0;
    std::string error_;
};

// The line a line source gave, as an error message: nothing for a line,
// the reason for the others.
std::string lineProblem(LineSource::Read read, std::size_t limit);

// Plays a recording into a game, a step at a time, and answers for the
// host: the random draws, the clock readings (a recording of the live game
// has them) and whatever the game waits for (base/Waits.h).
class Playback {
public:
    Playback(const RecordingHeader& header, EventSource& events);
    explicit Playback(const Recording& recording);

    // The board as a replay starts it: as created and first shown
    // (Form_Load, the designed 795 x 604 px), then where the recording began,
    // playing by the rules it was recorded under. The steps play into `game`,
    // which follows the playback from here (Game::follow: the recording's
    // draws and clock), unless it follows it already.
    // False, with a message, when the recorded state cannot be restored.
    bool start(Game& game, std::string& error);

    bool live() const { return header_.live; }
    // Whether every line has been played.
    bool atEnd() { return !peek(); }

    enum class Step {
        Ticked,     // the next event was a tick, and it ran (it may wait before it ends)
        Played,     // the next event was another, applied (or refused, as the game refuses it)
        InWait,     // an event handled while the game waits
        WaitEnded,  // the wait in front ended: an explosion's pause, a question, the high-score entry
        End,        // the recording has run out and nothing waits
    };
    // One step. While the game waits: the event the recording handled in
    // that wait, or else what ends it: for a pause, the game goes on (and
    // reads the clock: the recording's next reading, or past the last one a
    // time that ends any wait); for a question, the recorded answer (Yes
    // when none was recorded); for the high-score entry, the recorded
    // outcome (when none was recorded, the name as it stands is taken).
    // Otherwise the next event; a reading left over there (the rules did
    // not ask for it) is passed over. A recording of a script (not of the
    // live game) has no readings: its waits end at once.
    Step step();

    enum class Stop {
        TickEnded,  // a tick that ran has ended, its waits and all
        Pause,      // a pause of the game's explosion has begun: its frame is to be shown
        Slice,      // `more` said to stop
        End,        // the recording has run out and nothing waits
    };
    // Steps on until a tick that ran has ended, or a pause begins (the
    // window shows its frame, then plays on), or `more`, asked every 256
    // steps, says no, or the recording has run out.
    Stop playOn(const std::function<bool()>& more);

    // The host's side, while the rules run:
    float nextDraw();
    // The next clock reading; past the last one, a time that ends any wait.
    double readClock();

private:
    const GameEvent* peek();
    GameEvent take();
    // The next event to apply at the top level (a copy: applying it may read further).
    std::optional<GameEvent> nextEvent();
    Step serveWait();

    const RecordingHeader& header_;
    std::optional<RecordedEvents> own_;  // the source, for a recording in memory
    EventSource& events_;
    const GameEvent* ahead_ = nullptr;
    bool ended_ = false;
    Game* game_ = nullptr;
    std::size_t nextDraw_ = 0;
    RandomSource source_;
    double lastClock_ = 0;
    double latestClock_ = 0;  // the latest reading handed over (0 before any)
    std::uint64_t shownPause_ = 0;  // the pause playOn stopped at last
    bool tickRunning_ = false;      // a tick has run, and has not ended yet
};

}  // namespace zonkball
