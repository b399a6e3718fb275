// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignedControls.h"

#include <QLabel>
#include <QPushButton>

#include "board/Numbers.h"
#include "Fonts.h"

namespace zonkball {

// Each measure is converted by itself, so the right edge is px(left) + px(width), which rounding
// can make differ from px(left + width).
QRect twipsRect(double left, double top, double width, double height) {
    return QRect(px(left), px(top), px(width), px(height));
}

void setTextColour(QWidget* widget, const QColor& colour) {
    // Works on a copy of the palette, so the other colours stay as they were.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QLabel* makeLabel(QWidget* parent, const QString& text, QRect rect, const QFont& font, Qt::Alignment alignment,
                  const QColor& colour) {
    // The parent owns the label and deletes it.
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    if (colour.isValid()) setTextColour(label, colour);
    // `alignment` should carry only a horizontal flag, since the top is added here.
    label->setAlignment(alignment | Qt::AlignTop);
    label->setGeometry(rect);
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& text, QRect rect) {
    // Owned by the parent, like the labels.
    auto* button = new QPushButton(text, parent);
    button->setFont(dialogFont());
    button->setGeometry(rect);
    return button;
}

}  // namespace zonkball
