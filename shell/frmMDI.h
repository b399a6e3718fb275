// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the menus, the score panel and the board as frameless
// child windows in a black client area, and the window's own placement.
// Its rules are MdiForm's; this class turns Qt's events into them and
// applies what they decide.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>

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

    // Restores the stored placement and shows the window in its stored state.
    void showRestored();

    frmPingolo& board() { return *board_; }
    frmScore& score() { return *score_; }
    MdiForm& form() { return board_->game().mdi; }
    QAction* newGameAction() const { return mnuNewGame_; }
    QAction* recordGamesAction() const { return mnuRecordGames_; }
    GameRecording& recording() { return *recording_; }

    void mnuNewGame_Click();
    void mnuHelpWindow_Click();
    void mnuAbout_Click();
    // "Record Games": on, every game is kept; the choice is kept in [Options].
    void mnuRecordGames_Click(bool on);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // MDIForm_Resize with the window as it is now, then its results applied.
    void relayout();
    void readPlacement();

    ModuleState& module_;
    const PictureStore& pictures_;
    SettingsStore& settings_;
    QMdiArea* area_;
    frmScore* score_;
    frmPingolo* board_;
    QMdiSubWindow* scoreWindow_;
    QMdiSubWindow* boardWindow_;
    QAction* mnuNewGame_;
    QAction* mnuRecordGames_;
    std::unique_ptr<GameRecording> recording_;
    bool loaded_ = false;  // the stored placement has been read
    QPointer<class frmAbout> about_;  // while the box is open
    bool inLayout_ = false;
    bool closed_ = false;  // the settings are saved
};

}  // namespace zonkball
