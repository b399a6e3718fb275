// SPDX-License-Identifier: GPL-3.0-or-later
// What the score panel and the board's controls show: their texts, fonts,
// colours and places as the player sees them.
#include <gtest/gtest.h>

#include <algorithm>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "frmPingolo.h"
#include "frmScore.h"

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

}  // namespace
}  // namespace zonkball
