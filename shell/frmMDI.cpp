// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmMDI.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QGuiApplication>
#include <QDir>
#include <QMessageBox>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include "DesignedControls.h"
#include "DialogFrame.h"
#include "FrameWatch.h"
#include "app/BestScores.h"
#include "app/Options.h"
#include "base/Numbers.h"
#include "base/SettingsKeys.h"
#include "frmAbout.h"
#include "frmBestScores.h"
#include "frmHelp.h"
#include "frmKeptGames.h"
#include "frmKeys.h"

namespace zonkball {

namespace {

// A child of the main window with no title bar and no frame of Qt's own.
QMdiSubWindow* addChild(QMdiArea* area) {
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
    settings.update(OptionsSection, [&](SettingsUpdate& stored) { options = readPlayerOptions(stored); });
    module.soundOn = options.sound;
    fullScreenAtStart_ = options.fullScreen;

    QMenu* mnuFile = menuBar()->addMenu(tr("&File"));
    mnuNewGame_ = mnuFile->addAction(tr("&New Game"), this, &frmMDI::mnuNewGame_Click);
    mnuNewGame_->setShortcut(QKeySequence::New);
    mnuQuit_ = mnuFile->addAction(tr("&Quit"), this, &QWidget::close);
    mnuQuit_->setShortcuts(quitKeys());

    // The Game menu is ours; File and Help keep their designed entries.
    QMenu* mnuGame = menuBar()->addMenu(tr("&Game"));
    mnuPause_ = mnuGame->addAction(tr("&Pause"), this, &frmMDI::togglePause);
    mnuPause_->setCheckable(true);
    mnuPause_->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});
    mnuSound_ = mnuGame->addAction(tr("&Sound"), this, &frmMDI::toggleSound);
    mnuSound_->setCheckable(true);
    mnuSound_->setChecked(module.soundOn);
    mnuSound_->setShortcut(QKeySequence(Qt::Key_M));
    mnuFullScreen_ = mnuGame->addAction(tr("&Full Screen"), this, &frmMDI::toggleFullScreen);
    mnuFullScreen_->setCheckable(true);
    mnuFullScreen_->setShortcut(QKeySequence(Qt::Key_F11));
    mnuGame->addSeparator();
    mnuBestScores_ = mnuGame->addAction(tr("&Best Scores..."), this, &frmMDI::showBestScores);
    mnuGame->addSeparator();
    mnuRecordGames_ = mnuGame->addAction(tr("&Record Games"));
    mnuRecordGames_->setCheckable(true);
    mnuWatchLastGame_ = mnuGame->addAction(tr("&Watch Last Game"), this, &frmMDI::mnuWatchLastGame_Click);
    mnuWatch_ = mnuGame->addAction(tr("W&atch..."), this, &frmMDI::mnuWatch_Click);

    QMenu* mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelpWindow_ = mnuHelp->addAction(tr("&Help Window"), this, &frmMDI::mnuHelpWindow_Click);
    mnuHelpWindow_->setShortcut(QKeySequence(Qt::Key_F1));
    // Our own entry beside the designed two: the keys.
    mnuKeys_ = mnuHelp->addAction(tr("&Keys..."), this, &frmMDI::showKeys);
    mnuHelp->addAction(tr("&About"), this, &frmMDI::mnuAbout_Click);

    // Esc is in no menu: it takes the window out of full screen, or pauses.
    escape_ = new QAction(this);
    escape_->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(escape_, &QAction::triggered, this, &frmMDI::escape);
    addAction(escape_);
    // Space and Return press the board's button that shows, as they would
    // press a focused button.
    pressButton_ = new QAction(this);
    pressButton_->setShortcuts({QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_Return)});
    connect(pressButton_, &QAction::triggered, this, [this] { board_->pressShownButton(); });
    addAction(pressButton_);
    menuBar()->installEventFilter(this);

    area_ = new QMdiArea(this);
    area_->setBackground(Qt::black);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCentralWidget(area_);

    // The score panel, then the board, each in a child window without a
    // title bar that this window places itself on every resize. The board's
    // has a fixed dialog border, drawn inside the child window's place: the
    // drawing surface is what lies within it.
    scoreWindow_ = addChild(area_);
    score_ = new frmScore(panel, scoreWindow_);
    scoreWindow_->setWidget(score_);
    boardWindow_ = addChild(area_);
    auto* boardFrame = new DialogFrame(boardWindow_);
    board_ = new frmPingolo(module, panel, pictures, settings, cues, boardFrame);
    boardFrame->setWidget(board_);
    boardWindow_->setWidget(boardFrame);
    board_->host().setCaptionShower([this](const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); });
    board_->host().setDialogActions({mnuQuit_});
    connect(board_, &frmPingolo::mirrored, score_, &frmScore::refresh);
    connect(board_, &frmPingolo::mirrored, this, &frmMDI::mirrorGameMenu);
    connect(board_, &frmPingolo::watchEnded, this, &frmMDI::tellWhyTheWatchEnded);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &frmMDI::applicationStateChanged);
    scoreWindow_->show();
    boardWindow_->show();

    form().MDIForm_Load();
    loaded_ = true;
    // The window manager announces its frame on one of our window's
    // properties, at any time after the window is mapped.
    new FrameWatch(this, [this] {
        if (fitFrame()) relayout();
    });

    recording_ = std::make_unique<GameRecording>(*board_);
    // The games of the best ten stay in the folder beyond the last 50.
    recording_->files().keptForBest = [this] {
        QStringList names;
        settings_.update(ScoresSection, [&](SettingsUpdate& scores) {
            for (const BestScore& entry : readBestScores(scores))
                if (!entry.game.empty()) names << QString::fromStdString(entry.game);
        });
        return names;
    };
    mnuRecordGames_->setChecked(readSetting(settings_, Keys::RecordGames));
    recording_->setEnabled(mnuRecordGames_->isChecked());
    connect(mnuRecordGames_, &QAction::toggled, this, &frmMDI::mnuRecordGames_Click);
    // A game in progress is not left for a recording.
    connect(board_, &frmPingolo::mirrored, this, [this] {
        mnuWatchLastGame_->setEnabled(module_.GameOver);
        mnuWatch_->setEnabled(module_.GameOver);
    });
}

void frmMDI::watchOrTell(const QString& file) {
    QString error = tr("No game has been recorded yet.");
    if (!file.isEmpty() && watch(file, error)) return;
    if (closed_) return;  // the game ended while the file was opened
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), error, QMessageBox::Ok, this);
    box.addAction(mnuQuit_);
    box.exec();
}

void frmMDI::mnuWatchLastGame_Click() { watchOrTell(recording_->files().lastWorthWatching()); }

void frmMDI::mnuWatch_Click() {
    // The game stands still while the list is open, as for the best ten.
    board_->apply(GameEvent::help(true));
    QString chosen;
    {
        frmKeptGames list(recording_->files().keptGames(), pictures_.icon(), this);
        list.addAction(mnuQuit_);
        list.exec();
        chosen = list.chosen();
    }
    board_->apply(GameEvent::help(false));
    if (!chosen.isEmpty()) watchOrTell(chosen);
}

void frmMDI::tellWhyTheWatchEnded(const QString& problem) {
    if (problem.isEmpty()) return;
    std::fprintf(stderr, "zonkball: %s\n", qPrintable(problem));
    auto* box = new QMessageBox(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), problem, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->addAction(mnuQuit_);
    box->setModal(false);
    box->show();
}

bool frmMDI::watch(const QString& file, QString& error) {
    std::unique_ptr<RecordingToWatch> recording = openWhileEventsRun(file, error, abandonOpening_);
    if (!recording || closed_) return false;
    const bool cutShort = recording->cutShort();
    std::string why;
    if (!board_->watch(std::move(recording), why)) {
        error = QDir::toNativeSeparators(file) + QStringLiteral(": ") + QString::fromStdString(why);
        return false;
    }
    // Until the watching ends, the caption says whose game this is; then
    // the board puts the high score's caption back.
    const QString started = GameFiles::startOf(file).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    setWindowTitle((cutShort ? tr("Watching the game of %1 (its recording is cut short)") : tr("Watching the game of %1"))
                       .arg(started));
    return true;
}

QString frmMDI::recordingOf(const BestScore& entry) const {
    const GameFiles& files = recording_->files();
    const QString file = files.fileOf(QString::fromStdString(entry.game));
    if (file.isEmpty()) return {};
    // A table rewritten by a program that does not keep the games' names
    // may have left a name at the wrong entry: the game must have its score.
    for (const KeptGame& game : files.keptGames())
        if (game.file == file) return !game.summary || game.summary->score == entry.score ? file : QString();
    return {};
}

void frmMDI::mnuRecordGames_Click(bool on) {
    recording_->setEnabled(on);
    saveSetting(settings_, Keys::RecordGames, on);
}

frmMDI::~frmMDI() = default;

void frmMDI::showRestored() {
    // The stored placement, wholly on the screen it opens on whatever the
    // store said: shrunk to fit (never below the smallest normal size), then
    // moved. What was stored stays stored until the player moves or resizes
    // the window.
    const WindowPlacement& p = form().placement;
    const QSize minimum(px(MinimumMdiWidth), px(MinimumMdiHeight));
    QRect frame(px(p.Left), px(p.Top), px(p.Width), px(p.Height));
    frame.setSize(frame.size().expandedTo(minimum));
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect room = screen->availableGeometry();
        frame.setSize(frame.size().boundedTo(room.size()).expandedTo(minimum));
        frame.moveLeft(std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width())));
        frame.moveTop(std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height())));
    }
    WindowPlacement shown = atLeastMinimum(p);
    placeAtFrame(shown, frame.x(), frame.y(), frame.width(), frame.height(), !compositorPlaces());
    form().restoreAt(shown);
    // The stored placement is the outer frame's. The window manager's frame
    // is known only once the window is mapped, maybe later: until then the
    // client area takes the whole size, and it gives way when the frame comes.
    wanted_ = frame;
    inLayout_ = true;
    move(frame.topLeft());
    resize(frame.size());
    if (p.WindowState == WindowStates::Maximized)
        showMaximized();
    else
        show();
    inLayout_ = false;
    relayout();
    if (fullScreenAtStart_) setFullScreen(true);
}

QRect frmMDI::outerFrame() const { return geometry().marginsAdded(fitted_); }

bool frmMDI::fitFrame() {
    const QWindow* handle = windowHandle();
    if (!handle || !isVisible()) return false;
    // Full screen has no frame, and on the way out of it the frame the
    // window manager reports is none of the window's own yet: the normal
    // frame is kept for when the window is back.
    if (isFullScreen() || leavingFullScreen_) return false;
    const QMargins margins = handle->frameMargins();
    const QMargins before = fitted_;
    fitted_ = margins;
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return margins != before;  // fitted when it is normal again
    const bool guard = inLayout_;
    inLayout_ = true;
    bool changed = margins != before;
    if (wanted_.isValid()) {
        // The first real frame: the stored outer frame, client area and all.
        if (!margins.isNull()) {
            const QSize client = wanted_.size().shrunkBy(margins);
            changed = changed || size() != client;
            resize(client);
            move(wanted_.topLeft());  // a window's position is its frame's
            wanted_ = QRect();
        }
    } else if (changed) {
        // A frame that changes later leaves the outer size as it was.
        resize(size().grownBy(before).shrunkBy(margins));
    }
    inLayout_ = guard;
    return changed;
}

bool frmMDI::eventFilter(QObject* watched, QEvent* event) {
    if (watched == menuBar() && event->type() == QEvent::ShortcutOverride && menuBar()->hasFocus()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) event->accept();
    }
    return QMainWindow::eventFilter(watched, event);
}

// On Wayland the compositor places windows and tells no one where: the
// position read back is no position, so the stored one is kept.
bool frmMDI::compositorPlaces() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void frmMDI::readPlacement() {
    const QRect frame = outerFrame();
    MdiForm& f = form();
    WindowPlacement& p = f.placement;
    // Full screen is no normal placement: it is laid out as a maximised window is.
    p.WindowState = windowStateCode(windowState());
    // Normal again, the window keeps the twips of its last normal placement
    // where it stands on the same pixels.
    if (p.WindowState == WindowStates::Normal && f.normalRecorded) {
        p.Left = f.NormalLeft;
        p.Top = f.NormalTop;
        p.Width = f.NormalWidth;
        p.Height = f.NormalHeight;
    }
    placeAtFrame(p, frame.x(), frame.y(), frame.width(), frame.height(), !compositorPlaces());
}

void frmMDI::relayout() {
    if (inLayout_ || !loaded_) return;
    if (leavingFullScreen_) {
        if (!isFullScreen() && frameGeometry() == *leavingFullScreen_) return;
        leavingFullScreen_.reset();
    }
    fitFrame();
    inLayout_ = true;
    readPlacement();
    const float width = form().placement.Width, height = form().placement.Height;
    if (board_->watching()) {
        // The layout follows the window; the watched game's timer is the
        // recording's, not the window's.
        Board& b = board_->board();
        const bool timer = b.Timer1.Enabled;
        form().MDIForm_Resize();
        b.Timer1.Enabled = timer;
    } else {
        board_->apply(GameEvent::window(form().placement.WindowState));
    }
    // The smallest normal size: grow the window to it.
    const WindowPlacement& p = form().placement;
    if (p.Width != width || p.Height != height) resize(QSize(px(p.Width), px(p.Height)).shrunkBy(fitted_));
    scoreWindow_->setGeometry(0, 0, std::max(1, px(form().ScoreWidth)), frmScore::OuterHeight);
    // The board keeps the twips it was placed at; its window shows them to
    // the nearest pixel.
    const WindowPlacement& b = form().boardPlacement;
    WindowPlacement& boardModel = board_->board().placement;
    boardModel.Left = b.Left;
    boardModel.Top = b.Top;
    boardModel.Width = b.Width;
    boardModel.Height = b.Height;
    boardWindow_->setGeometry(px(b.Left), px(b.Top), std::max(1, px(b.Width)), std::max(1, px(b.Height)));
    board_->mirror();  // the timer follows the board's model
    inLayout_ = false;
}

void frmMDI::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    relayout();
}

void frmMDI::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // The window manager's frame often comes with the move into it.
    if (!inLayout_ && fitFrame()) relayout();
}

void frmMDI::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) relayout();
}

void frmMDI::closeEvent(QCloseEvent* event) {
    event->accept();
    if (closed_) return;  // a signal and the quit that follows close once
    closed_ = true;
    if (abandonOpening_) abandonOpening_();  // a recording being opened is not waited for
    // Both windows save their settings, with one write of the file, then
    // the program ends at once: a tick that is still running (the close
    // came inside its explosion's pauses) waits for nothing more.
    board_->host().setClosing();
    board_->stopWatching();  // what a recording did is not saved
    readPlacement();
    {
        SettingsStore::Batch batch(settings_);
        board_->host().closeHighscoreEntry();
        form().MDIForm_QueryUnload();
        board_->board().Form_QueryUnload();
    }
    recording_->finish();
    // A tick still in its explosion's pause, or waiting for a question's
    // answer, runs out now, with nothing more recorded or saved.
    board_->endWaits();
    QCoreApplication::quit();
}

void frmMDI::mnuNewGame_Click() {
    board_->stopWatching();
    board_->apply(GameEvent::newGame());
}

void frmMDI::mnuHelpWindow_Click() {
    // The help window stops the game while it is open and starts it again
    // however it is closed.
    frmHelp help(
        pictures_, settings_, [this](bool on) { board_->apply(GameEvent::help(!on)); },
        [this](const char* cue) { playCue(cue); }, this);
    help.addAction(mnuQuit_);  // the Quit keys work in every window of the game
    help.exec();
}

void frmMDI::mnuAbout_Click() {
    // Every opening is a fresh box; while one is open it is only raised.
    if (!about_) {
        about_ = new frmAbout(pictures_.icon(), [this](const char* cue) { playCue(cue); }, this);
        about_->setAttribute(Qt::WA_DeleteOnClose);
        about_->addAction(mnuQuit_);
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
    mnuPause_->setEnabled(b.paused || b.canPause());
    mnuPause_->setChecked(b.paused);
    mnuFullScreen_->setChecked(form().fullScreen);
}

void frmMDI::setPaused(bool on) {
    if (board_->board().paused != on) board_->apply(GameEvent::pause(on));
    mirrorGameMenu();
}

void frmMDI::togglePause() { setPaused(!board_->board().paused); }

void frmMDI::escape() {
    if (board_->watching()) {
        board_->stopWatching();
        return;
    }
    if (form().fullScreen) {
        setFullScreen(false);
        setPaused(true);
    } else {
        togglePause();
    }
}

void frmMDI::applicationStateChanged(Qt::ApplicationState state) {
    // Away to another program, the game waits; back, it stays paused until
    // the player takes it up again. Our own windows (the About box) keep
    // the program active.
    if (state != Qt::ApplicationActive) setPaused(true);
}

void frmMDI::toggleSound() {
    module_.soundOn = !module_.soundOn;
    if (!module_.soundOn && cues_) cues_->silence();
    saveSetting(settings_, Keys::Sound, module_.soundOn);
    mnuSound_->setChecked(module_.soundOn);
}

void frmMDI::toggleFullScreen() { setFullScreen(!form().fullScreen); }

void frmMDI::setFullScreen(bool on) {
    if (on != form().fullScreen) {
        if (on) {
            readPlacement();
            form().enterFullScreen();
            showFullScreen();
        } else {
            // On the way out the window reports its old state while it still
            // has the screen's size for a while: that is no placement to lay
            // out or record, so the layout waits until the size has changed.
            const WindowPlacement before = form().leaveFullScreen();
            leavingFullScreen_ = frameGeometry();
            if (before.WindowState == WindowStates::Maximized)
                showMaximized();
            else
                showNormal();
        }
        saveSetting(settings_, Keys::FullScreen, on);
    }
    mirrorGameMenu();
}

void frmMDI::showBestScores() {
    // The game stands still while the table is open, as it does for the
    // help window (the same event: a window that holds the game).
    board_->apply(GameEvent::help(true));
    QString chosen;
    {
        std::vector<BestScore> best;
        settings_.update(ScoresSection, [&](SettingsUpdate& scores) { best = readBestScores(scores); });
        // A game in progress is not left for a recording.
        std::function<QString(const BestScore&)> watchable;
        if (module_.GameOver) watchable = [this](const BestScore& entry) { return recordingOf(entry); };
        // Clear empties the ten; the best score of the caption stays.
        frmBestScores table(best, pictures_.icon(), watchable, this,
                            [this] { settings_.update(ScoresSection, [](SettingsUpdate& scores) { clearBestScores(scores); }); });
        table.addAction(mnuQuit_);
        table.exec();
        chosen = table.chosen();
    }
    board_->apply(GameEvent::help(false));
    if (!chosen.isEmpty()) watchOrTell(chosen);
}

void frmMDI::showKeys() {
    board_->apply(GameEvent::help(true));
    {
        frmKeys keys(pictures_.icon(), this);
        keys.addAction(mnuQuit_);
        keys.exec();
    }
    board_->apply(GameEvent::help(false));
}

}  // namespace zonkball
