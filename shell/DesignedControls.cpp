// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignedControls.h"

#include "base/Controls.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QPushButton>

#include "Fonts.h"
#include "base/Numbers.h"

namespace zonkball {

// Builds the labels, buttons and list tables of the windows from designed measures, and turns Qt's
// window state into the stored code. Each control is created with its parent, which then owns it,
// so callers must not delete it after the parent has gone. The functions share no state; makeLabel
// applies its colour through setTextColour, and tables from makeListTable are filled cell by cell
// with setCell.
std::int16_t windowStateCode(Qt::WindowStates state) {
    // Tested first because the states are flags: a minimized window can still carry the maximized
    // one.
    if (state & Qt::WindowMinimized) return WindowStates::Minimized;
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) return WindowStates::Maximized;
    return WindowStates::Normal;
}

QRect twipsRect(double left, double top, double width, double height) {
    return QRect(px(left), px(top), px(width), px(height));
}

// WindowText is the role a QLabel draws with; a push button uses ButtonText and would not change.
void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QLabel* makeLabel(QWidget* parent, const QString& text, QRect rect, const QFont& font, Qt::Alignment alignment,
                  const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    if (colour.isValid()) setTextColour(label, colour);
    // Top is added here, so `alignment` should carry only a horizontal flag.
    label->setAlignment(alignment | Qt::AlignTop);
    label->setGeometry(rect);
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& text, QRect rect) {
    auto* button = new QPushButton(text, parent);
    button->setFont(dialogFont());
    button->setGeometry(rect);
    return button;
}

// Sizes are counted in half points. From 8 pt down to 6, high is 16 and low 12: if 16 and 15 fail
// but 14 fits, the result is 7 pt. The font must be sized in points, as pointSizeF() gives -1 for
// one sized in pixels.
QFont fittedFont(QFont font, const QStringList& texts, int width, double smallestPoints) {
    const auto fits = [&](int halfPoints) {
        font.setPointSizeF(halfPoints / 2.0);
        // As the label lays its line out (a pixel or two wider than the advance).
        const QFontMetrics metrics(font);
        for (const QString& text : texts)
            if (metrics.boundingRect(QRect(0, 0, width, metrics.height()), Qt::TextSingleLine, text).width() > width)
                return false;
        return true;
    };
    int low = int(smallestPoints * 2), high = int(font.pointSizeF() * 2);  // `low` is taken to fit
    if (fits(high)) low = high;
    // Here low is taken to fit and high is known not to, until they are neighbours.
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        (fits(mid) ? low : high) = mid;
    }
    // The last size tried may have failed, and `fits` left it in `font`.
    font.setPointSizeF(low / 2.0);
    return font;
}

QTableWidget* makeListTable(QWidget* parent, int rows, const QStringList& headers) {
    auto* table = new QTableWidget(rows, int(headers.size()), parent);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The hidden header still governs row heights; Fixed holds them at the default set next.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    return table;
}

void setCell(QTableWidget* table, int row, int column, const QString& text, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    // The table takes ownership of the item and deletes one it replaces.
    table->setItem(row, column, item);
}

}  // namespace zonkball
