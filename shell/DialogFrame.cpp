// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogFrame.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace zonkball {

namespace {

// The classic desktop's 3D colours.
const QColor Light(0xC0, 0xC0, 0xC0);       // also the face
const QColor Highlight(0xFF, 0xFF, 0xFF);
const QColor Shadow(0x80, 0x80, 0x80);
const QColor DarkShadow(0x40, 0x40, 0x40);

}  // namespace

DialogFrame::DialogFrame(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
}

void DialogFrame::setWidget(QWidget* inside) {
    inside_ = inside;
    inside_->setParent(this);
    placeInside();
    inside_->show();
}

void DialogFrame::placeInside() {
    // Never smaller than a pixel, however small the frame is made.
    if (inside_)
        inside_->setGeometry(Width, Width, std::max(1, width() - 2 * Width), std::max(1, height() - 2 * Width));
}

void DialogFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeInside();
}

void DialogFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int right = width() - 1, bottom = height() - 1;
    painter.fillRect(rect(), Light);
    // Each ring: its top and left lines first, then its bottom and right
    // lines, which take the corners they share with them.
    const auto ring = [&](int inset, const QColor& topLeft, const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(inset, inset, right - inset - 1, inset);
        painter.drawLine(inset, inset, inset, bottom - inset - 1);
        painter.setPen(bottomRight);
        painter.drawLine(inset, bottom - inset, right - inset, bottom - inset);
        painter.drawLine(right - inset, inset, right - inset, bottom - inset);
    };
    ring(0, Light, DarkShadow);
    ring(1, Highlight, Shadow);
}

void DialogFrame::mousePressEvent(QMouseEvent* event) { event->accept(); }

}  // namespace zonkball
