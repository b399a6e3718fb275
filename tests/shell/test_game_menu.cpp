// SPDX-License-Identifier: GPL-3.0-or-later
// The player's comforts in the main window: the menus and their shortcuts,
// the pause, sound on and off, full screen, the best ten and Quit.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include <pwd.h>
#include <unistd.h>

#include "app/BestScores.h"
#include "frmAbout.h"
#include "frmBestScores.h"
#include "frmMDI.h"
#include "support/MainWindowFixture.h"
#include "support/Settle.h"
#include "GameHost.h"
#include "play/BoardState.h"

namespace zonkball {
namespace {

// Drives a real main window with key presses, clicks and menu actions, then checks the board's
// state and what reached the settings. The helpers open the window, press keys and count the
// board's timer deliveries, which is how the tests tell a held game from a running one. Where an
// action blocks in a modal window, a zero timer queued beforehand does the work inside it and
// copies what it saw into locals checked afterwards. Tests about the next start fill the settings
// or end the first window before they build a second one. The last test needs no window: two hosts
// share one settings file.
class GameMenu : public MainWindow {
protected:
    // Goes past the program's own SettingsStore. sync() writes the value out at once, so a window
    // built afterwards can find it; a test therefore calls this before it opens the window that
    // should see the value.
    static void store(const QString& key, const QString& value) {
        QSettings stored(QSettings::IniFormat, QSettings::UserScope, "Zonkball", "Zonkball");
        stored.setValue(key, value);
        stored.sync();
    }
    // A key that is absent gives an invalid QVariant and so an empty string. The Clear test relies
    // on this: a removed entry compares equal to "".
    static QString stored(const QString& key) {
        QSettings stored(QSettings::IniFormat, QSettings::UserScope, "Zonkball", "Zonkball");
        return stored.value(key).toString();
    }
    // The main window as the program shows it, and active.
    std::unique_ptr<frmMDI> openActive(SoundCues* cues = nullptr) {
        auto window = open(cues);
        window->activateWindow();
        // Shortcuts reach a window only while it is active, so waiting here keeps the first key
        // press from being lost. It is an EXPECT because an ASSERT returns void and cannot stand
        // in a function with a result.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }
    // Shortcut actions run inside keyClick, so when the key opens a modal window this returns only
    // after that window has closed. Whatever is to close it must be queued first. The
    // processEvents then handles what the key left in the queue.
    static void press(frmMDI& w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&w, Qt::Key(key), modifiers);
        QCoreApplication::processEvents();
    }
    // Timer events delivered to the board while `wait` ms pass.
    static int ticksDuring(frmMDI& w, int wait) {
        // The spy counts from its creation, so earlier ticks do not matter. qWait keeps the event
        // loop running; a plain sleep would give 0 even for a running game.
        QSignalSpy delivered(&w.board(), &frmPingolo::timerDelivered);
        QTest::qWait(wait);
        return int(delivered.count());
    }
    // The game started again over the same settings file: the next run.
    struct NextRun {
        // Build this after the first window has closed, since what that window stores on closing
        // is what the new one starts from.
        NextRun() {
            window.showRestored();
            QCoreApplication::processEvents();
        }
        ModuleState module;
        ScorePanel panel;
        SettingsStore settings;
        // Declared last on purpose: members are built in the order written and destroyed in
        // reverse, so the module, panel and settings exist before the window and go after it. The
        // null pointer means no sound cues.
        frmMDI window{module, panel, *pictures, settings, nullptr};
    };
    // Waits (a while at most) for the board's timer to deliver again.
    static bool ticksAgain(frmMDI& w) {
        // wait() returns true at the first delivery and false after 2000 ms, so a running game
        // passes quickly and a slow machine still has time.
        QSignalSpy delivered(&w.board(), &frmPingolo::timerDelivered);
        return delivered.wait(2000);
    }
};

TEST_F(GameMenu, EveryEntryInItsPlaceWithItsShortcut) {
    auto w = openActive();
    struct Entry {
        QString menu, text, shortcut;
        bool checkable;
    };
    std::vector<Entry> entries;
    // Menus and their entries are read in the order shown, so the comparison below checks the
    // order too. Separators are left out, and the texts keep the & that marks the Alt key's
    // letter.
    for (QAction* top : w->menuBar()->actions())
        for (QAction* a : top->menu()->actions())
            if (!a->isSeparator())
                entries.push_back({top->text(), a->text(), a->shortcut().toString(), a->isCheckable()});
    const std::vector<Entry> expected = {
        {"&File", "&New Game", "Ctrl+N", false},     {"&File", "&Quit", "Ctrl+Q", false},
        {"&Game", "&Pause", "P", true},              {"&Game", "&Sound", "M", true},
        {"&Game", "&Full Screen", "F11", true},      {"&Game", "&Best Scores...", "", false},
        {"&Game", "&Record Games", "", true},         {"&Game", "&Watch Last Game", "", false},
        {"&Game", "W&atch...", "", false},
        {"&Help", "&Help Window", "F1", false},      {"&Help", "&Keys...", "", false},
        {"&Help", "&About", "", false},
    };
    // An ASSERT, because the loop uses one index for both lists and would read past the end of the
    // shorter one.
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].menu, expected[i].menu) << i;
        EXPECT_EQ(entries[i].text, expected[i].text) << i;
        EXPECT_EQ(entries[i].shortcut, expected[i].shortcut) << expected[i].text.toStdString();
        EXPECT_EQ(entries[i].checkable, expected[i].checkable) << expected[i].text.toStdString();
    }
    // shortcut() above gives just the first key of an action. The second is read with value(1),
    // which yields an empty sequence when there is none, so a lost key fails the comparison
    // instead of reading out of range.
    EXPECT_EQ(w->pauseAction()->shortcuts().value(1), QKeySequence(Qt::Key_Pause));
}

TEST_F(GameMenu, PPauseAndEscHoldTheGameAndTakeItUpAgain) {
    auto w = openActive();
    w->board().playButton()->click();
    Board& b = w->board().board();
    // Taken before the first pause and compared during it: the "Paused" label is a label of its
    // own and must not shift the message label.
    const QRect label7 = w->board().messageLabel()->geometry();
    // The same key pauses and resumes, so every round ends with the game running and the next key
    // starts from the same state.
    for (int key : {Qt::Key_P, Qt::Key_Pause, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        press(*w, key);
        ASSERT_TRUE(b.paused);
        EXPECT_TRUE(w->pauseAction()->isChecked());
        EXPECT_TRUE(w->board().pausedLabel()->isVisible());
        EXPECT_EQ(w->board().pausedLabel()->text(), "Paused");
        EXPECT_EQ(w->board().pausedLabel()->font(), w->board().messageLabel()->font());
        EXPECT_EQ(w->board().messageLabel()->geometry(), label7);
        // A copy, since b refers to the live board. With no tick in 150 ms the puck's Top has to
        // be unchanged.
        const ShapeControl puck = b.shapePuck;
        EXPECT_EQ(ticksDuring(*w, 150), 0);
        EXPECT_EQ(b.shapePuck.Top, puck.Top);
        press(*w, key);
        EXPECT_FALSE(b.paused);
        EXPECT_FALSE(w->pauseAction()->isChecked());
        EXPECT_FALSE(w->board().pausedLabel()->isVisible());
        EXPECT_TRUE(ticksAgain(*w));
    }
    // Outside a game there is nothing to pause.
    b.ResetGame();
    w->board().mirror();
    // Qt does not fire the shortcut of a disabled action, so the P pressed next must leave paused
    // false.
    EXPECT_FALSE(w->pauseAction()->isEnabled());
    press(*w, Qt::Key_P);
    EXPECT_FALSE(b.paused);
}

TEST_F(GameMenu, LosingTheFocusToAnotherProgramPausesButTheAboutBoxDoesNot) {
    auto w = openActive();
    w->board().playButton()->click();
    Board& b = w->board().board();
    // Nothing is queued to close the About box, so this call has to return by itself. The focus
    // moves between windows of one application, whose state stays active, and the game goes on.
    w->mnuAbout_Click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(b.paused);
    EXPECT_EQ(QGuiApplication::applicationState(), Qt::ApplicationActive);
    // Another program takes the focus, then gives it back.
    w->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_TRUE(b.paused);
    w->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(b.paused);
    // A click on the board takes the game up again and drops no mine.
    QTest::mouseClick(&w->board(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    EXPECT_FALSE(b.paused);
    for (const SpriteRecord& mine : b.Mines) EXPECT_FALSE(mine.Visible);
    // The same click at the same point, now with the game running, does drop a mine. This shows
    // that the pause swallowed the first click and not its position.
    QTest::mouseClick(&w->board(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    EXPECT_TRUE(b.Mines[0].Visible);
}

TEST_F(GameMenu, APausedGameStaysPausedThroughMinimiseAndRestore) {
    auto w = openActive();
    w->board().playButton()->click();
    Board& b = w->board().board();
    press(*w, Qt::Key_P);
    w->showMinimized();
    QCoreApplication::processEvents();
    // Minimising switches Timer1 off and restoring switches it on, while paused is a separate flag
    // that neither touches. If one flag served both, restoring the window would resume a game the
    // player had paused.
    EXPECT_FALSE(b.Timer1.Enabled);
    w->showNormal();
    QCoreApplication::processEvents();
    EXPECT_TRUE(b.Timer1.Enabled);  // restored as ever...
    EXPECT_TRUE(b.paused);          // ...and still paused
    // Timer1.Enabled is true at this point, so the absence of ticks comes from the pause alone.
    EXPECT_EQ(ticksDuring(*w, 150), 0);
}

TEST_F(GameMenu, SoundOffIsKeptAndNeverOpensTheOutput) {
    {
        auto w = openActive();
        EXPECT_TRUE(w->soundAction()->isChecked());
        press(*w, Qt::Key_M);
        EXPECT_FALSE(module.soundOn);
        EXPECT_FALSE(w->soundAction()->isChecked());
        EXPECT_EQ(stored("Options/Sound"), "0");
        press(*w, Qt::Key_M);
        EXPECT_TRUE(module.soundOn);
        EXPECT_EQ(stored("Options/Sound"), "1");
    }
    // The block above ended with the sound on and "1" stored, so the off setting is written anew
    // before the second window reads it.
    store("Options/Sound", "0");
    // With the opening put off until the first cue, outputOpened() tells whether a cue got
    // through: it has to stay false to the end of the test.
    SoundCues cues(soundFolders(), SoundCues::Output::DefaultDevice, SoundCues::Opening::AtFirstCue);
    ModuleState next;
    ScorePanel nextPanel;
    SettingsStore nextSettings;
    frmMDI w(next, nextPanel, *pictures, nextSettings, &cues);
    w.showRestored();
    EXPECT_FALSE(next.soundOn);
    EXPECT_FALSE(w.soundAction()->isChecked());
    // The start-up's cue, Play, the help window and the About box: no cue, no output.
    w.board().playButton()->click();
    // The help window blocks its caller until it is closed, so its closing is queued before the
    // call. The About box needs no such help.
    QTimer::singleShot(0, [] {
        if (QWidget* help = QApplication::activeModalWidget()) help->close();
    });
    w.mnuHelpWindow_Click();
    w.mnuAbout_Click();
    EXPECT_FALSE(cues.outputOpened());
    EXPECT_TRUE(cues.currentCue().isEmpty());
}

TEST_F(GameMenu, FullScreenAndBackLeavesTheNormalPlacementToBeStored) {
    {
        auto w = openActive();
        // Kept from before full screen, to compare with the frame after Esc and show that leaving
        // full screen restores the old place and size.
        const QRect normal = w->frameGeometry();
        w->board().playButton()->click();
        press(*w, Qt::Key_F11);
        EXPECT_TRUE(w->isFullScreen());
        EXPECT_TRUE(w->fullScreenAction()->isChecked());
        EXPECT_EQ(stored("Options/FullScreen"), "1");
        // The board grows with the window.
        const QSize screen = w->screen()->geometry().size();
        // The margin of 40 pixels leaves room for what the window keeps around the board; the
        // exact width is not the point.
        EXPECT_GT(w->board().width(), screen.width() - 40);
        // Esc leaves it, and pauses.
        press(*w, Qt::Key_Escape);
        EXPECT_FALSE(w->isFullScreen());
        EXPECT_TRUE(w->board().board().paused);
        EXPECT_EQ(stored("Options/FullScreen"), "0");
        // The window's new geometry can arrive as events after the key press, so they are handled
        // before the frame is compared.
        QCoreApplication::processEvents();
        EXPECT_EQ(w->frameGeometry(), normal);
        // Full screen again, and closed so.
        press(*w, Qt::Key_F11);
        w->close();
        EXPECT_EQ(stored("Options/FullScreen"), "1");
        // Closed in full screen, the window still stores state "0" and its normal place and size,
        // not the screen's. Full screen is remembered in its own key, so the next run can open
        // that way and still return to the normal frame.
        EXPECT_EQ(stored("MDI/Windowstate"), "0");
        EXPECT_EQ(stored("MDI/Width"), "7000");
        EXPECT_EQ(stored("MDI/Height"), "6000");
        EXPECT_EQ(stored("MDI/Left"), "300");
    }
    // The next start opens full screen.
    NextRun next;
    EXPECT_TRUE(next.window.isFullScreen());
    EXPECT_TRUE(next.window.fullScreenAction()->isChecked());
}

TEST_F(GameMenu, BestScoresShowsTheTableAndTheGameWaitsMeanwhile) {
    // A stored entry is score, level, date and name, separated by spaces. The name comes last and
    // so may hold spaces itself: this one must show as "1|Ada Lovelace|9000|7|2026-12-01".
    store("Scores/Best1", "9000 7 2026-12-01 Ada Lovelace");
    store("Scores/Best2", "1200 2 2026-12-02 Bo");
    auto w = openActive();
    w->board().playButton()->click();
    Board& b = w->board().board();
    QStringList rows;
    // Both starting values are ones the checks below refuse. If the lambda never runs, or an
    // ASSERT leaves it early, the test fails instead of passing unseen.
    int ticksWhileOpen = -1;
    bool timerWhileOpen = true;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Best Scores");
        auto* table = dialog->findChild<QTableWidget*>();
        ASSERT_NE(table, nullptr);
        QStringList header;
        for (int c = 0; c < table->columnCount(); ++c) header << table->horizontalHeaderItem(c)->text();
        EXPECT_EQ(header, (QStringList{"Rank", "Name", "Score", "Level", "Date"}));
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columnCount(); ++c) cells << table->item(r, c)->text();
            rows << cells.join('|');
        }
        timerWhileOpen = b.timerRuns();
        // This runs the event loop for 100 ms while the dialog is open. A dialog does not stop
        // timers by itself, so a count of 0 means the game was really held.
        ticksWhileOpen = ticksDuring(*w, 100);
        dialog->accept();
    });
    w->bestScoresAction()->trigger();
    EXPECT_EQ(rows, (QStringList{"1|Ada Lovelace|9000|7|2026-12-01", "2|Bo|1200|2|2026-12-02"}));
    EXPECT_FALSE(timerWhileOpen);
    EXPECT_EQ(ticksWhileOpen, 0);
    EXPECT_TRUE(b.Timer1.Enabled);
    EXPECT_TRUE(ticksAgain(*w));
}

TEST_F(GameMenu, BestScoresClearAsksAndYesEmptiesTheTenButLeavesTheBestOfTheCaption) {
    store("Pingolo/Highscore", "12000");
    store("Pingolo/Highscorer", "Cy");
    store("Scores/Best1", "9000 7 2026-12-01 Ada");
    store("Scores/Game1", "2026-12-01T10-00-00-000Z.jsonl");
    store("Scores/Best2", "1200 2 2026-12-02 Bo");
    store("Scores/EnteredName", "Ada");
    // Opens Best Scores, presses Clear (when it can be pressed) and gives
    // `answer` to its question: what the table showed before and after.
    struct Seen {
        QString question;
        int rowsBefore = -1, rowsAfter = -1;
        bool clearBefore = false, clearAfter = true;
    };
    // Two modal windows are nested here, so two timers are: the outer one is queued before
    // trigger() blocks in Best Scores, the inner one before click() blocks in the question. When
    // click() returns the question has been answered, and the table can be read again.
    const auto clearAnswering = [](frmMDI& w, QMessageBox::StandardButton answer) {
        Seen seen;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<frmBestScores*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ASSERT_NE(dialog->cmdClear(), nullptr);
            seen.rowsBefore = dialog->table()->rowCount();
            seen.clearBefore = dialog->cmdClear()->isEnabled();
            // A disabled button ignores click(), so no question would come and the inner timer
            // would find Best Scores, not a message box.
            if (seen.clearBefore) {
                QTimer::singleShot(0, [&] {
                    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    ASSERT_NE(box, nullptr);
                    seen.question = box->text();
                    box->button(answer)->click();
                });
                dialog->cmdClear()->click();
            }
            seen.rowsAfter = dialog->table()->rowCount();
            seen.clearAfter = dialog->cmdClear()->isEnabled();
            dialog->accept();
        });
        w.bestScoresAction()->trigger();
        return seen;
    };
    const QStringList keys = {"Pingolo/Highscore", "Pingolo/Highscorer", "Scores/Best1", "Scores/Game1",
                              "Scores/Best2", "Scores/EnteredName"};
    // Values come in the order of keys, with "" for a missing one, so a single comparison covers
    // both what must go and what must stay.
    const auto storedNow = [&] {
        QStringList values;
        for (const QString& key : keys) values << stored(key);
        return values;
    };
    const QStringList before = storedNow();
    {
        auto w = openActive();
        const QString caption = w->windowTitle();
        ASSERT_TRUE(caption.contains("12000")) << caption.toStdString();

        const Seen no = clearAnswering(*w, QMessageBox::No);
        EXPECT_EQ(no.question, "Clear the best ten scores?");
        EXPECT_TRUE(no.clearBefore);
        EXPECT_EQ(no.rowsBefore, 2);
        EXPECT_EQ(no.rowsAfter, 2);
        EXPECT_EQ(storedNow(), before);

        const Seen yes = clearAnswering(*w, QMessageBox::Yes);
        EXPECT_EQ(yes.rowsBefore, 2);
        EXPECT_EQ(yes.rowsAfter, 0);
        EXPECT_FALSE(yes.clearAfter);
        // After Yes the two entries and the game recorded for the first are gone. The best score,
        // its holder and the last entered name stay, and so the caption does not change either.
        EXPECT_EQ(storedNow(), (QStringList{"12000", "Cy", "", "", "", "Ada"}));
        EXPECT_EQ(w->windowTitle(), caption);
        w->close();
    }
    // The next start shows the table empty, Clear disabled, and the same best.
    EXPECT_EQ(stored("Pingolo/Highscore"), "12000");
    NextRun next;
    EXPECT_TRUE(next.window.windowTitle().contains("12000")) << next.window.windowTitle().toStdString();
    // With an empty table Clear is disabled, so the helper skips the question and the Yes passed
    // here is never used.
    const Seen again = clearAnswering(next.window, QMessageBox::Yes);
    EXPECT_EQ(again.rowsBefore, 0);
    EXPECT_FALSE(again.clearBefore);
}

TEST_F(GameMenu, QuitClosesAsTheCloseBoxDoes) {
    auto w = openActive();
    press(*w, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(w->isVisible());
    // Hiding the window is not enough: the board must be unloaded and the placement and best score
    // written, as on an ordinary close.
    EXPECT_FALSE(module.BoardLoaded);
    EXPECT_EQ(stored("MDI/Width"), "7000");
    EXPECT_EQ(stored("Pingolo/Highscorer"), "Tumblewick");
}

TEST_F(GameMenu, TheQuitKeysEndTheGameFromEachOfItsWindows) {
    // Each window of the game, opened during play; the player presses
    // Ctrl+Q in it. As in the program, all of it runs from the application's
    // event loop, which the quit ends.
    struct Case {
        const char* what;
        std::function<void(frmMDI&)> open;
        // Null for a window that takes no text; the test for null also decides whether the stored
        // name and score are checked.
        const char* name = nullptr;  // typed into the window before the quit
    };
    const Case cases[] = {
        {"the help window", [](frmMDI& w) { w.helpWindowAction()->trigger(); }},
        {"Best Scores", [](frmMDI& w) { w.bestScoresAction()->trigger(); }},
        {"the New Game question", [](frmMDI& w) { w.newGameAction()->trigger(); }},
        {"the About box", [](frmMDI& w) { w.mnuAbout_Click(); }},
        {"Congrats",
         [](frmMDI& w) {
             w.board().board().Lives = 0;  // the next tick ends the game with a new best
             w.board().game().module.Score = 4200;
             w.board().tick();
         },
         "Quitter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case has its own folder, settings and module state, so the 4200 of one case can
        // never be the best that another has to beat. The folder is declared before the store and
        // outlives it.
        QTemporaryDir dir;
        SettingsStore store(dir.filePath("Zonkball.ini"));
        ModuleState state;
        frmMDI w(state, panel, *pictures, store, nullptr);
        w.showRestored();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.board().playButton()->click();
        QPointer<QWidget> front;  // gone once its opener has returned
        bool pressed = false, stuck = false;
        QTimer::singleShot(0, [&] { c.open(w); });
        // Once the window is in front (shown and active), Ctrl+Q in it.
        QTimer quitter;
        // Runs every 10 ms until the opened window is ready. The first visible window other than
        // the main one is taken as front; while it is not yet active it is asked to become so and
        // the next round looks again, because keys sent too early could miss it.
        QObject::connect(&quitter, &QTimer::timeout, [&] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window != &w && window->isVisible() && !front) front = window;
            if (!front) return;
            if (QApplication::activeWindow() != front) {
                front->activateWindow();
                return;
            }
            // Stopped before any key is sent: typing and quitting can run events, and another
            // round must not press Ctrl+Q again.
            quitter.stop();
            pressed = true;
            if (c.name) QTest::keyClicks(front->findChild<QLineEdit*>(), c.name);
            QTest::keyClick(front, Qt::Key_Q, Qt::ControlModifier);
        });
        quitter.start(10);
        // A key that did nothing leaves the window open: the test closes it.
        QTimer::singleShot(5000, [&] {
            stuck = true;
            if (front) front->close();
            w.close();
        });
        QApplication::exec();
        ASSERT_TRUE(pressed);
        EXPECT_FALSE(stuck);
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(!front || !front->isVisible());
        QSettings stored(store.path(), QSettings::IniFormat);
        // These keys show that a quit from a child window still goes through the main window's and
        // the board's saving, and does not just end the event loop.
        for (const char* key : {"MDI/Width", "MDI/Windowstate", "Pingolo/Width", "Pingolo/Highscore"})
            EXPECT_TRUE(stored.contains(key)) << key;
        if (c.name) {
            EXPECT_EQ(stored.value("Pingolo/Highscore").toString(), "4200");
            EXPECT_EQ(stored.value("Pingolo/Highscorer").toString(), c.name);
        }
    }
}

TEST_F(GameMenu, CtrlNAndF1OpenNewGameAndTheHelpWindow) {
    auto w = openActive();
    w->board().playButton()->click();
    QString question;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            question = box->text();
            box->button(QMessageBox::No)->click();
        }
    });
    press(*w, Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(testing::settle(w->board()));
    EXPECT_EQ(question, "Chickening out of the current game?");
    // The question box had the focus. The main window must be active again before F1, or the
    // shortcut would not fire.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QString help;
    QTimer::singleShot(0, [&] {
        if (QWidget* window = QApplication::activeModalWidget()) {
            help = window->windowTitle();
            window->close();
        }
    });
    // Counts how often the action fires, so the test sees that F1 goes through the menu entry, and
    // exactly once.
    QSignalSpy triggered(w->helpWindowAction(), &QAction::triggered);
    press(*w, Qt::Key_F1);
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_EQ(help, "Help");
}

TEST_F(GameMenu, TheGameWaitsForNewGamesQuestionAndNoGoesOnWhereItStood) {
    auto w = openActive();
    w->board().playButton()->click();
    // The question is opened over a game that has been seen to tick, so a state that does not
    // change means it was held and not that it had yet to start.
    ASSERT_TRUE(ticksAgain(*w));
    Game& game = w->board().game();
    std::string asked, answered;
    int delivered = -1;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // The state is written out as text twice, before and after the wait, both while the
        // question is open. A third text, made after the No, is compared with the first.
        asked = stateText(game.board, game.module, game.panel);
        // A quarter of a second with the question open: some 16 ticks' worth.
        delivered = ticksDuring(*w, 250);
        answered = stateText(game.board, game.module, game.panel);
        box->button(QMessageBox::No)->click();
    });
    press(*w, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(delivered, 0);
    // Compared whole (the texts are long): nothing moved while it was open, nor after the No.
    EXPECT_TRUE(answered == asked) << "the game went on behind the question";
    EXPECT_TRUE(stateText(game.board, game.module, game.panel) == asked) << "No did not leave the game where it stood";
    EXPECT_FALSE(module.GameOver);
    EXPECT_TRUE(ticksAgain(*w));  // and it goes on
}

// Two copies of the game share one settings file: each finished game is
// entered in the table as it stands on disk, so neither copy's is lost.
TEST(BestTen, TwoCopiesFinishingGamesLoseNothingOfEachOther) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Zonkball.ini");
    ModuleState moduleA, moduleB;
    SettingsStore storeA(path), storeB(path);
    GameHost a(moduleA, *std::make_unique<PictureStore>(), storeA, nullptr, nullptr);
    storeB.GetSetting("Scores", "Best1", "");  // B has read the file before A wrote
    GameHost b(moduleB, *std::make_unique<PictureStore>(), storeB, nullptr, nullptr);
    b.gameFinished(5000, 5);  // no name given yet: the login name
    acceptHighScore(moduleA, a, "Ann");
    a.gameFinished(3000, 3);
    // The games are entered as 5000, 3000 and 4000 and must be read back as 5000, 4000, 3000, so
    // the table is kept by score. B's module was never given "Ann"; that name has to come from the
    // shared file.
    b.gameFinished(4000, 4);  // the name given in A's entry is the player's, B's too
    // A third store that has read nothing yet, so the table comes from the file and not from what
    // A or B remembers.
    SettingsStore fresh(path);
    std::vector<BestScore> table;
    fresh.update(ScoresSection, [&](SettingsUpdate& scores) { table = readBestScores(scores); });
    ASSERT_EQ(table.size(), 3u);
    // The expected name is asked of the system, so the test holds under whichever account runs it.
    const passwd* account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(table[0].name, account->pw_name);
    EXPECT_EQ(table[0].score, 5000);
    EXPECT_EQ(table[0].level, 5);
    EXPECT_EQ(table[0].date, QDate::currentDate().toString(Qt::ISODate).toStdString());
    EXPECT_EQ(table[1].name, "Ann");
    EXPECT_EQ(table[1].score, 4000);
    EXPECT_EQ(table[2].name, "Ann");
    EXPECT_EQ(table[2].score, 3000);
}

}  // namespace
}  // namespace zonkball
