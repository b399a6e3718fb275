// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on the offscreen platform.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QProcess>
#include <QTableWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <sys/resource.h>
#include <optional>

#include "QuitSignals.h"
#include "base/NumberText.h"
#include "frmBestScores.h"
#include "frmKeptGames.h"
#include "frmMDI.h"
#include "support/FakeHost.h"
#include "support/MainWindowFixture.h"
#include "support/Settle.h"

// Rectangles and texts in the failures' messages.
void PrintTo(const QRect& r, std::ostream* os) { *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height(); }
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace zonkball {
namespace {

TEST_F(MainWindow, AFirstRunOpensAtTheDefaultPlacementWithItsCaptionAndMenus) {
    auto w = open();
    EXPECT_EQ(w->frameGeometry(), QRect(20, 20, 467, 400));
    EXPECT_EQ(w->windowTitle(), "Zonkball High Score by Tumblewick - 0");
    QStringList menus;
    for (QAction* a : w->menuBar()->actions()) menus << a->text();
    // File and Help as designed; our own Game menu between them.
    EXPECT_EQ(menus, (QStringList{"&File", "&Game", "&Help"}));
    // The panel at the top-left, the board below it, both without title
    // bars; the board's drawing surface within its 3-px dialog border.
    EXPECT_TRUE(w->score().isVisible());
    EXPECT_TRUE(w->board().isVisible());
    EXPECT_EQ(w->score().parentWidget()->geometry(), QRect(0, 0, 433, 26));
    EXPECT_EQ(w->score().size(), QSize(433, 26));
    const QWidget* boardWindow = w->board().parentWidget()->parentWidget();
    ASSERT_TRUE(qobject_cast<const QMdiSubWindow*>(boardWindow));
    EXPECT_EQ(boardWindow->geometry(), QRect(7, 27, 441, 313));
    EXPECT_EQ(w->board().size(), QSize(435, 307));
    EXPECT_EQ(w->board().board().BoardWidth(), 435);
}

TEST_F(MainWindow, PlacementsThatDidNotMoveKeepTheirTwips) {
    // Twips that fall between pixels: each placement must come back as it
    // was stored, the board's as the main window laid it out.
    const struct {
        const char *left, *top, *width, *height;
        const char *boardWidth, *boardHeight;
    } cases[] = {
        {"300", "300", "7000", "6000", "6620", "4700"},
        {"310", "290", "10030", "7000", "9650", "5700"},
        {"1000", "505", "6001", "5555", "5621", "4255"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        {
            QSettings stored(QSettings::IniFormat, QSettings::UserScope, "Zonkball", "Zonkball");
            stored.clear();
            stored.setValue("MDI/Left", c.left);
            stored.setValue("MDI/Top", c.top);
            stored.setValue("MDI/Width", c.width);
            stored.setValue("MDI/Height", c.height);
        }
        SettingsStore store;
        {
            frmMDI w(module, panel, *pictures, store, nullptr);
            w.showRestored();
            QCoreApplication::processEvents();
            w.close();
        }
        QSettings stored(QSettings::IniFormat, QSettings::UserScope, "Zonkball", "Zonkball");
        EXPECT_EQ(stored.value("MDI/Left").toString(), c.left);
        EXPECT_EQ(stored.value("MDI/Top").toString(), c.top);
        EXPECT_EQ(stored.value("MDI/Width").toString(), c.width);
        EXPECT_EQ(stored.value("MDI/Height").toString(), c.height);
        EXPECT_EQ(stored.value("Pingolo/Left").toString(), "100");
        EXPECT_EQ(stored.value("Pingolo/Top").toString(), "400");
        EXPECT_EQ(stored.value("Pingolo/Width").toString(), c.boardWidth);
        EXPECT_EQ(stored.value("Pingolo/Height").toString(), c.boardHeight);
    }
}

// The [MDI] section of the user's (test) store, as the game writes its numbers.
struct StoredMdi {
    float left, top, width, height;
    const char* state = "0";
};
QString text(float value) { return QString::fromStdString(singleText(value)); }
void storeMdi(const StoredMdi& s, bool fullScreen = false) {
    QSettings stored(QSettings::IniFormat, QSettings::UserScope, "Zonkball", "Zonkball");
    stored.clear();
    stored.setValue("MDI/Left", text(s.left));
    stored.setValue("MDI/Top", text(s.top));
    stored.setValue("MDI/Width", text(s.width));
    stored.setValue("MDI/Height", text(s.height));
    stored.setValue("MDI/Windowstate", s.state);
    if (fullScreen) stored.setValue("Options/FullScreen", "1");
}
// What closing stored: Left, Top, Width, Height, Windowstate.
QStringList storedMdi() {
    QSettings stored(QSettings::IniFormat, QSettings::UserScope, "Zonkball", "Zonkball");
    QStringList values;
    for (const char* key : {"MDI/Left", "MDI/Top", "MDI/Width", "MDI/Height", "MDI/Windowstate"})
        values << stored.value(key).toString();
    return values;
}
// The player drags the window's frame to this outer size.
void resizeFrame(frmMDI& w, QSize outer) {
    w.resize(outer - (w.frameGeometry().size() - w.size()));
    QCoreApplication::processEvents();
}
QStringList texts(const StoredMdi& s) { return {text(s.left), text(s.top), text(s.width), text(s.height), s.state}; }

TEST_F(MainWindow, AStoredPlacementOpensWhollyOnTheScreenAndIsKeptUntilThePlayerMovesIt) {
    // The offscreen platform's one screen.
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(room, QRect(0, 0, 800, 800));
    const struct {
        const char* what;
        StoredMdi stored;
        QRect shown;  // pixels, outer frame
        const char *movedWidth, *movedHeight;  // stored after the player's move
        std::optional<StoredMdi> kept = {};  // what closing keeps, if not what was stored
    } cases[] = {
        {"larger than the screen", {300, 300, 20000, 15000}, {0, 0, 800, 800}, "12000", "12000"},
        {"a larger screen's, most of it", {6015, 4500, 19140, 14970}, {0, 0, 800, 800}, "12000", "12000"},
        {"partly off to the right and the bottom", {9000, 9000, 7000, 6000}, {333, 400, 467, 400}, "7000", "6000"},
        {"partly off to the left and the top", {-3000, -1500, 7000, 6000}, {0, 0, 467, 400}, "7000", "6000"},
        {"far off, taller than the screen", {3e38f, 1e30f, 7000, 99000}, {333, 0, 467, 800}, "7000", "12000"},
        // The minimum is the game's own: a smaller size is stored as the minimum.
        {"far off to the left, below the minimum", {-99999, 7500, 3000, 2000}, {0, 467, 400, 333}, "6000", "5000",
         StoredMdi{-99999, 7500, 6000, 5000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        storeMdi(c.stored);
        const auto shownAt = [&](frmMDI& w) {
            const QRect frame = w.frameGeometry();
            EXPECT_TRUE(room.contains(frame)) << ::testing::PrintToString(frame);
            EXPECT_GE(frame.width(), 400);  // the smallest normal size, 6000 x 5000 twips
            EXPECT_GE(frame.height(), 333);
            EXPECT_EQ(frame, c.shown);
        };
        // Two starts and closes: the store keeps what it had.
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE(run);
            SettingsStore store;
            frmMDI w(module, panel, *pictures, store, nullptr);
            w.showRestored();
            QCoreApplication::processEvents();
            shownAt(w);
            w.close();
            EXPECT_EQ(storedMdi(), texts(c.kept.value_or(c.stored)));
        }
        // The player moves it: that placement is the one stored.
        {
            SettingsStore store;
            frmMDI w(module, panel, *pictures, store, nullptr);
            w.showRestored();
            QCoreApplication::processEvents();
            w.move(10, 20);
            QCoreApplication::processEvents();
            w.close();
            EXPECT_EQ(storedMdi(), (QStringList{"150", "300", c.movedWidth, c.movedHeight, "0"}));
        }
    }
}

TEST_F(MainWindow, EveryWayOfClosingKeepsAStoredPlacementThatHadToBeMovedOntoTheScreen) {
    // Partly off the offscreen platform's 800 x 800 screen: shown at 333,400.
    const StoredMdi off{9000, 9000, 7000, 6000};
    const StoredMdi offMaximised{9000, 9000, 7000, 6000, "2"};
    const QRect shown(333, 400, 467, 400), resized(333, 400, 420, 350);
    const struct {
        const char* what;
        StoredMdi stored;
        bool fullScreen;
        void (*player)(frmMDI&);
        QRect normal;  // the outer frame, once the window is normal again
        QStringList kept;
    } cases[] = {
        {"opened maximised, closed so", offMaximised, false, [](frmMDI&) {}, shown, texts(offMaximised)},
        {"opened maximised, restored", offMaximised, false, [](frmMDI& w) { w.showNormal(); }, shown, texts(off)},
        {"maximised, closed so", off, false, [](frmMDI& w) { w.showMaximized(); }, shown, texts(offMaximised)},
        {"full screen from the start, closed so", off, true, [](frmMDI&) {}, shown, texts(off)},
        {"out of full screen", off, true, [](frmMDI& w) { w.toggleFullScreen(); }, shown, texts(off)},
        {"resized by the player", off, false, [](frmMDI& w) { resizeFrame(w, {420, 350}); }, resized,
         {"4995", "6000", "6300", "5250", "0"}},
        {"resized, then maximised", off, false,
         [](frmMDI& w) {
             resizeFrame(w, {420, 350});
             w.showMaximized();
         },
         resized, {"4995", "6000", "6300", "5250", "2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        storeMdi(c.stored, c.fullScreen);
        SettingsStore store;
        frmMDI w(module, panel, *pictures, store, nullptr);
        w.showRestored();
        QCoreApplication::processEvents();
        c.player(w);
        QCoreApplication::processEvents();
        if (w.windowState() == Qt::WindowNoState) {
            EXPECT_EQ(w.frameGeometry(), c.normal);
        }
        w.close();
        EXPECT_EQ(storedMdi(), c.kept);
    }
}

// Two screens side by side (tests/support/two_screens.json): the left one
// 800 x 600, the primary; the right one 1024 x 768. CTest runs these alone
// on that configuration of the offscreen platform.
class TwoScreens : public MainWindow {};

TEST_F(TwoScreens, AStoredPlacementOpensOnTheScreenItsMiddleIsOn) {
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    const struct {
        const char* what;
        StoredMdi stored;
        const char* screen;
        QRect shown;
    } cases[] = {
        {"on the right screen", {13500, 1500, 7000, 6000}, "right", {900, 100, 467, 400}},
        {"partly off the right screen", {22500, 4500, 7000, 6000}, "right", {1357, 300, 467, 400}},
        {"larger than the left screen, on it", {300, 300, 15000, 12000}, "left", {0, 0, 800, 600}},
        {"its middle on neither: the primary", {4500, 10500, 7000, 6000}, "left", {300, 200, 467, 400}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        storeMdi(c.stored);
        SettingsStore store;
        frmMDI w(module, panel, *pictures, store, nullptr);
        w.showRestored();
        QCoreApplication::processEvents();
        EXPECT_EQ(w.screen()->name().toStdString(), c.screen);
        EXPECT_TRUE(w.screen()->availableGeometry().contains(w.frameGeometry()));
        EXPECT_EQ(w.frameGeometry(), c.shown);
    }
}

TEST_F(MainWindow, ItSnapsBackToItsMinimumSize) {
    auto w = open();
    w->resize(267, 200);  // 4000 x 3000 twips
    QCoreApplication::processEvents();
    EXPECT_EQ(w->frameGeometry().size(), QSize(400, 333));
}

TEST_F(MainWindow, MinimisingPausesTheGameAndRestoringResumesIt) {
    auto w = open();
    w->showMinimized();
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->board().board().Timer1.Enabled);
    w->showNormal();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->board().board().Timer1.Enabled);
}

TEST_F(MainWindow, ClosedMaximisedItOpensMaximisedAtTheNormalPlacement) {
    {
        auto w = open();
        w->showMaximized();
        QCoreApplication::processEvents();
        w->close();
    }
    QSettings stored(QSettings::IniFormat, QSettings::UserScope, "Zonkball", "Zonkball");
    EXPECT_EQ(stored.value("MDI/Windowstate").toString(), "2");
    EXPECT_EQ(stored.value("MDI/Width").toString(), "7000");
    EXPECT_EQ(stored.value("MDI/Left").toString(), "300");
    EXPECT_TRUE(stored.contains("Pingolo/Highscore"));
    SettingsStore again;
    frmMDI next(module, panel, *pictures, again, nullptr);
    next.showRestored();
    QCoreApplication::processEvents();
    EXPECT_TRUE(next.isMaximized());
}

TEST_F(MainWindow, NewGameDuringPlayAsksAndNoLeavesTheGame) {
    auto w = open();
    w->board().playButton()->click();
    ASSERT_FALSE(module.GameOver);
    module.Score = 3000;
    answerNextQuestion(QMessageBox::No);
    w->newGameAction()->trigger();
    ASSERT_TRUE(testing::settle(w->board()));
    EXPECT_FALSE(module.GameOver);
    EXPECT_EQ(module.Score, 3000);
    answerNextQuestion(QMessageBox::Yes);
    w->newGameAction()->trigger();
    ASSERT_TRUE(testing::settle(w->board()));
    EXPECT_TRUE(module.GameOver);
    EXPECT_FALSE(w->board().board().Timer1.Enabled);
    // In the attract state it resets at once: no question is waiting to be answered.
    w->newGameAction()->trigger();
    EXPECT_TRUE(module.GameOver);
}


TEST_F(MainWindow, ClosingDuringAnExplosionSavesAndEndsCleanly) {
    auto w = open();
    w->board().playButton()->click();
    Board& b = w->board().board();
    testing::loseThePuckAtTheNextTick(b);
    module.Highscore = 0;
    module.Score = -1000;  // the kill brings it to 0: no name is asked for
    // A close and some clicks and moves arrive while the explosion waits.
    int during = 0;
    QTimer::singleShot(0, [&] {
        during += b.PuckBlownUp;
        QTest::mouseMove(&w->board(), QPoint(100, 100));
        QTest::mouseClick(&w->board(), Qt::LeftButton, Qt::NoModifier, QPoint(120, 120));
        w->close();
    });
    w->board().tick();
    ASSERT_TRUE(testing::settle(w->board()));
    EXPECT_EQ(during, 1);  // it all happened inside the explosion
    EXPECT_FALSE(b.Mines[0].Visible || b.Mines[1].Visible || b.Mines[2].Visible);  // no mine while blown up
    EXPECT_FLOAT_EQ(b.MouseX, 100);  // the paddle followed the pointer meanwhile
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(module.BoardLoaded);
    QSettings stored(QSettings::IniFormat, QSettings::UserScope, "Zonkball", "Zonkball");
    EXPECT_TRUE(stored.contains("MDI/Windowstate"));
    EXPECT_TRUE(stored.contains("Pingolo/Highscore"));
}

TEST_F(MainWindow, AQuitInsideAnExplosionEndsItAtOnceAndKeepsTheSettingsAndTheGame) {
    // As in the program: the tick runs from the application's event loop,
    // and Quit comes inside the explosion's first pause.
    auto w = open();
    w->board().playButton()->click();
    Board& b = w->board().board();
    testing::loseThePuckAtTheNextTick(b);
    const GameHost& host = w->board().host();
    long waitsAtQuit = -1;
    bool blownUpAtQuit = false, waitingAtQuit = false;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            blownUpAtQuit = b.PuckBlownUp;
            waitingAtQuit = w->board().game().waiting();
            waitsAtQuit = host.waits();
            w->quitAction()->trigger();
        });
        w->board().tick();
    });
    // Should the explosion not end, the test does.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(blownUpAtQuit);
    EXPECT_TRUE(waitingAtQuit);
    // The tick ran out, with not one more of its twelve pauses once the
    // window had closed.
    EXPECT_FALSE(w->board().game().inTick());
    EXPECT_EQ(host.waits(), waitsAtQuit);
    EXPECT_FALSE(w->isVisible());
    QSettings stored(QSettings::IniFormat, QSettings::UserScope, "Zonkball", "Zonkball");
    for (const char* key : {"MDI/Width", "MDI/Windowstate", "Pingolo/Width", "Pingolo/Highscore"})
        EXPECT_TRUE(stored.contains(key)) << key;
    // The game's recording is complete up to the quit: it replays.
    const QString game = w->recording().files().lastFile();
    ASSERT_FALSE(game.isEmpty());
    QProcess replay;
    replay.start(QStringLiteral(ZONKBALL_REPLAY_TOOL), {game});
    ASSERT_TRUE(replay.waitForFinished(60000));
    EXPECT_EQ(replay.exitCode(), 0) << replay.readAllStandardError().toStdString();
    EXPECT_FALSE(replay.readAllStandardOutput().isEmpty());
}

TEST_F(MainWindow, WhileTheNameIsAskedForNoTickRunsAndTheNameIsStoredBeforeItCloses) {
    auto w = open();
    w->board().playButton()->click();
    Board& b = w->board().board();
    b.Lives = 0;  // the last puck is gone: the next tick announces the game over
    module.Score = 4200;
    module.Highscore = 100;
    long ticksInside = -1;
    QString storedBeforeClose;
    QTimer::singleShot(0, [&] {
        // A timer event falls due while the dialog is open: it must not tick.
        const std::uint8_t frame = b.FrameCounter;
        w->board().tick();
        ticksInside = b.FrameCounter == frame ? 0 : 1;
        auto* entry = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(entry, nullptr);
        auto* name = entry->findChild<QLineEdit*>();
        ASSERT_NE(name, nullptr);
        QTest::keyClicks(name, "Nested");
        QTest::keyClick(name, Qt::Key_Return);
        QSettings stored(QSettings::IniFormat, QSettings::UserScope, "Zonkball", "Zonkball");
        storedBeforeClose = stored.value("Pingolo/Highscorer").toString();
    });
    w->board().tick();  // opens the dialog: the tick waits for it
    ASSERT_TRUE(testing::settle(w->board()));
    EXPECT_EQ(ticksInside, 0);
    EXPECT_EQ(storedBeforeClose, "Nested");  // on the disk as the dialog closed
    EXPECT_EQ(module.Highscorer, "Nested");
    EXPECT_EQ(module.Highscore, 4200);
    EXPECT_EQ(w->windowTitle(), "Zonkball High Score by Nested - 4200");
}

TEST_F(MainWindow, ASignalToEndWhileTheNameIsAskedForKeepsTheBestUnderTheNameTyped) {
    // The game has just ended with a new best; while the player types the
    // name, the session ends (SIGTERM). The name entry is closed as its
    // close box closes it, before the main window saves: the best is kept
    // under the name typed, not under the last holder's.
    auto w = open();
    const QuitSignals quit(*w);
    w->board().playButton()->click();
    Board& b = w->board().board();
    b.Lives = 0;
    module.Score = 4200;
    module.Highscore = 100;
    QTimer::singleShot(0, [&] { w->board().tick(); });
    QTimer typing;
    QObject::connect(&typing, &QTimer::timeout, [&] {
        auto* entry = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!entry) return;
        typing.stop();
        QTest::keyClicks(entry->findChild<QLineEdit*>(), "Quitter");
        std::raise(SIGTERM);
    });
    typing.start(10);
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(w->isVisible());
    QSettings stored(QSettings::IniFormat, QSettings::UserScope, "Zonkball", "Zonkball");
    EXPECT_EQ(stored.value("Pingolo/Highscore").toString(), "4200");
    EXPECT_EQ(stored.value("Pingolo/Highscorer").toString(), "Quitter");
}

TEST_F(MainWindow, TheWindowsShowTheGameOverBeforeTheNameIsAskedFor) {
    auto w = open();
    w->board().playButton()->click();
    Board& b = w->board().board();
    b.Lives = 0;  // the next tick writes the final score, then ends the game
    module.Score = 66600;
    module.Highscore = 64100;
    QString panelInside;
    bool playInside = false, insertCoinInside = false;
    QTimer::singleShot(0, [&] {
        panelInside = w->score().lblScore()->text();
        playInside = w->board().playButton()->isVisible();
        insertCoinInside = w->board().messageLabel()->isVisible();
        auto* entry = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(entry, nullptr);
        QTest::keyClick(entry->findChild<QLineEdit*>(), Qt::Key_Return);
    });
    w->board().tick();
    ASSERT_TRUE(testing::settle(w->board()));
    EXPECT_EQ(panelInside, "66600");
    EXPECT_TRUE(playInside);
    EXPECT_TRUE(insertCoinInside);
}

// Ends a game of `w` with `score`, a new best: the name entry is given its
// name and any message box is answered; the boxes' texts go to `messages`.
void endWithNewBest(frmMDI& w, ModuleState& module, double score, QStringList& messages) {
    w.board().playButton()->click();
    w.board().board().Lives = 0;
    module.Score = score;
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages << box->text();
            box->button(QMessageBox::Ok)->click();
        } else if (modal) {
            QTest::keyClick(modal->findChild<QLineEdit*>(), Qt::Key_Return);
        }
    });
    answering.start(10);
    w.board().tick();
    EXPECT_TRUE(testing::settle(w.board()));
    answering.stop();
}

TEST_F(MainWindow, AHighScoreThatCannotBeSavedIsToldOnceAndTheGameGoesOn) {
    // A regular file where the settings folder should be: every save fails.
    QTemporaryDir dir;
    QFile blocker(dir.filePath("Zonkball"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = dir.filePath("Zonkball/Zonkball.ini");
    SettingsStore failing(path);
    frmMDI w(module, panel, *pictures, failing, nullptr);
    w.showRestored();
    QCoreApplication::processEvents();

    QStringList messages;
    const auto newBest = [&](double score) { endWithNewBest(w, module, score, messages); };
    ::testing::internal::CaptureStderr();
    newBest(5000);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(path)) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("Not a directory")) << messages[0].toStdString();
    // The game goes on, the best kept in memory.
    EXPECT_EQ(module.Highscore, 5000);
    EXPECT_EQ(w.windowTitle(), "Zonkball High Score by  - 5000");
    newBest(6000);  // told once: the second goes to stderr
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(module.Highscore, 6000);
    w.close();  // and so does nothing more
    const std::string err = ::testing::internal::GetCapturedStderr();
    const QStringList ours = QString::fromStdString(err).split('\n').filter(QRegularExpression("^zonkball: "));
    ASSERT_EQ(ours.size(), 1) << err;
    EXPECT_EQ(ours[0], "zonkball: the settings could not be saved in " + path + ": Not a directory");
}

TEST_F(MainWindow, ANewBestOverASettingsFileWithJunkIsSavedAndOnlyAFailedWriteIsTold) {
    // Files that a crash, a person or another program left behind: the best
    // goes to the disk, the keys that still read are kept, and no box says
    // otherwise. Only a write that does not reach the disk is told.
    struct Case {
        const char* what;
        QByteArray junk;
        bool writeRefused = false;  // the disk refuses the save (the file size limit)
    };
    const Case cases[] = {
        {"a NUL byte", QByteArray("junk\0line\n", 10)},
        {"invalid UTF-8", "\xc3\x28\xa0\xa1\xff\n\xfe=\x80\n"},
        {"junk lines", "no equals sign here\n[Unclosed\n= no key\n"},
        {"a very long line", QByteArray(4 * 1024 * 1024, 'x') + "\n"},
        {"a NUL byte, and the write refused", QByteArray("junk\0line\n", 10), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("Zonkball/Zonkball.ini");
        ASSERT_TRUE(QDir().mkpath(dir.filePath("Zonkball")));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("[Options]\nRecordGames=0\n\n[Pingolo]\nHighscore=100\nHighscorer=Before\n\n"
                       "[Other]\nKept=yes\n");
            file.write(c.junk);
            file.write("[Help]\nTop=555\n");
        }
        ModuleState moduleHere;
        ScorePanel panelHere;
        SettingsStore store(path);
        frmMDI w(moduleHere, panelHere, *pictures, store, nullptr);
        w.showRestored();
        QCoreApplication::processEvents();
        ASSERT_EQ(moduleHere.Highscore, 100);

        QStringList messages;
        if (c.writeRefused) {
            // A write past 64 bytes fails with EFBIG (the signal it would raise is ignored).
            const rlimit unlimited = [] { rlimit r{}; ::getrlimit(RLIMIT_FSIZE, &r); return r; }();
            const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limited{64, unlimited.rlim_max};
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
            endWithNewBest(w, moduleHere, 5000, messages);
            ::setrlimit(RLIMIT_FSIZE, &unlimited);
            std::signal(SIGXFSZ, oldHandler);
        } else {
            endWithNewBest(w, moduleHere, 5000, messages);
        }
        EXPECT_EQ(moduleHere.Highscore, 5000);

        if (c.writeRefused) {
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages[0].startsWith("The high score could not be saved in " + path))
                << messages[0].toStdString();
            // The file as it was (read as text: a reader in this process could write what is pending).
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray text = file.readAll();
            EXPECT_TRUE(text.contains("\nHighscore=100\n"));
            EXPECT_FALSE(text.contains("5000"));
            continue;
        }
        EXPECT_EQ(messages, QStringList{});
        QSettings onDisk(path, QSettings::IniFormat);
        EXPECT_EQ(onDisk.value("Pingolo/Highscore").toString(), "5000");
        EXPECT_EQ(SettingsStore(path).GetSetting("Pingolo", "Highscore", "0"), "5000");
        // Whatever became of the junk, the keys around it still read.
        EXPECT_EQ(onDisk.value("Other/Kept").toString(), "yes");
        EXPECT_EQ(onDisk.value("Help/Top").toString(), "555");
        EXPECT_EQ(onDisk.value("Options/RecordGames").toString(), "0");
    }
}

TEST_F(MainWindow, ASignalToEndOrTheApplicationsQuitClosesItAsItsCloseDoes) {
    struct Case {
        const char* what;
        int signal;  // 0: the application quits, as when the session ends
    };
    for (const Case c : {Case{"SIGTERM", SIGTERM}, Case{"SIGHUP", SIGHUP}, Case{"SIGINT", SIGINT}, Case{"quit", 0}}) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        SettingsStore store(dir.filePath("Zonkball.ini"));
        frmMDI w(module, panel, *pictures, store, nullptr);
        w.showRestored();
        QCoreApplication::processEvents();
        const QuitSignals quit(w);
        if (c.signal) {
            ASSERT_EQ(std::raise(c.signal), 0);  // the game is still here: the handler only told the loop
            ASSERT_TRUE(w.isVisible());
            for (int i = 0; i < 100 && w.isVisible(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        } else {
            QTimer::singleShot(0, [] { QCoreApplication::quit(); });
            QCoreApplication::exec();
        }
        EXPECT_FALSE(w.isVisible());
        EXPECT_FALSE(module.BoardLoaded);
        QSettings stored(store.path(), QSettings::IniFormat);
        for (const char* key : {"MDI/Top", "MDI/Windowstate", "Pingolo/Width", "Pingolo/Highscore"})
            EXPECT_TRUE(stored.contains(key)) << key;
    }
}

TEST_F(MainWindow, ThePanelShowsWholeNumbersAndCutsWhatDoesNotFit) {
    auto w = open();
    panel.lblScore = "1234567";
    w->board().mirror();
    EXPECT_EQ(w->score().lblScore()->text(), "1234567");
    const int width = w->score().lblScore()->width();
    panel.lblScore = "123456789012345678901234567890";
    w->board().mirror();
    EXPECT_EQ(w->score().lblScore()->width(), width);  // the label keeps its size
    EXPECT_EQ(w->score().lblScore()->geometry().topLeft(), QPoint(1 + 64, 1));
    EXPECT_EQ(w->score().Label1()[0]->text(), "Score:");
    // The panel shows it: green digits on black where the score stands.
    const QImage shot = w->score().grab().toImage();
    int green = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 65; x < 170; ++x) green += shot.pixelColor(x, y).green() > 200 && shot.pixelColor(x, y).red() < 80;
    EXPECT_GT(green, 20);
}


TEST_F(MainWindow, RecordGamesIsOnAtFirstAndKeptInOptions) {
    {
        auto w = open();
        ASSERT_TRUE(w->recordGamesAction()->isCheckable());
        EXPECT_TRUE(w->recordGamesAction()->isChecked());
        EXPECT_TRUE(w->recording().enabled());
        w->recordGamesAction()->trigger();
        EXPECT_FALSE(w->recording().enabled());
        EXPECT_EQ(w->board().game().recorder(), nullptr);
    }
    QSettings stored(QSettings::IniFormat, QSettings::UserScope, "Zonkball", "Zonkball");
    EXPECT_EQ(stored.value("Options/RecordGames").toString(), "0");
    auto again = open();
    EXPECT_FALSE(again->recordGamesAction()->isChecked());
    EXPECT_FALSE(again->recording().enabled());
}

TEST_F(MainWindow, WatchLastGameWaitsForTheGameToEndAndEscStopsIt) {
    auto w = open();
    w->board().playButton()->click();
    for (int i = 0; i < 40; ++i) {
        w->board().tick();
        ASSERT_TRUE(testing::settle(w->board()));  // a puck lost: its explosion
    }
    EXPECT_FALSE(w->watchLastGameAction()->isEnabled());  // not in the middle of a game
    w->recordGamesAction()->trigger();  // the game's recording ends here, kept
    answerNextQuestion(QMessageBox::Yes);
    w->mnuNewGame_Click();
    ASSERT_TRUE(testing::settle(w->board()));
    ASSERT_TRUE(w->watchLastGameAction()->isEnabled());
    const QString kept = w->recording().files().lastFile();
    ASSERT_FALSE(kept.isEmpty());
    ASSERT_EQ(w->recording().files().newestFile(), kept);

    w->watchLastGameAction()->trigger();
    ASSERT_TRUE(w->board().watching());
    w->activateWindow();  // the question's box had the focus
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTest::keyClick(w.get(), Qt::Key_Escape);  // the main window's Esc: not a pause now
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->board().watching());
    EXPECT_FALSE(w->board().board().paused);
    EXPECT_TRUE(w->board().board().cmdPlay.Visible);
}

TEST_F(MainWindow, AWatchedGameSaysSoShowsStopAndPlaysFromTheBestTenAndTheList) {
    auto w = open();
    // A game to the best ten (any score makes an empty ten), recorded.
    w->board().playButton()->click();
    for (int i = 0; i < 30; ++i) {
        w->board().tick();
        ASSERT_TRUE(testing::settle(w->board()));  // a puck lost: its explosion
    }
    module.Score = 4200;
    w->board().board().Lives = 0;  // the last puck gone: the next tick ends the game
    QTimer::singleShot(0, [] {
        if (QWidget* entry = QApplication::activeModalWidget()) entry->close();  // Congrats: the name as it stands
    });
    w->board().tick();
    ASSERT_TRUE(testing::settle(w->board()));
    ASSERT_TRUE(module.GameOver);
    const QString kept = w->recording().files().lastFile();
    ASSERT_FALSE(kept.isEmpty());

    // Best Scores: its row can be watched.
    bool watchable = false;
    QTimer::singleShot(0, [&] {
        auto* table = qobject_cast<frmBestScores*>(QApplication::activeModalWidget());
        ASSERT_NE(table, nullptr);
        table->table()->setCurrentCell(0, 1);
        watchable = table->cmdWatch()->isEnabled();
        table->cmdWatch()->click();
    });
    w->bestScoresAction()->trigger();
    ASSERT_TRUE(watchable);
    ASSERT_TRUE(w->board().watching());

    // Watching: the caption says whose game, Play and Drop stay hidden
    // whatever the recording does, and Stop shows.
    const QString started = GameFiles::startOf(kept).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Watching the game of ") + started);
    for (int i = 0; i < 20 && w->board().watching(); ++i) {
        w->board().tick();
        QTest::qWait(5);
        EXPECT_FALSE(w->board().playButton()->isVisible());
        EXPECT_FALSE(w->board().dropButton()->isVisible());
        EXPECT_TRUE(w->board().stopButton()->isVisible());
    }
    QTest::mouseClick(w->board().stopButton(), Qt::LeftButton);
    EXPECT_FALSE(w->board().watching());
    EXPECT_FALSE(w->board().stopButton()->isVisible());
    EXPECT_TRUE(w->board().playButton()->isVisible());
    EXPECT_EQ(w->windowTitle(), QString::fromStdString(highScoreCaption(module)));
    EXPECT_EQ(module.Highscore, 4200);

    // Watch...: the kept games, newest first, with what each came to.
    QString listed;
    QTimer::singleShot(0, [&] {
        auto* list = qobject_cast<frmKeptGames*>(QApplication::activeModalWidget());
        ASSERT_NE(list, nullptr);
        ASSERT_GE(list->table()->rowCount(), 1);
        listed = list->table()->item(0, 1)->text() + " " + list->table()->item(0, 2)->text();
        list->cmdWatch()->click();
    });
    w->watchAction()->trigger();
    EXPECT_EQ(listed, "4200 1");
    ASSERT_TRUE(w->board().watching());
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->board().watching());
}

}  // namespace
}  // namespace zonkball
