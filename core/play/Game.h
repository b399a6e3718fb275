// SPDX-License-Identifier: GPL-3.0-or-later
// The game as the world sees it: the board and the main window's rules over
// one host, and apply, the one way in for every event. With a recorder
// attached, each game from Play to its end is recorded as it is applied.
#pragma once

#include <functional>

#include "app/MdiForm.h"
#include "base/Module.h"
#include "board/Board.h"
#include "play/GameEvent.h"

namespace zonkball {

class Recorder;

class Game {
public:
    Game(BoardHost& host, ModuleState& module, ScorePanel& panel);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Runs the event; false when it could not happen and nothing ran: a tick
    // while the timer is off or while a tick is already running further
    // down the stack (inside the explosion's wait or a dialog), Play or
    // Drop while the button is hidden. The host's readings (Clock, Answer,
    // Name) are not events: they are refused too. So is any event that
    // would run more than MostNested deep: events run inside the waits of
    // the events below them (the explosion's, New Game's question), and a
    // recording may nest them without end where a player never can.
    bool apply(const GameEvent& event);
    static constexpr int MostNested = 64;

    // Null: nothing is recorded. A recording in progress ends when the
    // recorder is taken away.
    void setRecorder(Recorder* recorder);
    Recorder* recorder() const { return recorder_; }

    // True while a tick runs.
    bool inTick() const { return inTick_; }

    // Run just before and just after every tick that runs, wherever it runs:
    // a tick can run inside another event's wait (in a recording of the
    // first rules, while New Game's question was open). The replay tool
    // prints the state after each.
    std::function<void()> onTickBegins, onTickEnded;

    BoardHost& host;
    ModuleState& module;
    ScorePanel& panel;
    Board board;
    MdiForm mdi;

private:
    bool run(const GameEvent& event);
    Recorder* recorder_ = nullptr;
    bool inTick_ = false;
    int depth_ = 0;
};

}  // namespace zonkball
