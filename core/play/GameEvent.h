// SPDX-License-Identifier: GPL-3.0-or-later
// Everything that reaches the game from outside, as one type: the window
// turns its Qt events into these, a recording is a list of them, and
// Game::Apply runs each one over the board and the main window's rules.
#pragma once

#include <cstdint>
#include <string>

namespace zonkball {

enum class EventKind : std::uint8_t {
    // Through Game::Apply:
    Tick,     // a due timer event: Timer1_Timer, if the timer is on
    Move,     // the pointer moved over the board to (x, y)
    Down,     // a mouse button went down on the board at (x, y)
    Play,     // the Play button, while it shows
    Drop,     // the Drop button, while it shows
    NewGame,  // the "New Game" command (its question's answer follows as an Answer)
    Resize,   // the board's client size became x by y px
    Window,   // the main window's size or state changed; `state`: 0 normal, 1 minimised, 2 maximised
    Help,     // the help window opened (`flag` true) or closed
    // What the host hands the rules while they wait, in the order it was handed:
    Clock,    // one reading of the clock, `seconds`
    Answer,   // the answer to a Yes/No question (`flag`: Yes)
    Name,     // the high-score entry closed: `text` the holder, `best` the best score after it
};

struct GameEvent {
    EventKind kind = EventKind::Tick;
    float x = 0, y = 0;
    std::int16_t state = 0;
    bool flag = false;
    double seconds = 0;
    double best = 0;
    std::string text;

    static GameEvent Tick() { return Of(EventKind::Tick); }
    static GameEvent Move(float x, float y) { return At(EventKind::Move, x, y); }
    static GameEvent Down(float x, float y) { return At(EventKind::Down, x, y); }
    static GameEvent Play() { return Of(EventKind::Play); }
    static GameEvent Drop() { return Of(EventKind::Drop); }
    static GameEvent NewGame() { return Of(EventKind::NewGame); }
    static GameEvent Resize(float w, float h) { return At(EventKind::Resize, w, h); }
    static GameEvent Window(std::int16_t state) {
        GameEvent e = Of(EventKind::Window);
        e.state = state;
        return e;
    }
    static GameEvent Help(bool open) { return Flag(EventKind::Help, open); }
    static GameEvent Clock(double seconds) {
        GameEvent e = Of(EventKind::Clock);
        e.seconds = seconds;
        return e;
    }
    static GameEvent Answer(bool yes) { return Flag(EventKind::Answer, yes); }
    static GameEvent Name(std::string name, double best) {
        GameEvent e = Of(EventKind::Name);
        e.text = std::move(name);
        e.best = best;
        return e;
    }

    // What the host hands over rather than an event to apply.
    bool IsHostReading() const { return kind == EventKind::Clock || kind == EventKind::Answer || kind == EventKind::Name; }

private:
    static GameEvent Of(EventKind kind) {
        GameEvent e;
        e.kind = kind;
        return e;
    }
    static GameEvent At(EventKind kind, float x, float y) {
        GameEvent e = Of(kind);
        e.x = x;
        e.y = y;
        return e;
    }
    static GameEvent Flag(EventKind kind, bool flag) {
        GameEvent e = Of(kind);
        e.flag = flag;
        return e;
    }
};

}  // namespace zonkball
