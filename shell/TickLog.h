// SPDX-License-Identifier: GPL-3.0-or-later
// For the whole-program measurement (bench/measure.sh): with
// ZONKBALL_TICK_LOG=path set at start, the monotonic time of each delivered
// tick goes into a buffer made once (no allocation per tick, nothing
// printed); at the end the intervals between them are written to that path,
// one a line, in microseconds. Ticks past its ten minutes are not kept.
#pragma once

#include <QElapsedTimer>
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

    void record();

private:
    explicit TickLog(const char* path);
    static constexpr std::size_t Capacity = 64 * 600;  // ten minutes
    std::string path_;
    std::vector<std::int64_t> times_;
    std::size_t count_ = 0;
    QElapsedTimer clock_;
};

}  // namespace zonkball
