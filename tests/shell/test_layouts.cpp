// SPDX-License-Identifier: GPL-3.0-or-later
// What the score panel and the board's controls show: their texts, fonts,
// colours and places as the player sees them.
#include <gtest/gtest.h>

#include <algorithm>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSettings>

#include "frmMDI.h"
#include "frmPingolo.h"
#include "frmScore.h"
#include "support/MainWindowFixture.h"

namespace zonkball {
namespace {

// Builds the real score panel and board and compares their labels and buttons with the designed
// values. The panel is shown and grabbed as an image, so its texts are checked both as properties
// and as drawn pixels. The board is never shown; its controls are only asked for their settings.
TEST(Layouts, TheScorePanelShowsItsSixLabelsInOneRow) {
    ScorePanel panel;
    frmScore score(panel);
    score.show();
    QCoreApplication::processEvents();
    const QImage shown = score.grab().toImage();
    // In the order the player reads them: each caption, then its value.
    const struct {
        const char* name;
        const QLabel* label;
        const char* text;
        QColor colour;
        bool bold;
    } row[] = {
        {"Label1(0)", score.Label1()[0], "Score:", Qt::white, false},
        {"lblScore", score.lblScore(), "0", QColor(0, 255, 0), true},
        {"Label1(1)", score.Label1()[1], "Level:", Qt::white, false},
        {"lblLevel", score.lblLevel(), "1", QColor(255, 255, 0), true},
        {"Label1(2)", score.Label1()[2], "Lives:", Qt::white, false},
        {"lblLives", score.lblLives(), "3", QColor(255, 0, 0), true},
    };
    // Carries the right edge of the last drawn text, not of its box, so neighbouring boxes may
    // overlap as long as the texts do not.
    int rightOfLast = 0;
    for (const auto& d : row) {
        SCOPED_TRACE(d.name);
        const QRect box = d.label->geometry();
        EXPECT_EQ(d.label->text(), d.text);
        // Takes one pixel off the left, top and right but none off the bottom, so a box may reach
        // down over the bottom border row. The pixel scan below stops at height - 2 to leave that
        // row out.
        EXPECT_TRUE(score.rect().adjusted(1, 1, -1, 0).contains(box)) << "inside the panel's border";
        EXPECT_EQ(box.top(), 1);
        const int advance = QFontMetrics(d.label->font()).horizontalAdvance(d.text);
        EXPECT_GE(box.left(), rightOfLast) << "after the text before it, not over it";
        rightOfLast = box.left() + advance;
        EXPECT_EQ(d.label->font().family(), "Liberation Sans");
        EXPECT_EQ(d.label->font().pointSizeF(), 12);
        EXPECT_EQ(d.label->font().bold(), d.bold);
        EXPECT_LE(advance, box.width()) << "the text fits its box";
        // What the player sees: the text drawn in its colour, on the panel's black.
        int inColour = 0, other = 0;
        for (int y = box.top(); y <= std::min(box.bottom(), score.height() - 2); ++y)  // above the border
            for (int x = box.left(); x < box.left() + advance; ++x) {
                const QColor c = shown.pixelColor(x, y);
                // Smoothed edges mix the text colour with black, which can only lower each
                // channel. For the green value, (0, 128, 0) passes as a blend, while (10, 128, 0)
                // has too much red and counts as other.
                if (c == d.colour) ++inColour;
                else if (c != QColor(Qt::black) && (c.red() > d.colour.red() || c.green() > d.colour.green() ||
                                                    c.blue() > d.colour.blue()))
                    ++other;  // a colour that is neither the text's nor a blend of it with black
            }
        EXPECT_GT(inColour, 0);
        EXPECT_EQ(other, 0);
    }
}

TEST(Layouts, TheBoardsControls) {
    const PictureStore pictures;
    ModuleState module;
    ScorePanel panel;
    SettingsStore settings;
    frmPingolo board(module, panel, pictures, settings);
    // The type needs a name because the loop below spells it out for each element; bare braces
    // would give the compiler nothing to deduce from.
    struct ButtonDesign {
        const char* name;
        QPushButton* button;
        const char* text;
        double points;
    };
    for (ButtonDesign d : {ButtonDesign{"cmdPlay", board.playButton(), "Play", 18},
                           ButtonDesign{"cmdDrop", board.dropButton(), "Drop", 13.5}}) {
        SCOPED_TRACE(d.name);
        EXPECT_EQ(d.button->text(), d.text);
        EXPECT_EQ(d.button->size(), QSize(145, 41));
        EXPECT_EQ(d.button->font().pointSizeF(), d.points);
        // QWidget reports its parent's cursor when it has none of its own, so a different cursor
        // set on the board alone would show up here.
        EXPECT_EQ(d.button->cursor().shape(), Qt::ArrowCursor);
    }
    // isVisible would be false for every control of a board that is not shown. isVisibleTo tells
    // whether the button would appear if the board were.
    EXPECT_FALSE(board.dropButton()->isVisibleTo(&board));
    const QLabel* label = board.messageLabel();
    EXPECT_EQ(label->size(), QSize(169, 33));
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0xFF, 0x80, 0x00));
    EXPECT_FALSE(label->isVisibleTo(&board));
    const ShapeControl puck = designedPuck();
    EXPECT_EQ(QRectF(puck.Left, puck.Top, puck.Width, puck.Height), QRectF(104, 16, 9, 9));
}

// The board's child window has a fixed dialog border: its placement (in
// twips, from the main window's outer size) is the outer frame, and the
// drawing surface, the game's walls, lies inside the border.
TEST_F(MainWindow, TheBoardHasAFixedDialogBorderWithTheDrawingSurfaceInside) {
    const struct {
        const char *width, *height;
        QRect placement;  // the board's child window in the main window's client area
    } cases[] = {
        {"7000", "6000", QRect(7, 27, 441, 313)},
        {"10030", "7000", QRect(7, 27, 643, 380)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        {
            QSettings stored(QSettings::IniFormat, QSettings::UserScope, "Zonkball", "Zonkball");
            stored.clear();
            stored.setValue("MDI/Width", c.width);
            stored.setValue("MDI/Height", c.height);
        }
        SettingsStore store;
        frmMDI w(module, panel, *pictures, store, nullptr);
        w.showRestored();
        QCoreApplication::processEvents();
        frmPingolo& board = w.board();
        QMdiSubWindow* child = nullptr;
        for (QWidget* up = board.parentWidget(); up && !child; up = up->parentWidget())
            child = qobject_cast<QMdiSubWindow*>(up);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->geometry(), c.placement);
        // Three pixels of border each side.
        const QRect client(board.mapTo(child, QPoint(0, 0)), board.size());
        EXPECT_EQ(client, c.placement.translated(-c.placement.topLeft()).adjusted(3, 3, -3, -3));
        EXPECT_EQ(board.board().BoardWidth(), float(client.width()));
        EXPECT_EQ(board.board().BoardHeight(), float(client.height()));
        EXPECT_EQ(board.surface().size(), client.size());
        // Play is centred on the drawing surface, not on the frame.
        EXPECT_EQ(board.playButton()->geometry().center(), QRect(QPoint(), client.size()).center());

        // The border as the player sees it: a raised dialog frame, light
        // outside on the top and left and dark on the bottom and right, a
        // white highlight and a grey shadow inside that, then the face.
        const QImage shown = child->grab().toImage();
        const int right = c.placement.width() - 1, bottom = c.placement.height() - 1, midX = right / 2, midY = bottom / 2;
        const struct {
            const char* where;
            QPoint at;
            QColor colour;
        } border[] = {
            {"outer left", {0, midY}, QColor(0xC0, 0xC0, 0xC0)},    {"outer top", {midX, 0}, QColor(0xC0, 0xC0, 0xC0)},
            {"inner left", {1, midY}, Qt::white},                    {"inner top", {midX, 1}, Qt::white},
            {"face left", {2, midY}, QColor(0xC0, 0xC0, 0xC0)},     {"face top", {midX, 2}, QColor(0xC0, 0xC0, 0xC0)},
            {"outer right", {right, midY}, QColor(0x40, 0x40, 0x40)}, {"outer bottom", {midX, bottom}, QColor(0x40, 0x40, 0x40)},
            {"inner right", {right - 1, midY}, QColor(0x80, 0x80, 0x80)},
            {"inner bottom", {midX, bottom - 1}, QColor(0x80, 0x80, 0x80)},
            {"face right", {right - 2, midY}, QColor(0xC0, 0xC0, 0xC0)},
            {"face bottom", {midX, bottom - 2}, QColor(0xC0, 0xC0, 0xC0)},
            {"the surface inside", {3, midY}, Qt::black},
        };
        for (const auto& b : border)
            EXPECT_EQ(shown.pixelColor(b.at).name().toStdString(), b.colour.name().toStdString()) << b.where;
    }
}

}  // namespace
}  // namespace zonkball
