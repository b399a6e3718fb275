// SPDX-License-Identifier: GPL-3.0-or-later
// The board window. It owns the game's board, implements its host with real
// Qt parts (the back-buffer surface, the clock, the random source, the event
// loop), turns Qt events into the board's handlers and, after each of them,
// mirrors the board's control models onto the screen: the puck shape, the
// dirty part of the surface, the timer.
#pragma once

#include <QElapsedTimer>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;

#include "board/Board.h"
#include "board/RandomSource.h"
#include "board/TickSchedule.h"
#include "SoundCues.h"
#include "SettingsStore.h"
#include "PictureStore.h"
#include "Surface.h"

namespace zonkball {

class TickRecorder;

class frmPingolo : public QWidget, public BoardHost {
    Q_OBJECT
public:
    // `cues` may be null: the board is then silent.
    frmPingolo(ModuleState& module, ScorePanel& panel, const PictureStore& pictures, SettingsStore& settings,
               SoundCues* cues = nullptr, QWidget* parent = nullptr);
    ~frmPingolo() override;

    Board& board() { return board_; }
    QPushButton* playButton() const { return cmdPlay_; }
    QPushButton* dropButton() const { return cmdDrop_; }
    QLabel* messageLabel() const { return label7_; }
    QLabel* pausedLabel() const { return lblPaused_; }
    const Surface& surface() const { return surface_; }

    // Runs one tick now, as a due timer event would (skipped while a tick is
    // already running further down the stack).
    void tick();
    // Shows the effect of a handler that ran outside the window's own events.
    void mirror();

    // The region the last mirror asked the window to repaint.
    const QRegion& lastRepaint() const { return lastRepaint_; }

Q_SIGNALS:
    // Emitted after every mirror: the models may have changed (the score panel follows).
    void mirrored();

public:
    // BoardHost
    void PaintPicture(PictureRef picture, float x, float y) override;
    void Cls() override;
    void SetBackColor(Colour colour) override;
    void PlaySound(const std::string& fileName) override;
    float Rnd() override;
    void Randomize() override;
    double Timer() override;
    void DoEvents() override;
    std::string GetSetting(const char* section, const char* key, const std::string& defaultValue) override;
    void SaveSetting(const char* section, const char* key, const std::string& value) override;
    void ShowHighscoreDialog() override;
    void ShowHighScoreCaption() override;
    bool AskYesNo(const std::string& question) override;
    // Enters the game in the best ten, under the name last given for a new
    // best (or the login name), with today's date.
    void GameFinished(double score, std::int16_t level) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void timerDue();
    void syncTimer();
    void armTimer(std::int64_t deadline);
    QRect puckRect() const;
    void mirrorControls();
    // Runs a button's handler and shows its effect.
    void click(void (Board::*handler)());

    ModuleState& module_;
    const PictureStore& pictures_;
    SettingsStore& settings_;
    SoundCues* cues_;
    Surface surface_;
    Board board_;
    RandomSource rnd_;

    QElapsedTimer clock_;
    QTimer timer_;
    TickSchedule schedule_;
    bool timerRunning_ = false;
    std::int32_t timerInterval_ = 0;
    std::int64_t nextDue_ = 0;
    bool inTick_ = false;

    QPushButton* cmdDrop_;
    QPushButton* cmdPlay_;
    QLabel* label7_;
    QLabel* lblPaused_;
    class frmHighscore* highscore_ = nullptr;  // made at the first high score, kept for the run

    QRect shownPuck_;  // where the puck was last shown, empty when hidden
    QRegion lastRepaint_;
    // Only when ZONKBALL_TICK_LOG names a file: the time of every delivered tick.
    std::unique_ptr<TickRecorder> tickLog_;
};

}  // namespace zonkball
