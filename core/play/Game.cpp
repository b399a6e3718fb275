// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Game.h"

#include "play/Recorder.h"

namespace zonkball {

Game::Game(BoardHost& host_, ModuleState& module_, ScorePanel& panel_)
    : host(host_), module(module_), panel(panel_), board(host, module_, panel_), mdi(board, host, module_), own_(host_) {}

void Game::follow(Playback* playback, std::function<void(double reading)> atReading) {
    host.use(own_);
    following_.reset();
    if (!playback) return;
    following_.emplace(own_, *playback);
    following_->atReading = std::move(atReading);
    host.use(*following_);
}

void Game::setRecorder(Recorder* recorder) {
    if (recorder_ && recorder_ != recorder) recorder_->endGame();
    recorder_ = recorder;
}

bool Game::apply(const GameEvent& e) {
    // What ends a wait is never refused for the waits' number.
    if (board.waits.open() >= MostNested && e.kind != EventKind::Answer && e.kind != EventKind::Name) return false;
    switch (e.kind) {
    case EventKind::Tick:
        if (!board.timerRuns() || inTick_) return false;
        break;
    case EventKind::Play:
        if (!board.cmdPlay.Visible) return false;
        // Each game is recorded from its Play, with what the replay needs
        // to stand where this game stands now.
        if (recorder_ && !waiting() && !recorder_->inGame()) recorder_->beginGame(*this);
        break;
    case EventKind::Drop:
        if (!board.cmdDrop.Visible) return false;
        break;
    case EventKind::Answer:
        if (!waiting() || wait().kind != WaitKind::Answer) return false;
        break;
    case EventKind::Name:
        if (!waiting() || wait().kind != WaitKind::Name) return false;
        break;
    case EventKind::Clock:
        return false;
    default:
        break;
    }
    // A name is recorded as the entry left the best, once it is taken.
    if (e.kind != EventKind::Name && recorder_ && recorder_->inGame()) recorder_->record(e);
    run(e);
    settle();
    return true;
}

bool Game::resume() {
    if (!waiting()) return false;
    ended(board.waits.resume(false));
    settle();
    return true;
}

void Game::settle() {
    // The game is over (lost, won or abandoned for a new one): its recording ends.
    if (!waiting() && recorder_ && recorder_->inGame() && module.GameOver) recorder_->endGame();
}

void Game::ended(std::optional<int> begun) {
    if (begun != TickBegun) return;
    inTick_ = false;
    if (onTickEnded) onTickEnded();
    if (recorder_ && recorder_->inGame()) recorder_->standing(module.Score, board.Level);
}

void Game::takeName(const GameEvent& e) {
    if (e.flag) {
        // The entry's outcome as the host (or the recording) has it: the host
        // took the name in itself, and the store may have held a better
        // score of another copy of the game, which then stays the best.
        module.Highscore = e.best;
        module.Highscorer = e.text;
    } else {
        acceptHighScore(module, host, e.text);
    }
    if (recorder_ && recorder_->inGame()) recorder_->record(GameEvent::name(module.Highscorer, module.Highscore));
}

void Game::run(const GameEvent& e) {
    switch (e.kind) {
    case EventKind::Tick:
        if (onTickBegins) onTickBegins();
        inTick_ = true;
        ended(board.waits.begin(board.Timer1_Timer(), TickBegun));
        break;
    case EventKind::Move: board.Form_MouseMove(0, 0, e.x, e.y); break;
    case EventKind::Down: board.Form_MouseDown(1, 0, e.x, e.y); break;
    case EventKind::Play: board.cmdPlay_Click(); break;
    case EventKind::Drop:
        board.resume();  // the Drop button takes a paused game up again
        board.cmdDrop_Click();
        break;
    case EventKind::NewGame: ended(board.waits.begin(mdi.mnuNewGame_Click(), NewGameBegun)); break;
    case EventKind::Resize:
        board.extents.ScaleWidth = e.x;
        board.extents.ScaleHeight = e.y;
        board.Form_Resize();
        // The resize cleared the surface: until the next tick repaints the
        // sprites (and for as long as the ticks are held) it shows them still.
        board.paintStill();
        break;
    case EventKind::Window:
        mdi.placement.WindowState = e.state;
        mdi.MDIForm_Resize();
        break;
    case EventKind::Help:
        // The game stands still while the help window is open.
        board.Timer1.Enabled = !e.flag;
        break;
    case EventKind::Pause:
        if (e.flag)
            board.pause();
        else
            board.resume();
        break;
    case EventKind::Answer: ended(board.waits.resume(e.flag)); break;
    case EventKind::Name:
        takeName(e);
        ended(board.waits.resume());
        break;
    case EventKind::Clock: break;
    }
}

}  // namespace zonkball
