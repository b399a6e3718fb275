// SPDX-License-Identifier: GPL-3.0-or-later
// The game as the world sees it: the board and the main window's rules over
// one host, and apply, the one way in for every event. With a recorder
// attached, each game from Play to its end is recorded as it is applied.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "app/MdiForm.h"
#include "base/Module.h"
#include "base/Waits.h"
#include "board/Board.h"
#include "play/GameEvent.h"
#include "play/PlaybackHost.h"

namespace zonkball {

class Playback;
class Recorder;

class Game {
public:
    Game(BoardHost& host, ModuleState& module, ScorePanel& panel);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Runs the event; false when it could not happen and nothing ran: a tick
    // while the timer is off or while a tick stands in a wait (an
    // explosion's pause, the high-score entry), Play or Drop while the
    // button is hidden, an answer or a name that nothing waits for. Clock
    // readings are the host's, not events: they are refused too. So is any
    // event while MostNested procedures stand in their waits: events arrive
    // inside the waits of those before them (the explosion's, New Game's
    // question), and a recording may nest them without end where a player
    // never can.
    bool apply(const GameEvent& event);
    static constexpr std::size_t MostNested = Waits::MostOpen;

    // Where the game stands still until the host answers (base/Waits.h): an
    // explosion's pause, which the host ends with resume() once it has
    // handled the events that came meanwhile or the pause is up; New Game's
    // question, which an Answer ends; the high-score entry, which a Name
    // ends. A wait opened inside another is in front until it has ended.
    bool waiting() const { return board.waits.waiting(); }
    const Wait& wait() const { return board.waits.current(); }
    // Ends the wait in front without an answer: a pause goes on, a question
    // is answered No and a high-score entry takes no name (what a closing
    // program does). Nothing is recorded. False when nothing waits.
    bool resume();

    // A recording played into the game (its playback started on it): the
    // rules then take the recording's draws and clock readings through a
    // PlaybackHost over the game's own host, and keep nothing. Null: the
    // game's own host again. `atReading` runs with every clock reading
    // handed over.
    void follow(Playback* playback, std::function<void(double reading)> atReading = {});
    bool following() const { return following_.has_value(); }

    // Null: nothing is recorded. A recording in progress ends when the
    // recorder is taken away.
    void setRecorder(Recorder* recorder);
    Recorder* recorder() const { return recorder_; }

    // True from the start of a tick to its end, its waits included.
    bool inTick() const { return inTick_; }

    // Run just before and just after every tick that runs, wherever it runs:
    // a tick can run inside another event's wait (in a recording of the
    // first rules, while New Game's question was open). The replay tool
    // prints the state after each.
    std::function<void()> onTickBegins, onTickEnded;

    // The host the rules reach: the one the game was made over, or the
    // playback's while a recording plays.
    HostSwitch host;
    ModuleState& module;
    ScorePanel& panel;
    Board board;
    MdiForm mdi;

private:
    // The procedures the game begins, as Waits names them.
    enum Begun : int { TickBegun, NewGameBegun };
    void run(const GameEvent& event);
    // What follows when a procedure has ended (none: it waits).
    void ended(std::optional<int> begun);
    // The high-score entry has closed: the best and its holder as it left them.
    void takeName(const GameEvent& name);
    // After every event and every wait ended: a game that is over, with no
    // wait left open, ends its recording.
    void settle();

    BoardHost& own_;
    std::optional<PlaybackHost> following_;
    Recorder* recorder_ = nullptr;
    bool inTick_ = false;
};

}  // namespace zonkball
