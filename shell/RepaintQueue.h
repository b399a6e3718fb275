// SPDX-License-Identifier: GPL-3.0-or-later
// The board's repaint requests: the rectangles wait here and an eventfd
// wakes the event loop to hand them to Qt's repaint (QWidget::update), so
// that a tick asks for its repaint without allocating (Qt's own bookkeeping
// of an update does).
#pragma once

#include <QObject>
#include <QRect>
#include <QRegion>
#include <cstddef>
#include <vector>

class QSocketNotifier;
class QWidget;

namespace zonkball {

class RepaintQueue : public QObject {
    Q_OBJECT
public:
    explicit RepaintQueue(QWidget& widget);
    ~RepaintQueue() override;

    // The rectangles to repaint, handed over once the event loop comes round.
    void request(const std::vector<QRect>& rects);
    // Hands the rectangles gathered since the last time to the widget's repaint.
    void handOver();

private:
    static constexpr std::size_t Capacity = 1024;
    QWidget& widget_;
    std::vector<QRect> pending_;
    QRegion region_;  // what handOver() gives Qt
    int wakeFd_ = -1;
    QSocketNotifier* wake_ = nullptr;
    bool woken_ = false;
};

}  // namespace zonkball
