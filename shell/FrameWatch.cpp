// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrameWatch.h"

#include <QCoreApplication>
#include <xcb/xcb.h>

namespace zonkball {

FrameWatch::FrameWatch(QWidget* window, std::function<void()> changed)
    : QObject(window), window_(window), changed_(std::move(changed)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

FrameWatch::~FrameWatch() { QCoreApplication::instance()->removeNativeEventFilter(this); }

bool FrameWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    // Any property of the window: the frame's extents are among them, and
    // Qt reads them afresh when they changed. Looked at once the event is
    // handled.
    if (eventType != "xcb_generic_event_t" || queued_ || !window_) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    if (!window_->internalWinId() || change->window != xcb_window_t(window_->internalWinId())) return false;
    queued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            queued_ = false;
            if (window_) changed_();
        },
        Qt::QueuedConnection);
    return false;
}

}  // namespace zonkball
