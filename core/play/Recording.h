// SPDX-License-Identifier: GPL-3.0-or-later
// A recorded game as read from its JSON lines (docs/REPLAY.md), and its
// playback: the events in order, the random draws, and what the host hands
// the rules while they wait (clock readings, answers, the high-score name).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/RandomSource.h"
#include "board/Rules.h"
#include "play/GameEvent.h"

namespace zonkball {

class Game;

struct Recording {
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
    std::vector<GameEvent> events;
};

// What is wrong with a line.
struct RecordingError {
    std::string message;
};

// Reads one line that is not blank; `first` for the first such line, which
// alone may be the header. Throws RecordingError, also for a NUL anywhere in
// the line, nesting deeper than 16 levels or more than 65536 values besides
// the header's draws: whatever the line holds, it costs a few times its
// length at most.
void readRecordingLine(std::string_view line, bool first, Recording& recording);

// Plays a recording's events into a game, and answers its host's questions
// from it.
class Playback {
public:
    explicit Playback(const Recording& recording);

    // The board as a replay starts it: as created and first shown
    // (Form_Load, the designed 795 x 604 px), then where the recording began,
    // playing by the rules it was recorded under.
    // False, with a message, when the recorded state cannot be restored.
    bool start(Game& game, std::string& error);

    bool live() const { return recording_.live; }
    bool atEnd() const { return next_ >= recording_.events.size(); }
    // The next event to apply at the top level; a reading left over there
    // (the rules did not ask for it) is passed over.
    const GameEvent* nextEvent();

    // The host's side, while the rules wait:
    float nextDraw();
    // The next clock reading; past the last one, a time that ends any wait.
    double readClock();
    // Applies the events handled in the wait, up to the next reading.
    void handlePending();
    // The question's answer (Yes when none was recorded).
    bool readAnswer();
    // The high-score entry's outcome (a Name event), or null when none was recorded.
    const GameEvent* readName();

private:
    const GameEvent* peek() const { return atEnd() ? nullptr : &recording_.events[next_]; }

    const Recording& recording_;
    Game* game_ = nullptr;
    std::size_t next_ = 0;
    std::size_t nextDraw_ = 0;
    RandomSource source_;
    double lastClock_ = 0;
};

}  // namespace zonkball
