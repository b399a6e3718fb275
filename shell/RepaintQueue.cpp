// SPDX-License-Identifier: GPL-3.0-or-later
#include "RepaintQueue.h"

#include <QSocketNotifier>
#include <QWidget>
#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

namespace zonkball {

RepaintQueue::RepaintQueue(QWidget& widget) : QObject(&widget), widget_(widget) {
    pending_.reserve(Capacity);
    wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wakeFd_ < 0) return;  // then each request is handed over at once
    wake_ = new QSocketNotifier(wakeFd_, QSocketNotifier::Read, this);
    connect(wake_, &QSocketNotifier::activated, this, [this] {
        std::uint64_t count = 0;
        (void)!::read(wakeFd_, &count, sizeof count);
        woken_ = false;
        handOver();
    });
}

RepaintQueue::~RepaintQueue() {
    delete wake_;
    if (wakeFd_ >= 0) ::close(wakeFd_);
}

void RepaintQueue::request(const std::vector<QRect>& rects) {
    // Should the event loop not come round for many ticks, they are handed
    // over at once rather than let the list grow.
    if (pending_.size() + rects.size() > Capacity) handOver();
    pending_.insert(pending_.end(), rects.begin(), rects.end());
    if (pending_.empty() || woken_) return;
    const std::uint64_t one = 1;
    woken_ = wakeFd_ >= 0 && ::write(wakeFd_, &one, sizeof one) == sizeof one;
    if (!woken_) handOver();
}

void RepaintQueue::handOver() {
    // One region for the pass: Qt then joins it to its own dirty region at
    // once, where an update() a rectangle joins each one on its own.
    if (pending_.empty()) return;
    region_ = QRegion();
    for (const QRect& r : pending_) region_ += r;
    pending_.clear();
    widget_.update(region_);
}

}  // namespace zonkball
