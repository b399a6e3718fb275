// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the main window: Space and Return press the board's button,
// and every key the window binds is named where the player looks for it
// (the manual page, the Help menu's table and the README).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "frmKeys.h"
#include "frmMDI.h"
#include "support/FakeHost.h"
#include "support/MainWindowFixture.h"

namespace zonkball {
namespace {

class Keys : public MainWindow {
protected:
    std::unique_ptr<frmMDI> openActive() {
        auto window = open();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }
    static void press(QWidget* target, Qt::Key key) {
        QTest::keyClick(target, key);
        QCoreApplication::processEvents();
    }
    static QString sourceFile(const char* name) {
        QFile file(QStringLiteral(ZONKBALL_SOURCE_DIR "/") + QLatin1String(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return QString::fromUtf8(file.readAll());
    }
};

// What the board shows, as far as a press of its button can change it.
struct BoardShows {
    bool play, drop, puck, gameOver;
    int lives;
    bool operator==(const BoardShows&) const = default;
};
BoardShows shows(frmMDI& w, const ModuleState& module) {
    const Board& b = w.board().board();
    return {w.board().playButton()->isVisible(), w.board().dropButton()->isVisible(), b.shapePuck.Visible,
            module.GameOver, b.Lives};
}

TEST_F(Keys, SpaceAndReturnPressTheButtonThatShows) {
    const struct {
        const char* name;
        bool tabFirst;  // Tab first: nothing it moves the focus to keeps the keys from the board
        Qt::Key key;
    } cases[] = {
        {"Space", false, Qt::Key_Space},
        {"Return", false, Qt::Key_Return},
        {"Tab, then Space", true, Qt::Key_Space},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Qt::Key key = c.key;
        auto w = openActive();
        Board& b = w->board().board();
        if (c.tabFirst) press(w.get(), Qt::Key_Tab);

        // The attract state: Play shows, and the key starts a game.
        ASSERT_TRUE(w->board().playButton()->isVisible());
        press(w.get(), key);
        EXPECT_FALSE(module.GameOver);
        EXPECT_FALSE(w->board().playButton()->isVisible());
        EXPECT_TRUE(b.shapePuck.Visible);

        // A puck in play: neither button shows, and the key does nothing.
        const BoardShows inPlay = shows(*w, module);
        const float puckTop = b.shapePuck.Top;
        press(w.get(), key);
        EXPECT_EQ(shows(*w, module), inPlay);
        EXPECT_EQ(b.shapePuck.Top, puckTop);

        // The puck is lost: Drop shows, and the key drops the next one.
        testing::runToEnd(b, b.BlowUp(false));
        w->board().mirror();
        ASSERT_TRUE(w->board().dropButton()->isVisible());
        ASSERT_FALSE(b.shapePuck.Visible);
        press(w.get(), key);
        EXPECT_FALSE(w->board().dropButton()->isVisible());
        EXPECT_TRUE(b.shapePuck.Visible);
        EXPECT_FALSE(w->board().playButton()->isVisible());
        EXPECT_FALSE(module.GameOver);
    }
}

// Every key sequence the main window answers to, as the player writes it.
// A hidden action answers to none (the children's own Close, which their
// windows never show).
QSet<QString> boundKeys(const frmMDI& w) {
    QSet<QString> keys;
    for (const QAction* action : w.findChildren<QAction*>())
        if (action->isVisible())
            for (const QKeySequence& key : action->shortcuts()) keys << key.toString(QKeySequence::PortableText);
    return keys;
}

TEST_F(Keys, TheManualPageNamesEveryKeyTheWindowBinds) {
    auto w = open();
    const QSet<QString> bound = boundKeys(*w);
    // Each key of the KEYS section is set in bold in its item's tag, the
    // line after ".TP".
    const QStringList lines = sourceFile("packaging/zonkball.6").split('\n');
    QSet<QString> named;
    bool inKeys = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(".SH")) inKeys = lines[i] == ".SH KEYS";
        if (!inKeys || lines[i] != ".TP" || i + 1 >= lines.size()) continue;
        const QRegularExpression bold(QStringLiteral("\\\\fB(.+?)\\\\f[RP]"));
        for (const QRegularExpressionMatch& m : bold.globalMatch(lines[i + 1])) named << m.captured(1);
    }
    EXPECT_FALSE(bound.isEmpty());
    for (const QString& key : bound) EXPECT_TRUE(named.contains(key)) << "not in the manual page: " << key.toStdString();
    for (const QString& key : named) EXPECT_TRUE(bound.contains(key)) << "named but not bound: " << key.toStdString();
}

TEST_F(Keys, TheMenuBarKeepsSpaceAndReturnWhileItHasTheKeyboard) {
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        auto w = openActive();
        w->menuBar()->setFocus(Qt::MenuBarFocusReason);  // as the desktop's Alt navigation gives it
        ASSERT_TRUE(w->menuBar()->hasFocus());
        press(w->menuBar(), key);
        EXPECT_TRUE(module.GameOver) << "the key went to the board, not to the menu bar";
        EXPECT_TRUE(w->board().playButton()->isVisible());
    }
}

TEST_F(Keys, TheKeysTableNamesEveryKeyTheWindowBindsAsTheReadmeDoes) {
    auto w = open();
    QSet<QString> listed;
    for (const KeyRow& row : keyRows())
        for (const QKeySequence& key : row.keys) listed << key.toString(QKeySequence::PortableText);
    EXPECT_EQ(listed, boundKeys(*w));

    // The README's table: the same rows, in the same order, in the same words.
    QStringList readme;
    bool inTable = false;
    for (const QString& line : sourceFile("README.md").split('\n')) {
        if (line == "| key | what it does |") inTable = true;
        else if (inTable && !line.startsWith('|')) break;
        else if (inTable && !line.startsWith("| ---")) readme << line;
    }
    QStringList table;
    for (const KeyRow& row : keyRows()) table << "| " + keysText(row.keys) + " | " + row.what + " |";
    EXPECT_EQ(readme, table);
}

TEST_F(Keys, HelpKeysShowsTheTableAndTheGameWaitsMeanwhile) {
    auto w = openActive();
    w->board().playButton()->click();
    Board& b = w->board().board();
    QStringList rows;
    bool timerWhileOpen = true, readOnly = false;
    QString title;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        auto* table = dialog->findChild<QTableWidget*>();
        ASSERT_NE(table, nullptr);
        readOnly = table->editTriggers() == QAbstractItemView::NoEditTriggers;
        for (int r = 0; r < table->rowCount(); ++r) {
            rows << table->item(r, 0)->text() + '|' + table->item(r, 1)->text();
            // Each row whole: no text cut short.
            for (int c = 0; c < 2; ++c)
                EXPECT_LE(table->fontMetrics().horizontalAdvance(table->item(r, c)->text()), table->columnWidth(c))
                    << table->item(r, c)->text().toStdString();
        }
        EXPECT_LE(table->horizontalHeader()->length(), table->viewport()->width());
        timerWhileOpen = b.timerRuns();
        dialog->accept();
    });
    w->keysAction()->trigger();
    EXPECT_EQ(title, "Keys");
    EXPECT_TRUE(readOnly);
    ASSERT_EQ(rows.size(), qsizetype(keyRows().size()));
    EXPECT_EQ(rows.first(), "Space or Return|press the board's button: Play, or Drop for the next puck");
    EXPECT_TRUE(rows.contains("F1|the Help Window, which pauses the game while it is open"));
    EXPECT_FALSE(timerWhileOpen);
    EXPECT_TRUE(b.timerRuns());
}

}  // namespace
}  // namespace zonkball
