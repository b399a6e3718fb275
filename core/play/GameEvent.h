// SPDX-License-Identifier: GPL-3.0-or-later
// Everything that reaches the game from outside, as one type: the window
// turns its Qt events into these, a recording is a list of them, and
// Game::apply runs each one over the board and the main window's rules.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zonkball {

enum class EventKind : std::uint8_t {
    // Through Game::apply:
    Tick,     // a due timer event: Timer1_Timer, if the timer is on
    Move,     // the pointer moved over the board to (x, y)
    Down,     // a mouse button went down on the board at (x, y)
    Play,     // the Play button, while it shows
    Drop,     // the Drop button, while it shows
    NewGame,  // the "New Game" command (its question's answer follows as an Answer)
    Resize,   // the board's client size became x by y px
    Window,   // the main window's size or state changed; `state`: 0 normal, 1 minimised, 2 maximised
    Help,     // the help window opened (`flag` true) or closed
    Pause,    // the player paused the game (`flag` true) or took it up again
    // The host's reading of its clock, in the order it was read (recorded,
    // never applied):
    Clock,    // `seconds`
    // What ends a wait of the rules (base/Waits.h):
    Answer,   // the answer to the Yes/No question (`flag`: Yes)
    Name,     // the high-score entry closed: `text` the name; with `flag`, the
              // entry's outcome: `text` the holder and `best` the best score after it
};

// How many kinds there are: a kind added goes last, and this counts from it.
inline constexpr std::size_t EventKinds = std::size_t(EventKind::Name) + 1;

struct GameEvent {
    EventKind kind = EventKind::Tick;
    float x = 0, y = 0;
    std::int16_t state = 0;
    bool flag = false;
    double seconds = 0;
    double best = 0;
    std::string text;

    static GameEvent tick() { return of(EventKind::Tick); }
    static GameEvent move(float x, float y) { return at(EventKind::Move, x, y); }
    static GameEvent down(float x, float y) { return at(EventKind::Down, x, y); }
    static GameEvent play() { return of(EventKind::Play); }
    static GameEvent drop() { return of(EventKind::Drop); }
    static GameEvent newGame() { return of(EventKind::NewGame); }
    static GameEvent resize(float w, float h) { return at(EventKind::Resize, w, h); }
    static GameEvent window(std::int16_t state) {
        GameEvent e = of(EventKind::Window);
        e.state = state;
        return e;
    }
    static GameEvent help(bool open) { return withFlag(EventKind::Help, open); }
    static GameEvent pause(bool on) { return withFlag(EventKind::Pause, on); }
    static GameEvent clock(double seconds) {
        GameEvent e = of(EventKind::Clock);
        e.seconds = seconds;
        return e;
    }
    static GameEvent answer(bool yes) { return withFlag(EventKind::Answer, yes); }
    // The entry's outcome, as it is recorded: the holder and the best after it.
    static GameEvent name(std::string holder, double best) {
        GameEvent e = withFlag(EventKind::Name, true);
        e.text = std::move(holder);
        e.best = best;
        return e;
    }
    // The name given in the entry, for the rules to take in (acceptHighScore).
    static GameEvent enteredName(std::string name) {
        GameEvent e = of(EventKind::Name);
        e.text = std::move(name);
        return e;
    }

    // What the host hands the rules rather than what the player does: the
    // clock, and what ends the rules' waits. A recording's playback gives
    // them where the rules ask for them.
    bool isHostReading() const { return kind == EventKind::Clock || kind == EventKind::Answer || kind == EventKind::Name; }

private:
    static GameEvent of(EventKind kind) {
        GameEvent e;
        e.kind = kind;
        return e;
    }
    static GameEvent at(EventKind kind, float x, float y) {
        GameEvent e = of(kind);
        e.x = x;
        e.y = y;
        return e;
    }
    static GameEvent withFlag(EventKind kind, bool flag) {
        GameEvent e = of(kind);
        e.flag = flag;
        return e;
    }
};

}  // namespace zonkball
