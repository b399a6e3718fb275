// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' controls at their designed places: places and sizes were
// designed in twips, labels in a font, a colour and an alignment.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace zonkball {

// A rectangle designed in twips, in the window's pixels.
QRect twipsRect(double left, double top, double width, double height);

// Draws the widget's text in `colour`.
void setTextColour(QWidget* widget, const QColor& colour);

// A label at `rect`, its text at the top, across as `alignment` says, in
// `colour` (an invalid colour keeps the palette's).
QLabel* makeLabel(QWidget* parent, const QString& text, QRect rect, const QFont& font, Qt::Alignment alignment,
                  const QColor& colour = QColor());

// A dialog's button at `rect`, in the dialog font.
QPushButton* makeButton(QWidget* parent, const QString& text, QRect rect);

}  // namespace zonkball
