// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmMDI.h"

#include <QApplication>
#include <algorithm>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>

#include "board/Numbers.h"
#include "app/BestScores.h"
#include "app/Options.h"
#include "frmAbout.h"
#include "frmBestScores.h"
#include "frmHelp.h"

namespace zonkball {

namespace {

// A child of the main window with no title bar and no frame of its own.
QMdiSubWindow* AddChild(QMdiArea* area) {
    auto* sub = new QMdiSubWindow(area, Qt::SubWindow | Qt::FramelessWindowHint);
    area->addSubWindow(sub);
    return sub;
}

}  // namespace

frmMDI::frmMDI(ModuleState& module, ScorePanel& panel, const PictureStore& pictures, SettingsStore& settings,
               SoundCues* cues)
    : module_(module), pictures_(pictures), settings_(settings), cues_(cues) {
    setWindowTitle(QStringLiteral("Zonkball"));
    setWindowIcon(pictures.icon());
    // The player's choices come first: the board's very first cue asks whether sound is on.
    PlayerOptions options;
    settings.Update(OptionsSection, [&](SettingsUpdate& stored) { options = ReadPlayerOptions(stored); });
    module.SoundOn = options.Sound;
    fullScreenAtStart_ = options.FullScreen;

    QMenu* mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuNewGame_ = mnuFile->addAction(QStringLiteral("&New Game"), this, &frmMDI::mnuNewGame_Click);
    mnuNewGame_->setShortcut(QKeySequence::New);
    mnuQuit_ = mnuFile->addAction(QStringLiteral("&Quit"), this, &QWidget::close);
    // The desktop's own Quit keys; Ctrl+Q where the platform names none.
    const QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    mnuQuit_->setShortcuts(quitKeys.isEmpty() ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Q)} : quitKeys);

    QMenu* mnuGame = menuBar()->addMenu(QStringLiteral("&Game"));
    mnuPause_ = mnuGame->addAction(QStringLiteral("&Pause"), this, &frmMDI::mnuPause_Click);
    mnuPause_->setCheckable(true);
    mnuPause_->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});
    mnuSound_ = mnuGame->addAction(QStringLiteral("&Sound"), this, &frmMDI::mnuSound_Click);
    mnuSound_->setCheckable(true);
    mnuSound_->setChecked(module.SoundOn);
    mnuSound_->setShortcut(QKeySequence(Qt::Key_M));
    mnuFullScreen_ = mnuGame->addAction(QStringLiteral("&Full Screen"), this, &frmMDI::mnuFullScreen_Click);
    mnuFullScreen_->setCheckable(true);
    mnuFullScreen_->setShortcut(QKeySequence(Qt::Key_F11));
    mnuGame->addSeparator();
    mnuBestScores_ = mnuGame->addAction(QStringLiteral("&Best Scores..."), this, &frmMDI::mnuBestScores_Click);

    QMenu* mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelpWindow_ = mnuHelp->addAction(QStringLiteral("&Help Window"), this, &frmMDI::mnuHelpWindow_Click);
    mnuHelpWindow_->setShortcut(QKeySequence(Qt::Key_F1));
    mnuHelp->addAction(QStringLiteral("&About"), this, &frmMDI::mnuAbout_Click);

    // Esc is in no menu: it takes the window out of full screen, or pauses.
    escape_ = new QAction(this);
    escape_->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(escape_, &QAction::triggered, this, &frmMDI::Escape);
    addAction(escape_);

    area_ = new QMdiArea(this);
    area_->setBackground(Qt::black);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCentralWidget(area_);

    // The score panel, then the board, each in a frameless child window
    // that this window places itself on every resize.
    scoreWindow_ = AddChild(area_);
    score_ = new frmScore(panel, scoreWindow_);
    scoreWindow_->setWidget(score_);
    boardWindow_ = AddChild(area_);
    board_ = new frmPingolo(module, panel, pictures, settings, cues, boardWindow_);
    boardWindow_->setWidget(board_);
    connect(board_, &frmPingolo::mirrored, score_, &frmScore::refresh);
    connect(board_, &frmPingolo::mirrored, this, &frmMDI::mirrorGameMenu);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &frmMDI::ApplicationStateChanged);
    scoreWindow_->show();
    boardWindow_->show();

    form_ = std::make_unique<MdiForm>(board_->board(), board_->host(), module);
    form_->MDIForm_Load();
}

void frmMDI::showRestored() {
    // The stored placement, kept on the screen whatever the store said.
    const WindowPlacement& p = form_->placement;
    QRect frame(Px(p.Left), Px(p.Top), Px(p.Width), Px(p.Height));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        frame.setSize(frame.size().boundedTo(room.size()).expandedTo(QSize(1, 1)));
        if (!room.intersects(frame)) frame.moveTopLeft(room.topLeft());
    }
    const QSize minimum(Px(MinimumMdiWidth), Px(MinimumMdiHeight));
    frame.setSize(frame.size().expandedTo(minimum));
    // Laid out once, when it stands where it belongs.
    inLayout_ = true;
    move(frame.topLeft());
    resize(frame.size());
    if (p.WindowState == 2) {
        showMaximized();
    } else {
        show();
        // The stored size is the outer frame's; the frame is known once shown.
        const QSize margins = frameGeometry().size() - size();
        if (!margins.isNull()) resize(frame.size() - margins);
    }
    inLayout_ = false;
    relayout();
    if (fullScreenAtStart_) setFullScreen(true);
}

void frmMDI::readPlacement() {
    const QRect frame = frameGeometry();
    WindowPlacement& p = form_->placement;
    p.Left = Twips(frame.x(), p.Left);
    p.Top = Twips(frame.y(), p.Top);
    p.Width = Twips(frame.width(), p.Width);
    p.Height = Twips(frame.height(), p.Height);
    // Full screen is no normal placement: it is laid out as a maximised window is.
    p.WindowState = isMinimized() ? 1 : isMaximized() || isFullScreen() ? 2 : 0;
}

void frmMDI::relayout() {
    if (inLayout_ || !form_) return;
    if (leavingFullScreen_) {
        if (!isFullScreen() && frameGeometry() == *leavingFullScreen_) return;
        leavingFullScreen_.reset();
    }
    inLayout_ = true;
    readPlacement();
    const float width = form_->placement.Width, height = form_->placement.Height;
    form_->MDIForm_Resize();
    // The smallest normal size: grow the window to it.
    const WindowPlacement& p = form_->placement;
    if (p.Width != width || p.Height != height) {
        const QSize margins = frameGeometry().size() - size();
        resize(QSize(Px(p.Width), Px(p.Height)) - margins);
    }
    scoreWindow_->setGeometry(0, 0, std::max(1, Px(form_->ScoreWidth)), frmScore::OuterHeight);
    const WindowPlacement& b = form_->boardPlacement;
    boardWindow_->setGeometry(Px(b.Left), Px(b.Top), std::max(1, Px(b.Width)), std::max(1, Px(b.Height)));
    board_->mirror();  // the timer follows the board's model
    inLayout_ = false;
}

void frmMDI::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    relayout();
}

void frmMDI::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) relayout();
}

void frmMDI::closeEvent(QCloseEvent* event) {
    // Both windows save their settings, with one write of the file, then
    // the program ends at once.
    readPlacement();
    {
        SettingsStore::Batch batch(settings_);
        form_->MDIForm_QueryUnload();
        board_->board().Form_QueryUnload();
    }
    event->accept();
    QCoreApplication::quit();
}

void frmMDI::mnuNewGame_Click() {
    form_->mnuNewGame_Click();
    board_->mirror();
}

void frmMDI::mnuHelpWindow_Click() {
    // The help window stops the game while it is open and starts it again
    // however it is closed.
    Board& b = board_->board();
    frmHelp help(
        pictures_, settings_,
        [this, &b](bool on) {
            b.Timer1.Enabled = on;
            board_->mirror();
        },
        [this](const char* cue) { playCue(cue); }, this);
    help.exec();
}

void frmMDI::mnuAbout_Click() {
    // Every opening is a fresh box; while one is open it is only raised.
    if (!about_) {
        about_ = new frmAbout(pictures_.icon(), [this](const char* cue) { playCue(cue); }, this);
        about_->setAttribute(Qt::WA_DeleteOnClose);
    }
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void frmMDI::playCue(const char* cue) {
    module_.SoundFile = cue;
    PlaySoundFile(module_, board_->host());
}

// ---- The Game menu ---------------------------------------------------------------

void frmMDI::mirrorGameMenu() {
    const Board& b = board_->board();
    mnuPause_->setEnabled(b.Paused || b.CanPause());
    mnuPause_->setChecked(b.Paused);
    mnuFullScreen_->setChecked(form_ && form_->FullScreen);
}

void frmMDI::mnuPause_Click() {
    board_->board().TogglePause();
    board_->mirror();
}

void frmMDI::Escape() {
    Board& b = board_->board();
    if (form_->FullScreen) {
        setFullScreen(false);
        b.Pause();
    } else {
        b.TogglePause();
    }
    board_->mirror();
}

void frmMDI::ApplicationStateChanged(Qt::ApplicationState state) {
    // Away to another program, the game waits; coming back, it stays paused
    // until the player takes it up again. Our own windows (the About box)
    // keep the program active.
    if (state == Qt::ApplicationActive) return;
    board_->board().Pause();
    board_->mirror();
}

void frmMDI::mnuSound_Click() {
    module_.SoundOn = !module_.SoundOn;
    if (!module_.SoundOn && cues_) cues_->Silence();
    settings_.SaveSetting(OptionsSection, SoundKey, OptionText(module_.SoundOn));
    mnuSound_->setChecked(module_.SoundOn);
}

void frmMDI::mnuFullScreen_Click() { setFullScreen(!form_->FullScreen); }

void frmMDI::setFullScreen(bool on) {
    if (on != form_->FullScreen) {
        if (on) {
            readPlacement();
            form_->EnterFullScreen();
            showFullScreen();
        } else {
            // On the way out the window reports its old state while it still
            // has the screen's size for a while: that is no placement to lay
            // out or record, so the layout waits until the size has changed.
            const WindowPlacement before = form_->LeaveFullScreen();
            leavingFullScreen_ = frameGeometry();
            if (before.WindowState == 2)
                showMaximized();
            else
                showNormal();
        }
        settings_.SaveSetting(OptionsSection, FullScreenKey, OptionText(on));
    }
    mirrorGameMenu();
}

void frmMDI::mnuBestScores_Click() {
    // Like the help window, the table stops the game while it is open; it
    // gives the timer back as it found it.
    Board& b = board_->board();
    const bool wasEnabled = b.Timer1.Enabled;
    b.Timer1.Enabled = false;
    board_->mirror();
    {
        std::vector<BestScore> best;
        settings_.Update(ScoresSection, [&](SettingsUpdate& scores) { best = ReadBestScores(scores); });
        frmBestScores table(best, pictures_.icon(), this);
        table.exec();
    }
    b.Timer1.Enabled = wasEnabled;
    board_->mirror();
}

}  // namespace zonkball
