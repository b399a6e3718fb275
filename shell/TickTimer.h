// SPDX-License-Identifier: GPL-3.0-or-later
// The board's timer: a single-shot timerfd on the monotonic clock, armed to
// the nanosecond for each deadline of a TickSchedule, so a tick lands on its
// deadline and is re-armed with one call (a QTimer counts whole
// milliseconds and is registered anew at every start).
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

#include "board/TickSchedule.h"

class QSocketNotifier;

namespace zonkball {

class TickTimer : public QObject {
    Q_OBJECT
public:
    // `clock`: the host's monotonic clock in nanoseconds (a clock the tests
    // hold stands in for it); `due` runs at each deadline.
    TickTimer(std::function<std::int64_t()> clock, std::function<void()> due, QObject* parent = nullptr);
    ~TickTimer() override;

    // Deadlines one period apart from now (deliveredPeriod of `interval` ms).
    void start(std::int32_t interval);
    void stop();
    bool running() const { return running_; }
    std::int32_t interval() const { return interval_; }
    // The deadline the timer is armed for; -1 while it is stopped.
    std::int64_t nextDeadline() const { return running_ ? nextDue_ : -1; }

private:
    void fired();
    void arm(std::int64_t deadline);

    std::function<std::int64_t()> clock_;
    std::function<void()> due_;
    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    TickSchedule schedule_;
    bool running_ = false;
    std::int32_t interval_ = 0;
    std::int64_t nextDue_ = 0;
};

}  // namespace zonkball
