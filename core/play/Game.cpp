// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Game.h"

#include "play/Recorder.h"

namespace zonkball {

Game::Game(BoardHost& host_, ModuleState& module_, ScorePanel& panel_)
    : host(host_), module(module_), panel(panel_), board(host_, module_, panel_), mdi(board, host_, module_) {}

void Game::setRecorder(Recorder* recorder) {
    if (recorder_ && recorder_ != recorder) recorder_->endGame();
    recorder_ = recorder;
}

bool Game::apply(const GameEvent& e) {
    if (depth_ >= MostNested) return false;
    switch (e.kind) {
    case EventKind::Tick:
        if (!board.timerRuns() || inTick_) return false;
        break;
    case EventKind::Play:
        if (!board.cmdPlay.Visible) return false;
        // Each game is recorded from its Play, with what the replay needs
        // to stand where this game stands now.
        if (recorder_ && depth_ == 0 && !recorder_->inGame()) recorder_->beginGame(*this);
        break;
    case EventKind::Drop:
        if (!board.cmdDrop.Visible) return false;
        break;
    case EventKind::Clock:
    case EventKind::Answer:
    case EventKind::Name:
        return false;
    default:
        break;
    }
    if (recorder_ && recorder_->inGame()) recorder_->record(e);
    ++depth_;
    run(e);
    --depth_;
    if (e.kind == EventKind::Tick && recorder_ && recorder_->inGame()) recorder_->standing(module.Score, board.Level);
    // The game is over (lost, won or abandoned for a new one): its recording ends.
    if (depth_ == 0 && recorder_ && recorder_->inGame() && module.GameOver) recorder_->endGame();
    return true;
}

bool Game::run(const GameEvent& e) {
    switch (e.kind) {
    case EventKind::Tick:
        if (onTickBegins) onTickBegins();
        inTick_ = true;
        board.Timer1_Timer();
        inTick_ = false;
        if (onTickEnded) onTickEnded();
        break;
    case EventKind::Move: board.Form_MouseMove(0, 0, e.x, e.y); break;
    case EventKind::Down: board.Form_MouseDown(1, 0, e.x, e.y); break;
    case EventKind::Play: board.cmdPlay_Click(); break;
    case EventKind::Drop:
        board.resume();  // the Drop button takes a paused game up again
        board.cmdDrop_Click();
        break;
    case EventKind::NewGame: mdi.mnuNewGame_Click(); break;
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
    default:
        return false;
    }
    return true;
}

}  // namespace zonkball
