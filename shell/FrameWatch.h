// SPDX-License-Identifier: GPL-3.0-or-later
// The window manager's frame around one of our top-level windows is known
// only once the window is mapped, sometimes later still: on X it announces
// it on one of the window's properties (_NET_FRAME_EXTENTS), at any time,
// and Qt reads it afresh only when asked. A FrameWatch calls back after any
// change of the window's X properties, once the event has been handled, so
// that the window can look at its frame (QWindow::frameMargins) again.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace zonkball {

class FrameWatch : public QObject, private QAbstractNativeEventFilter {
public:
    FrameWatch(QWidget* window, std::function<void()> changed);
    ~FrameWatch() override;

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    QPointer<QWidget> window_;
    std::function<void()> changed_;
    bool queued_ = false;
};

}  // namespace zonkball
