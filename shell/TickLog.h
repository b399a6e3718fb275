// SPDX-License-Identifier: GPL-3.0-or-later
// For the whole-program measurement (bench/measure.sh): with
// ZONKBALL_TICK_LOG=path set at start, the time of each delivered tick goes
// into a buffer made once (no allocation per tick, nothing printed), with a
// mark on each tick after which the next one was not one play period away:
// the tick waited inside itself (the explosion's pauses, a dialog), the board
// was not in play, or its timer was started afresh (Play); the last tick is
// marked when it waited inside itself. At the end they
// are written to that path, one tick a line: the time in nanoseconds on the
// system's monotonic clock, then the mark, 1 or 0. Ticks past its ten minutes
// are not kept.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zonkball {

class frmPingolo;

class TickLog {
public:
    // A log of the board window's ticks when ZONKBALL_TICK_LOG names a file;
    // otherwise null, and nothing is recorded.
    static std::unique_ptr<TickLog> fromEnvironment(frmPingolo& board);
    ~TickLog();

private:
    TickLog(const char* path, frmPingolo& board);
    void delivered();
    void mirrored();

    static constexpr std::size_t Capacity = 64 * 600;  // ten minutes
    std::string path_;
    frmPingolo& board_;
    std::vector<std::int64_t> times_;
    std::vector<std::uint8_t> held_;
    std::size_t count_ = 0;
    long waitsAtLast_ = 0;     // the host's waits at the last delivery
    bool timerChanged_ = false;  // the timer's model changed since the last delivery
    bool lastEnabled_ = false;
    std::int32_t lastInterval_ = 0;
};

}  // namespace zonkball
