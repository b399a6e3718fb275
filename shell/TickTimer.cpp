// SPDX-License-Identifier: GPL-3.0-or-later
#include "TickTimer.h"

#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace zonkball {

TickTimer::TickTimer(std::function<std::int64_t()> clock, std::function<void()> due, QObject* parent)
    : QObject(parent), clock_(std::move(clock)), due_(std::move(due)) {
    fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ < 0) {
        std::fprintf(stderr, "zonkball: the board's timer cannot be made: %s\n", std::strerror(errno));
        std::exit(EXIT_FAILURE);
    }
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        std::uint64_t expirations = 0;
        if (::read(fd_, &expirations, sizeof expirations) != sizeof expirations) return;  // re-armed meanwhile
        fired();
    });
}

TickTimer::~TickTimer() {
    delete notifier_;
    if (fd_ >= 0) ::close(fd_);
}

void TickTimer::start(std::int32_t interval) {
    running_ = true;
    interval_ = interval;
    const std::int64_t now = clock_();
    schedule_.start(now, deliveredPeriod(interval));
    arm(schedule_.nextDeadline(now));
}

void TickTimer::stop() {
    running_ = false;
    const itimerspec off{};
    timerfd_settime(fd_, 0, &off, nullptr);
}

void TickTimer::fired() {
    // Early by the host's clock (a clock the tests hold): wait on.
    if (running_ && nextDue_ > clock_()) {
        arm(nextDue_);
        return;
    }
    due_();
    if (!running_) return;
    // The next deadline of the schedule after the one just served; deadlines
    // that passed while the tick ran are dropped, not made up for.
    arm(schedule_.nextDeadline(std::max(clock_(), nextDue_)));
}

void TickTimer::arm(std::int64_t deadline) {
    nextDue_ = deadline;
    // A deadline already passed is due at once (a zero would disarm).
    const std::int64_t wait = std::max<std::int64_t>(deadline - clock_(), 1);
    itimerspec due{};
    due.it_value.tv_sec = time_t(wait / 1'000'000'000);
    due.it_value.tv_nsec = long(wait % 1'000'000'000);
    timerfd_settime(fd_, 0, &due, nullptr);
}

}  // namespace zonkball
