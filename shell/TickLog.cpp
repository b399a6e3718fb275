// SPDX-License-Identifier: GPL-3.0-or-later
#include "TickLog.h"

#include <cstdio>
#include <cstdlib>

#include "board/TickSchedule.h"
#include "frmPingolo.h"

namespace zonkball {

// Records when the board's timer ticks arrive and writes them out when the log is destroyed.
// mirrored() notes timer changes between ticks; delivered() uses them to mark the previous tick,
// then stores its own time. The connections hold a raw pointer and end with the board, so the
// board must emit neither signal once the log is gone.
std::unique_ptr<TickLog> TickLog::fromEnvironment(frmPingolo& board) {
    const char* path = std::getenv("ZONKBALL_TICK_LOG");
    if (!path || !*path) return nullptr;
    std::unique_ptr<TickLog> log(new TickLog(path, board));
    QObject::connect(&board, &frmPingolo::timerDelivered, &board, [raw = log.get()] { raw->delivered(); });
    QObject::connect(&board, &frmPingolo::mirrored, &board, [raw = log.get()] { raw->mirrored(); });
    return log;
}

TickLog::TickLog(const char* path, frmPingolo& board)
    : path_(path), board_(board), times_(Capacity), held_(Capacity), waitsAtLast_(board.host().waits()) {}

TickLog::~TickLog() {
    // The last tick has no next one: it is marked when it waited inside
    // itself (the program closed during its explosion or a dialog).
    if (count_ > 0 && board_.host().waits() != waitsAtLast_) held_[count_ - 1] = 1;
    if (std::FILE* out = std::fopen(path_.c_str(), "w")) {
        for (std::size_t i = 0; i < count_; ++i)
            std::fprintf(out, "%lld %d\n", static_cast<long long>(times_[i]), int(held_[i]));
        std::fclose(out);
    }
}

void TickLog::mirrored() {
    const TimerControl& timer = board_.board().Timer1;
    // The flag stays set until the next delivery, so a change that is undone before then still
    // counts.
    if (timer.Enabled != lastEnabled_ || timer.Interval != lastInterval_) timerChanged_ = true;
    lastEnabled_ = timer.Enabled;
    lastInterval_ = timer.Interval;
}

void TickLog::delivered() {
    // What happened since the last delivery decides the mark of the tick
    // delivered then.
    const long waits = board_.host().waits();
    const bool inPlay = lastEnabled_ && deliveredPeriod(lastInterval_) == MinimumTimerPeriod;
    if (count_ > 0 && (waits != waitsAtLast_ || timerChanged_ || !inPlay)) held_[count_ - 1] = 1;
    waitsAtLast_ = waits;
    timerChanged_ = false;
    if (count_ < Capacity) times_[count_++] = board_.host().startNanos() + board_.host().nanos();
}

}  // namespace zonkball
