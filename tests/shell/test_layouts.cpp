// SPDX-License-Identifier: GPL-3.0-or-later
// The designed layouts of the score panel and the board's controls, checked
// against one table of expected values each.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "frmPingolo.h"
#include "frmScore.h"

namespace zonkball {
namespace {

struct LabelDesign {
    const char* name;
    QLabel* (*of)(const frmScore&);
    const char* text;
    int left, width;  // twips
    QColor colour;
    bool bold;
};

TEST(Layouts, TheScorePanelsSixLabels) {
    ScorePanel panel;
    frmScore score(panel);
    const LabelDesign table[] = {
        {"Label1(0)", [](const frmScore& s) { return s.Label1()[0]; }, "Score:", 120, 855, Qt::white, false},
        {"lblScore", [](const frmScore& s) { return s.lblScore(); }, "0", 960, 1575, QColor(0, 255, 0), true},
        {"Label1(1)", [](const frmScore& s) { return s.Label1()[1]; }, "Level:", 2760, 855, Qt::white, false},
        {"lblLevel", [](const frmScore& s) { return s.lblLevel(); }, "1", 3480, 495, QColor(255, 255, 0), true},
        {"Label1(2)", [](const frmScore& s) { return s.Label1()[2]; }, "Lives:", 4200, 855, Qt::white, false},
        {"lblLives", [](const frmScore& s) { return s.lblLives(); }, "3", 4920, 375, QColor(255, 0, 0), true},
    };
    for (const LabelDesign& d : table) {
        SCOPED_TRACE(d.name);
        const QLabel* label = d.of(score);
        EXPECT_EQ(label->text(), d.text);
        EXPECT_EQ(label->geometry(), QRect(1 + pixel(d.left / 15.0), 1, pixel(d.width / 15.0), 25));
        EXPECT_EQ(label->font().pointSizeF(), 12);
        EXPECT_EQ(label->font().bold(), d.bold);
        EXPECT_EQ(label->font().family(), "Liberation Sans");
        EXPECT_EQ(label->palette().color(QPalette::WindowText), d.colour);
    }
}

TEST(Layouts, TheBoardsControls) {
    const PictureStore pictures;
    ModuleState module;
    ScorePanel panel;
    SettingsStore settings;
    frmPingolo board(module, panel, pictures, settings);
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
        EXPECT_EQ(d.button->cursor().shape(), Qt::ArrowCursor);
    }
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
