// SPDX-License-Identifier: GPL-3.0-or-later
#include "TickLog.h"

#include <cstdio>
#include <cstdlib>

#include "frmPingolo.h"

namespace zonkball {

std::unique_ptr<TickLog> TickLog::fromEnvironment(frmPingolo& board) {
    const char* path = std::getenv("ZONKBALL_TICK_LOG");
    if (!path || !*path) return nullptr;
    std::unique_ptr<TickLog> log(new TickLog(path));
    QObject::connect(&board, &frmPingolo::timerDelivered, &board, [raw = log.get()] { raw->record(); });
    return log;
}

TickLog::TickLog(const char* path) : path_(path), times_(Capacity) { clock_.start(); }

TickLog::~TickLog() {
    if (std::FILE* out = std::fopen(path_.c_str(), "w")) {
        for (std::size_t i = 1; i < count_; ++i)
            std::fprintf(out, "%.3f\n", double(times_[i] - times_[i - 1]) / 1000.0);
        std::fclose(out);
    }
}

void TickLog::record() {
    if (count_ < Capacity) times_[count_++] = clock_.nsecsElapsed();
}

}  // namespace zonkball
