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

}  // namespace zonkball
