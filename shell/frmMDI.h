// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the menus, the score panel and the board as child
// windows without title bars in a black client area (the board's with a
// fixed dialog border), and the window's own placement.
// Its rules are MdiForm's; this class turns Qt's events into them and
// applies what they decide.
#pragma once

#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <memory>
#include <optional>

#include "app/BestScores.h"
#include "app/MdiForm.h"
#include "frmPingolo.h"
#include "GameRecording.h"
#include "frmScore.h"

class QMdiArea;
class QMdiSubWindow;
class QAction;

namespace zonkball {

class frmMDI : public QMainWindow {
    Q_OBJECT
public:
    frmMDI(ModuleState& module, ScorePanel& panel, const PictureStore& pictures, SettingsStore& settings,
           SoundCues* cues);
    ~frmMDI() override;

    // Restores the stored placement and shows the window in its stored state.
    void showRestored();

    frmPingolo& board() { return *board_; }
    frmScore& score() { return *score_; }
    MdiForm& form() { return board_->game().mdi; }
    QAction* newGameAction() const { return mnuNewGame_; }
    QAction* quitAction() const { return mnuQuit_; }
    QAction* pauseAction() const { return mnuPause_; }
    QAction* soundAction() const { return mnuSound_; }
    QAction* fullScreenAction() const { return mnuFullScreen_; }
    QAction* bestScoresAction() const { return mnuBestScores_; }
    QAction* helpWindowAction() const { return mnuHelpWindow_; }
    QAction* keysAction() const { return mnuKeys_; }
    QAction* recordGamesAction() const { return mnuRecordGames_; }
    QAction* watchLastGameAction() const { return mnuWatchLastGame_; }
    QAction* watchAction() const { return mnuWatch_; }
    GameRecording& recording() { return *recording_; }

    void mnuNewGame_Click();
    void mnuHelpWindow_Click();
    void mnuAbout_Click();
    // "Record Games": on, every game is kept; the choice is kept in [Options].
    void mnuRecordGames_Click(bool on);
    // "Watch Last Game": the newest recorded game that scored or lasted,
    // played in the board window.
    void mnuWatchLastGame_Click();
    // "Watch...": the kept games to pick one from.
    void mnuWatch_Click();
    // Plays the recorded game in the board window, the caption saying whose
    // game it is ("Watching the game of <date>"); false, with the reason,
    // when the file cannot be read or its state cannot be set up.
    bool watch(const QString& file, QString& error);

    // The Game menu.
    void togglePause();
    void toggleSound();
    void toggleFullScreen();
    void showBestScores();
    // Help > Keys: the table of the keys; the game waits while it is open.
    void showKeys();
    // Esc: out of full screen, paused; otherwise the pause on or off.
    void escape();
    // The program has lost the focus to another one, or got it back.
    void applicationStateChanged(Qt::ApplicationState state);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // MDIForm_Resize with the window as it is now, then its results applied.
    void relayout();
    void readPlacement();
    // The platform places the window itself and never says where (Wayland).
    static bool compositorPlaces();
    void setFullScreen(bool on);
    // The pause on or off, through the game's one way in.
    void setPaused(bool on);
    // The Game menu's checks follow the game.
    void mirrorGameMenu();
    // Plays a cue through the game's own cue routine, which knows whether sound is on.
    void playCue(const char* cue);
    // The window's outer frame on the screen: its client area and the frame
    // the window manager put around it (none without one).
    QRect outerFrame() const;
    // Keeps the outer frame when the window manager's frame arrives or
    // changes: the client area gives way, the frame's size stays. Whether
    // the frame or the client area changed.
    bool fitFrame();
    // The menu bar keeps Space and Return while it has the keyboard (a
    // desktop's Alt navigation opens a menu with them).
    bool eventFilter(QObject* watched, QEvent* event) override;

    ModuleState& module_;
    const PictureStore& pictures_;
    SettingsStore& settings_;
    QMdiArea* area_;
    frmScore* score_;
    frmPingolo* board_;
    QMdiSubWindow* scoreWindow_;
    QMdiSubWindow* boardWindow_;
    SoundCues* cues_;
    QAction* mnuNewGame_;
    QAction* mnuQuit_;
    QAction* mnuPause_;
    QAction* mnuSound_;
    QAction* mnuFullScreen_;
    QAction* mnuBestScores_;
    QAction* mnuHelpWindow_;
    QAction* mnuKeys_;
    QAction* escape_;
    QAction* pressButton_;
    bool fullScreenAtStart_ = false;
    std::optional<QRect> leavingFullScreen_;  // the full-screen frame, until the window has left it
    QAction* mnuRecordGames_;
    QAction* mnuWatchLastGame_;
    QAction* mnuWatch_;
    // Watches the file, or tells the player in a box why it cannot be watched.
    void watchOrTell(const QString& file);
    // The file of an entry's kept game, or empty: it must still be in the
    // folder, with the entry's score.
    QString recordingOf(const BestScore& entry) const;
    std::unique_ptr<GameRecording> recording_;
    bool loaded_ = false;  // the stored placement has been read
    QPointer<class frmAbout> about_;  // while the box is open
    bool inLayout_ = false;
    bool closed_ = false;  // the settings are saved
    // The frame the client area was last sized for, and the stored outer
    // frame (pixels) until the window has been fitted to a real frame.
    QMargins fitted_;
    QRect wanted_;
};

}  // namespace zonkball
