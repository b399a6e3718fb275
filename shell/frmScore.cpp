// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmScore.h"

#include <QLabel>
#include <QPainter>

#include "DesignedControls.h"
#include "Fonts.h"
#include "base/Numbers.h"

namespace zonkball {

namespace {

// A label of the panel at its designed place (twips), 12 pt, transparent.
QLabel* makePanelLabel(QWidget* parent, const QString& text, int leftTwips, int widthTwips, const QColor& colour,
                       bool bold) {
    const int b = frmScore::BorderPixels;
    // Transparent (a label fills no background of its own), in its colour.
    QLabel* label = makeLabel(parent, text, QRect(b + px(leftTwips), b, px(widthTwips), px(375)),
                              designedFont("MS Sans Serif", 12, bold), Qt::AlignLeft, colour);
    // Wider text is cut off at the right edge, not wrapped or shrunk.
    label->setWordWrap(false);
    return label;
}

}  // namespace

frmScore::frmScore(const ScorePanel& panel, QWidget* parent) : QWidget(parent), panel_(panel) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Back to front as designed.
    label1_[2] = makePanelLabel(this, tr("Lives:"), 4200, 855, Qt::white, false);
    label1_[1] = makePanelLabel(this, tr("Level:"), 2760, 855, Qt::white, false);
    label1_[0] = makePanelLabel(this, tr("Score:"), 120, 855, Qt::white, false);
    lblLevel_ = makePanelLabel(this, QStringLiteral("1"), 3480, 495, Qt::yellow, true);
    lblLives_ = makePanelLabel(this, QStringLiteral("3"), 4920, 375, Qt::red, true);
    lblScore_ = makePanelLabel(this, QStringLiteral("0"), 960, 1575, Qt::green, true);
    // A caption reaches under its number: in a language whose caption is
    // longer than the designed one's room, it is made smaller to keep clear.
    const std::array<const QLabel*, 3> numbers{lblScore_, lblLevel_, lblLives_};
    for (std::size_t i = 0; i < label1_.size(); ++i) {
        QLabel* caption = label1_[i];
        caption->setFont(fittedFont(caption->font(), {caption->text()}, numbers[i]->x() - caption->x(), 8));
    }
    shown_ = {lblScore_->text().toStdString(), lblLevel_->text().toStdString(), lblLives_->text().toStdString()};
    resize(px(5850) + 2 * BorderPixels, OuterHeight);
    refresh();
}

void frmScore::refresh() {
    const std::array<const std::string*, 3> texts{&panel_.lblScore, &panel_.lblLevel, &panel_.lblLives};
    const std::array<QLabel*, 3> labels{lblScore_, lblLevel_, lblLives_};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (*texts[i] == shown_[i]) continue;
        shown_[i] = *texts[i];
        labels[i]->setText(QString::fromStdString(shown_[i]));
    }
}

void frmScore::paintEvent(QPaintEvent*) {
    // Black, with a thin single border.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace zonkball
