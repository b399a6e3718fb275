// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score entry: the score shown, the name stored however the entry
// is left, and the name offered again next time.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <cstdlib>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "PictureStore.h"
#include "base/Module.h"
#include "frmHighscore.h"

#include <QEventLoop>
#include "support/FakeHost.h"

namespace zonkball {
namespace {

// Drives a real frmHighscore against a module state and a fake host. Each test gives showAndAnswer
// a callback, which runs while the entry is open to check what it shows, type a name and leave it.
// showAndAnswer returns once the entry emits taken, or when its guard gives up, so checks placed
// after it see what was stored in the module and in the host's settings. The fixture's dialog can
// be shown more than once in a test, and then keeps its name between showings.
class HighscoreEntry : public ::testing::Test {
protected:
    // The body runs after all members are built, so the dialog already exists when the scores are
    // set. Score is well above the old Highscore: reading 123450 from Highscore later proves that
    // the entry copied it.
    HighscoreEntry() {
        host.module = &module;
        module.Score = 123450;
        module.Highscore = 5000;
    }
    // Shows the entry and runs `answer` while it is open, until the name
    // is taken; should the answer not close it, the test still ends.
    static void showAndAnswer(frmHighscore& d, const std::function<void(frmHighscore&)>& answer) {
        QTimer answering, guard;
        answering.setSingleShot(true);
        guard.setSingleShot(true);
        QObject::connect(&answering, &QTimer::timeout, [&d, &answer] {
            // A failed ASSERT leaves only this lambda: the answer is then skipped, and the guard
            // ends the wait.
            ASSERT_EQ(QApplication::activeModalWidget(), &d);
            answer(d);
        });
        QObject::connect(&guard, &QTimer::timeout, [&d] {
            ADD_FAILURE() << "the entry was still open";
            d.hide();
        });
        // A zero timeout fires only when events are processed, so the answer cannot run before
        // showEntry has been entered.
        answering.start(0);
        guard.start(3000);
        QEventLoop shown;
        const QMetaObject::Connection taken = QObject::connect(&d, &frmHighscore::taken, &shown, &QEventLoop::quit);
        // Connected after the lambda above, and Qt calls slots in connection order: the failure is
        // recorded and the entry hidden before the loop quits.
        QObject::connect(&guard, &QTimer::timeout, &shown, &QEventLoop::quit);
        d.showEntry();
        shown.exec();
        QObject::disconnect(taken);
        EXPECT_FALSE(d.isVisible());
    }
    void showAndAnswer(const std::function<void(frmHighscore&)>& answer) { showAndAnswer(dialog, answer); }

    ModuleState module;
    testing::FakeHost host;
    QIcon icon{QPixmap(16, 16)};
    // Declared last because members are built in order and this one is built from the three above.
    frmHighscore dialog{module, host, icon};
};

TEST_F(HighscoreEntry, ItsControlsStandWhereTheyWereDesigned) {
    EXPECT_EQ(dialog.windowTitle(), "Congrats!");
    EXPECT_EQ(dialog.size(), QSize(372, 138));
    // Equal limits mean that the window cannot be resized.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                         Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint));
    EXPECT_EQ(dialog.cmdOK()->geometry(), QRect(168, 96, 97, 25));
    EXPECT_EQ(dialog.cmdOK()->text(), "OK");
    // Qt clicks a dialog's default button on Enter. With both properties off, Enter in the name
    // box does not leave the entry by that route.
    EXPECT_FALSE(dialog.cmdOK()->isDefault());
    EXPECT_FALSE(dialog.cmdOK()->autoDefault());
    EXPECT_EQ(dialog.txtHighscorer()->geometry(), QRect(168, 48, 185, 28));
    EXPECT_EQ(dialog.txtHighscorer()->text(), "");
    EXPECT_EQ(dialog.txtHighscorer()->font().pointSizeF(), 12);
    // These are the texts before any showing; the digits in lblHighscore give way to the score
    // once the entry is shown.
    const struct {
        const char* name;
        QLabel* label;
        const char* text;
        QRect rect;
        double points;
        bool bold;
        QColor colour;
    } labels[] = {
        {"lblHighscore", dialog.lblHighscore(), "1234567890", QRect(168, 16, 185, 25), 12, true, QColor(0, 255, 0)},
        {"Label2", dialog.Label2(), "Your High Score: ", QRect(16, 16, 145, 25), 12, true, Qt::white},
        {"Label1", dialog.Label1(), "Enter Your Name Here", QRect(16, 56, 145, 17), 9.75, false, Qt::white},
    };
    for (const auto& l : labels) {
        SCOPED_TRACE(l.name);
        EXPECT_EQ(l.label->text(), l.text);
        EXPECT_EQ(l.label->geometry(), l.rect);
        EXPECT_EQ(l.label->font().pointSizeF(), l.points);
        EXPECT_EQ(l.label->font().bold(), l.bold);
        EXPECT_EQ(l.label->palette().color(QPalette::WindowText), l.colour);
    }
    EXPECT_EQ(frmHighscore::imgQueenRect(), QRect(64, 88, 32, 38));
}

TEST_F(HighscoreEntry, ItShowsTheScoreAndDrawsItsFigure) {
    showAndAnswer([this](frmHighscore& d) {
        // The new high score is in the module while the entry is still open, before any name is
        // taken.
        EXPECT_EQ(module.Highscore, 123450);
        EXPECT_EQ(d.lblHighscore()->text(), "123450");
        EXPECT_EQ(d.focusWidget(), d.txtHighscorer());
        EXPECT_FALSE(d.windowIcon().isNull());
        // The figure covers its box and stays inside it.
        const QImage shot = d.grab().toImage();
        // The scan reaches 8 pixels beyond the box on each side: columns 56 to 103 around 64 to
        // 95, rows 80 to 133 around 88 to 125. Label1 ends above it and OK starts to its right, so
        // only the figure can light a pixel here.
        int lit = 0, outside = 0;
        for (int y = 80; y < 134; ++y)
            for (int x = 56; x < 104; ++x) {
                if (shot.pixelColor(x, y) == QColor(Qt::black)) continue;
                (frmHighscore::imgQueenRect().contains(x, y) ? lit : outside)++;
            }
        // More than a quarter of the box, 304 of its 1216 pixels, must differ from black.
        EXPECT_GT(lit, 32 * 38 / 4);
        EXPECT_EQ(outside, 0);
        d.cmdOK()->click();
    });
}

TEST_F(HighscoreEntry, ItOpensCentredOnTheScreenFrameAndAll) {
    QRect frame, client;
    showAndAnswer([&](frmHighscore& d) {
        frame = d.frameGeometry();
        client = d.geometry();
        d.cmdOK()->click();
    });
    // Without a frame, centring the client area and centring the whole window would give the same
    // position, and the checks below would prove nothing.
    ASSERT_NE(frame, client) << "no frame to tell the two apart";
    // Twice the offsets, so that an odd size may lie half a pixel either way.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // On a screen 800 wide, a frame of 375 would belong at 212.5: a left of 212 gives -1 and 213
    // gives 1, which both pass, while 211 gives -3 and fails.
    EXPECT_LE(std::abs(2 * (frame.left() - screen.left()) + frame.width() - screen.width()), 1) << frame.left();
    EXPECT_LE(std::abs(2 * (frame.top() - screen.top()) + frame.height() - screen.height()), 1) << frame.top();
}

TEST_F(HighscoreEntry, EachWayOfLeavingStoresTheName) {
    const struct {
        const char* name;
        void (*leave)(frmHighscore&);
        const char* stored;
    } ways[] = {
        {"Enter in the name box",
         [](frmHighscore& d) {
             QTest::keyClicks(d.txtHighscorer(), "Ada");
             QTest::keyClick(d.txtHighscorer(), Qt::Key_Return);
         },
         "Ada"},
        {"OK",
         [](frmHighscore& d) {
             QTest::keyClicks(d.txtHighscorer(), "Bo b");
             d.cmdOK()->click();
         },
         "Bo b"},
        {"Esc",
         [](frmHighscore& d) {
             QTest::keyClicks(d.txtHighscorer(), "Cy");
             QTest::keyClick(d.txtHighscorer(), Qt::Key_Escape);
         },
         "Cy"},
        {"the window's own close",
         [](frmHighscore& d) {
             QTest::keyClicks(d.txtHighscorer(), "Di");
             d.close();
         },
         "Di"},
        {"an empty name", [](frmHighscore& d) { d.cmdOK()->click(); }, ""},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // A new dialog for each way starts with an empty name box; a reused one would offer the
        // previous name, and the typed text would be added to it.
        frmHighscore d(module, host, icon);
        // Emptied so that the checks below see only what this way of leaving wrote.
        host.settings.clear();
        host.captions.clear();
        showAndAnswer(d, way.leave);
        EXPECT_EQ(module.Highscorer, way.stored);
        EXPECT_EQ(module.Highscore, 123450);
        EXPECT_EQ(host.settings["Pingolo/Highscorer"], way.stored);
        EXPECT_EQ(host.settings["Pingolo/Highscore"], "123450");
        EXPECT_EQ(host.captions.size(), 1u) << "stored once";
    }
}

TEST_F(HighscoreEntry, TheNextShowingOffersTheLastNameAndTheNewScore) {
    showAndAnswer([](frmHighscore& d) {
        QTest::keyClicks(d.txtHighscorer(), "Eve");
        QTest::keyClick(d.txtHighscorer(), Qt::Key_Enter);
    });
    module.Score = 200000;
    showAndAnswer([this](frmHighscore& d) {
        EXPECT_EQ(d.txtHighscorer()->text(), "Eve");
        EXPECT_EQ(d.lblHighscore()->text(), "200000");
        EXPECT_EQ(module.Highscore, 200000);
        // Backspace turns "Eve" into "Ev" and the next key makes "Eva". This needs the cursor at
        // the end and nothing selected: with the name selected, the result would be "a".
        QTest::keyClick(d.txtHighscorer(), Qt::Key_Backspace);
        QTest::keyClicks(d.txtHighscorer(), "a");
        d.cmdOK()->click();
    });
    EXPECT_EQ(module.Highscorer, "Eva");
    EXPECT_EQ(host.settings["Pingolo/Highscore"], "200000");
}

}  // namespace
}  // namespace zonkball
