// SPDX-License-Identifier: GPL-3.0-or-later
// A recorded game watched in the board window: played into the window's own
// game at its recorded speed, with the paddle, every sprite and every cue as
// they were; the player's events do nothing meanwhile, nothing is recorded
// and nothing is saved. Its end (the recording's, Esc, Stop, New Game,
// closing) returns the window's game to the attract state, with the live
// game's best and recorder as they were.
#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "play/Recording.h"

namespace zonkball {

class Game;
class GameHost;
class Recorder;

class Watching : public QObject {
    Q_OBJECT
public:
    // What the watching asks of the window it plays in.
    struct Window {
        std::function<void()> show;      // the models onto the screen
        std::function<QSize()> size;     // the drawing surface's size now
    };
    Watching(Game& game, GameHost& host, Window window, QObject* parent = nullptr);

    bool active() const { return playback_ != nullptr; }
    // Starts watching the recording (one watched before is stopped first).
    // False, with the reason, when its state cannot be set up.
    bool start(std::unique_ptr<PlayableRecording> recording, std::string& error);
    // Esc (also New Game and closing): back to the attract state at once.
    void stop();
    // A timer event: the recording's events up to its next tick that runs,
    // and what that tick handled in its waits.
    void step();

Q_SIGNALS:
    // The recording has ended (or Esc was pressed); `problem` says what
    // ended it before its end ("FILE:LINE: message"), or is empty.
    void ended(const QString& problem);

private:
    void end();

    Game& game_;
    GameHost& host_;
    Window window_;
    std::unique_ptr<PlayableRecording> watched_;
    std::unique_ptr<Playback> playback_;
    bool inStep_ = false;
    bool stopRequested_ = false;
    bool escaped_ = false;
    // A step that stopped at a pause or ran out of its slice goes on once
    // the event loop has come round.
    static constexpr qint64 SliceMs = 8;
    QTimer more_;
    Recorder* liveRecorder_ = nullptr;  // the live game's, put back after
    double liveHighscore_ = 0;
    std::string liveHighscorer_;
};

}  // namespace zonkball
