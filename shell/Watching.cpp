// SPDX-License-Identifier: GPL-3.0-or-later
#include "Watching.h"

#include <QElapsedTimer>

#include "GameHost.h"
#include "play/Game.h"

namespace zonkball {

Watching::Watching(Game& game, GameHost& host, Window window, QObject* parent)
    : QObject(parent), game_(game), host_(host), window_(std::move(window)) {
    more_.setSingleShot(true);
    more_.setInterval(0);
    connect(&more_, &QTimer::timeout, this, [this] {
        if (active()) step();
    });
}

bool Watching::start(std::unique_ptr<PlayableRecording> recording, std::string& error) {
    if (active()) {
        stop();
        if (active()) {
            error = "a recording is still being watched";
            return false;
        }
    }
    // The live game's recording ends here; the watched game is not recorded.
    liveRecorder_ = game_.recorder();
    game_.setRecorder(nullptr);
    host_.setRecorder(nullptr);
    liveHighscore_ = game_.module.Highscore;
    liveHighscorer_ = game_.module.Highscorer;
    watched_ = std::move(recording);
    playback_ = std::make_unique<Playback>(watched_->header(), watched_->events());
    host_.startPacing();
    game_.follow(playback_.get(), [this](double reading) { host_.paceReading(reading); });
    stopRequested_ = escaped_ = false;
    if (!playback_->start(game_, error)) {
        escaped_ = true;
        end();
        return false;
    }
    window_.show();
    return true;
}

void Watching::stop() {
    if (!active()) return;
    escaped_ = stopRequested_ = true;
    // Inside a step of the recording (a signal of the board's) the playback
    // is still in use: it ends when the step has returned.
    if (!inStep_) end();
}

void Watching::step() {
    more_.stop();
    inStep_ = true;
    // A pause of the recording's explosion shows its frame first, and a long
    // run of events without a tick (a recording of nothing but moves, say)
    // is played a slice at a time: the event loop comes round between them
    // (the clock readings keep the recorded pace), so the window repaints,
    // and a signal to end or a click on Stop is taken at once.
    QElapsedTimer slice;
    slice.start();
    const Playback::Stop stopped = playback_->playOn([&] { return slice.elapsed() < SliceMs; });
    if (stopped == Playback::Stop::Pause) host_.countWait();
    inStep_ = false;
    if (stopped == Playback::Stop::End) stopRequested_ = true;
    if (stopRequested_) {
        end();
        return;
    }
    if (stopped == Playback::Stop::Pause || stopped == Playback::Stop::Slice) more_.start();
    window_.show();
}

void Watching::end() {
    more_.stop();
    // A recording stopped in the middle of its waits: they end at once, the
    // recording's clock running out.
    while (game_.waiting()) game_.resume();
    ModuleState& module = game_.module;
    Board& board = game_.board;
    // A recording that ends with its game leaves the board as it ended;
    // Esc, or a recording that stops in the middle of a game, starts over.
    const bool finished = module.GameOver && !escaped_;
    // What ended the recording early, unless the player or a failed start did.
    const QString problem = watched_ && !escaped_ ? QString::fromStdString(watched_->problem()) : QString();
    game_.follow(nullptr);
    playback_.reset();
    watched_.reset();
    stopRequested_ = escaped_ = false;
    // A score reached in a recording is not a new best; the live game
    // plays by the newest rules, whatever the recording was played by.
    module.Highscore = liveHighscore_;
    module.Highscorer = liveHighscorer_;
    board.rules = Rules{};
    if (!finished) board.ResetGame();
    // The attract state, on this window's own board.
    board.Timer1.Enabled = true;
    const QSize size = window_.size();
    if (board.BoardWidth() != float(size.width()) || board.BoardHeight() != float(size.height()))
        game_.apply(GameEvent::resize(float(size.width()), float(size.height())));
    host_.ShowHighScoreCaption();
    game_.setRecorder(liveRecorder_);
    host_.setRecorder(liveRecorder_);
    window_.show();
    Q_EMIT ended(problem);
}

}  // namespace zonkball
