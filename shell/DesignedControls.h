// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' controls at their designed places: places and sizes were
// designed in twips, labels in a font, a colour and an alignment.
#pragma once

#include <QColor>
#include <QFlags>
#include <cstdint>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;

class QTableWidget;
class QWidget;

namespace zonkball {

// A window's state as its placement holds it (WindowStates): full screen
// is laid out, and stored, as maximised.
std::int16_t windowStateCode(Qt::WindowStates state);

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

// `font` at the largest size, in half points from `smallestPoints` up to
// its own, at which every one of `texts` fits `width` pixels on one line as
// a label lays it out: a bisection, a font made at each size it tries. The
// smallest is taken to fit.
QFont fittedFont(QFont font, const QStringList& texts, int width, double smallestPoints);

// The lists of our own dialogs (the best ten, the kept games): a read-only
// table with these column headers, a row picked whole, rows as high as the
// text wants; and one of its cells.
QTableWidget* makeListTable(QWidget* parent, int rows, const QStringList& headers);
void setCell(QTableWidget* table, int row, int column, const QString& text, Qt::Alignment alignment);

}  // namespace zonkball
