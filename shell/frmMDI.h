// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the menus, the score panel and the board as frameless
// child windows in a black client area, and the window's own placement.
// Its rules are MdiForm's; this class turns Qt's events into them and
// applies what they decide.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <memory>
#include <optional>

#include "app/MdiForm.h"
#include "frmPingolo.h"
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

    void mnuNewGame_Click();
    void mnuHelpWindow_Click();
    void mnuAbout_Click();

    // The Game menu.
    void togglePause();
    void toggleSound();
    void toggleFullScreen();
    void showBestScores();
    // Esc: out of full screen, paused; otherwise the pause on or off.
    void escape();
    // The program has lost the focus to another one, or got it back.
    void applicationStateChanged(Qt::ApplicationState state);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // MDIForm_Resize with the window as it is now, then its results applied.
    void relayout();
    void readPlacement();
    void setFullScreen(bool on);
    // The pause on or off, through the game's one way in.
    void setPaused(bool on);
    // The Game menu's checks follow the game.
    void mirrorGameMenu();
    // Plays a cue through the game's own cue routine, which knows whether sound is on.
    void playCue(const char* cue);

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
    QAction* escape_;
    bool fullScreenAtStart_ = false;
    std::optional<QRect> leavingFullScreen_;  // the full-screen frame, until the window has left it
    bool loaded_ = false;  // the stored placement has been read
    QPointer<class frmAbout> about_;  // while the box is open
    bool inLayout_ = false;
};

}  // namespace zonkball
