// SPDX-License-Identifier: GPL-3.0-or-later
// When the board's timer events fall due. The board asks for a period in
// milliseconds; the desktop the game was made for delivered nothing shorter
// than MinimumTimerPeriod, and the game's speed is that rate: a 1 ms request
// runs at a steady 64 ticks per second. Deadlines are counted from the start
// of the schedule, so ticks never drift, and a deadline missed while the
// program was busy is dropped, not made up for with a burst.
#pragma once

#include <cmath>
#include <cstdint>

namespace zonkball {

inline constexpr std::int64_t NanosPerSecond = 1'000'000'000;
// 1/64 s: the shortest timer period of the game's home desktop.
inline constexpr std::int64_t MinimumTimerPeriod = NanosPerSecond / 64;  // 15.625 ms

// The period a request of `intervalMs` is delivered at, in nanoseconds.
constexpr std::int64_t deliveredPeriod(std::int32_t intervalMs) {
    const std::int64_t requested = std::int64_t(intervalMs) * 1'000'000;
    return requested < MinimumTimerPeriod ? MinimumTimerPeriod : requested;
}

class TickSchedule {
public:
    // Starts counting periods of `period` ns from `now`.
    void start(std::int64_t now, std::int64_t period) {
        start_ = now;
        period_ = period;
    }

    std::int64_t period() const { return period_; }

    // The first deadline strictly after `now`: start + k * period.
    std::int64_t nextDeadline(std::int64_t now) const {
        if (now < start_) return start_ + period_;
        const std::int64_t k = (now - start_) / period_ + 1;
        return start_ + k * period_;
    }

private:
    std::int64_t start_ = 0;
    std::int64_t period_ = MinimumTimerPeriod;
};

// The board's timer where the display's frames drive it (the page runs at
// its screen's refresh, 60 frames a second for 64 ticks): each frame runs
// the ticks whose deadlines have passed since the last one, which is one or
// two. A frame later than that (the page was busy, or held back) runs one
// and drops the rest, as the desktop drops the deadlines it missed.
class FrameTimer {
public:
    static constexpr int MostTicksAFrame = 2;

    bool running() const { return running_; }
    std::int32_t interval() const { return interval_; }
    void start(std::int64_t now, std::int32_t intervalMs) {
        running_ = true;
        interval_ = intervalMs;
        schedule_.start(now, deliveredPeriod(intervalMs));
        due_ = schedule_.nextDeadline(now);
    }
    void stop() { running_ = false; }
    // The deadline next due; meaningless while stopped.
    std::int64_t due() const { return due_; }

    // How many ticks the frame at `now` runs; the deadlines they stand for
    // are taken.
    int take(std::int64_t now) {
        if (!running_ || now < due_) return 0;
        const std::int64_t passed = (now - due_) / schedule_.period() + 1;
        due_ = schedule_.nextDeadline(now);
        return passed > MostTicksAFrame ? 1 : int(passed);
    }

private:
    TickSchedule schedule_;
    std::int64_t due_ = 0;
    std::int32_t interval_ = 0;
    bool running_ = false;
};

}  // namespace zonkball
