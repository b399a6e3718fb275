// SPDX-License-Identifier: GPL-3.0-or-later
// Records games as they are played: the header (where the game stood at its
// Play, the random source's seed and draws), then every event applied and
// every reading the host handed the rules, one JSON line each, in the order
// they happened (docs/REPLAY.md). The lines go into a buffer made once, so
// recording costs no allocation in the tick; the buffer is handed to the
// sink when Flush is called (outside the tick), when it is nearly full and
// when the game ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "play/GameEvent.h"

namespace zonkball {

class Game;

// What a recorded game came to, for the list of kept games: the score and
// level it stood at after its last tick (a game given up for a New Game
// keeps the score it had), and how many ticks it ran.
struct GameSummary {
    double score = 0;
    std::int16_t level = 0;
    std::uint64_t ticks = 0;
};

// How many recorded games are kept, besides those of the best ten.
inline constexpr int KeptGames = 50;
// A game that lasted at least this many ticks (ten seconds of play) is
// worth watching even without a point.
inline constexpr std::uint64_t LastingTicks = 640;
// Whether Watch Last Game plays the game: it scored, or it lasted.
inline bool worthWatching(const GameSummary& game) { return game.score > 0 || game.ticks >= LastingTicks; }

// Where the recorded games go: one file (or string) a game.
class RecordingSink {
public:
    virtual ~RecordingSink() = default;
    virtual void beginGame() = 0;
    virtual void write(const char* data, std::size_t size) = 0;
    virtual void endGame(const GameSummary& summary) = 0;
};

class Recorder {
public:
    explicit Recorder(RecordingSink& sink, std::size_t capacity = std::size_t(1) << 20);
    ~Recorder();

    bool inGame() const { return inGame_; }
    // Starts a game's recording with its header: the state of `game` now.
    // Nothing is recorded when the host cannot tell its random position.
    void beginGame(Game& game);
    // One line: an event applied, or a reading handed over by the host.
    void record(const GameEvent& event);
    // Where the game stands after a tick: its summary so far.
    void standing(double score, std::int16_t level);
    const GameSummary& summary() const { return summary_; }
    // Hands what is buffered to the sink.
    void flush();
    // Flushes and ends the game's recording.
    void endGame();

private:
    void reserve(std::size_t room);
    void append(const char* data, std::size_t size);

    RecordingSink& sink_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_;
    std::size_t used_ = 0;
    bool inGame_ = false;
    GameSummary summary_;
};

// The header line of a recording that starts now, without its newline.
std::string recordingHeader(Game& game, std::uint32_t seed);

}  // namespace zonkball
