// SPDX-License-Identifier: GPL-3.0-or-later
// The board window. It owns the game and its host (GameHost: the surface,
// the clock, the random source, the cues, the settings, the windows of the
// rules' waits), paints the host's surface, turns Qt events into the game's
// events and, after each of them, serves what the game waits for and
// mirrors the board's control models onto the screen: the puck shape, the
// dirty part of the surface (RepaintQueue), the timer (TickTimer). A
// recorded game is watched in it (Watching).
#pragma once

#include <QImage>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <vector>
#include <memory>

class QLabel;
class QPainter;
class QPushButton;

#include "GameHost.h"
#include "board/Board.h"
#include "play/Game.h"
#include "play/Recording.h"

namespace zonkball {
class RepaintQueue;
class TickTimer;
class Watching;
}  // namespace zonkball

namespace zonkball {

class frmPingolo : public QWidget {
    Q_OBJECT
public:
    // `cues` may be null: the board is then silent.
    frmPingolo(ModuleState& module, ScorePanel& panel, const PictureStore& pictures, SettingsStore& settings,
               SoundCues* cues = nullptr, QWidget* parent = nullptr);
    ~frmPingolo() override;

    Board& board() { return game_.board; }
    Game& game() { return game_; }
    GameHost& host() { return host_; }
    QPushButton* playButton() const { return cmdPlay_; }
    QPushButton* dropButton() const { return cmdDrop_; }
    // Shown only while a recorded game is watched: ends the watching.
    QPushButton* stopButton() const { return cmdStop_; }
    QLabel* messageLabel() const { return label7_; }
    QLabel* pausedLabel() const { return lblPaused_; }
    const Surface& surface() const { return host_.surface(); }
    // When the board's timer falls due next, on the host's clock; -1 while it is stopped.
    std::int64_t nextDeadline() const;

    // Runs one tick now, as a due timer event would (skipped while a tick is
    // already running further down the stack).
    void tick();
    // Applies an event from outside the board (the main window's menus and
    // rules) and shows its effect.
    void apply(const GameEvent& event);
    // Shows the effect of a handler that ran outside the window's own events.
    void mirror();
    // The program is closing: whatever the game waits for ends at once (the
    // question unanswered, the entry without a name), so the tick runs out.
    void endWaits();
    // Space and Return: the button that shows (Play or Drop) is pressed as a
    // click presses it; with neither showing, nothing happens.
    void pressShownButton();

    // Plays a recorded game in the window (Watching): Esc or the end of the
    // recording returns to the attract state. False, with the reason, when
    // the recording's state cannot be set up.
    bool watch(std::unique_ptr<PlayableRecording> recording, std::string& error);
    bool watch(std::unique_ptr<Recording> recording, std::string& error) {
        return watch(std::make_unique<RecordingInMemory>(std::move(*recording)), error);
    }
    // Esc (also New Game and closing): back to the attract state at once.
    void stopWatching();
    bool watching() const;

    // The region the window last asked to be repainted (a mirror, a mouse move).
    QRegion lastRepaint() const;

Q_SIGNALS:
    // Emitted after every mirror: the models may have changed (the score panel follows).
    void mirrored();
    // Emitted as each timer event is delivered, before its tick runs.
    void timerDelivered();
    // A watched recording has ended (or Esc was pressed); `problem` says what
    // ended it before its end ("FILE:LINE: message": a bad line, a last line
    // cut off), or is empty.
    void watchEnded(const QString& problem);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void timerDue();
    void syncTimer();
    QRect puckRect() const;
    // Draws the puck, its box `rect`, as the model has it.
    void drawPuck(QPainter& painter, const QRect& rect) const;
    void mirrorControls();
    void fitLabelFont();
    // After every event the game is given: what it waits for now is served
    // once. An explosion's pause ends when its time is up, or once the events
    // that came meanwhile have been handled; a question and the high-score
    // entry open their windows and end with the player's answer.
    void serveWait();
    // The explosion's pause in front is up, or events came in it.
    void endPause();

    GameHost host_;
    Game game_;
    Board& board_ = game_.board;
    TickTimer* timer_;
    RepaintQueue* repaints_;
    Watching* watching_;

    std::uint64_t servedWait_ = 0;  // the wait last served (its serial)
    QTimer pauseEnd_;

    QPushButton* cmdDrop_;
    QPushButton* cmdPlay_;
    QPushButton* cmdStop_;
    QLabel* label7_;
    QLabel* lblPaused_;

    // Asks for the repaint of what was painted since the last time (the
    // surface's dirty bands) and of the puck's old and new places.
    void showPaint();

    QRect shownPuck_;  // where the puck was last shown, empty when hidden
    // The small round puck's picture (see paintEvent) and what it shows.
    struct PuckLook {
        QSize size;
        FillStyleCode fill{};
        Colour border, inside;
        friend bool operator==(const PuckLook&, const PuckLook&) = default;
    };
    PuckLook puckLook_;
    QImage puckPicture_;
    std::vector<QRect> repaint_;  // what was last asked to be repainted
    bool labelFitted_ = false;  // the message label's size has been fitted
    std::string label7Caption_;  // the model's caption the message label shows, translated
};

}  // namespace zonkball
