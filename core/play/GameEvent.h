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
    // What the host hands the rules while they wait, in the order it was handed:
    Clock,    // one reading of the clock, `seconds`
    Answer,   // the answer to a Yes/No question (`flag`: Yes)
    Name,     // the high-score entry closed: `text` the holder, `best` the best score after it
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
    static GameEvent name(std::string name, double best) {
        GameEvent e = of(EventKind::Name);
        e.text = std::move(name);
        e.best = best;
        return e;
    }

    // What the host hands over rather than an event to apply.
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
