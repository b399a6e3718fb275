// SPDX-License-Identifier: GPL-3.0-or-later
#include "RepaintLog.h"

#include <QPaintEvent>
#include <cstdlib>

#include "frmPingolo.h"

namespace zonkball {

// Watches the board's paint events and writes them out as text while a game is in play. The
// factory opens the file, the constructor hooks an event filter onto the board, and the filter
// then does the work at each paint without consuming it. The size last written and the first
// frame's time are kept between paints, so their lines appear only on a change and once.
std::unique_ptr<RepaintLog> RepaintLog::fromEnvironment(frmPingolo& board) {
    const char* path = std::getenv("ZONKBALL_REPAINT_LOG");
    if (!path || !*path) return nullptr;
    std::FILE* out = std::fopen(path, "w");
    if (!out) {
        std::fprintf(stderr, "zonkball: the repaint log %s cannot be written\n", path);
        return nullptr;
    }
    return std::unique_ptr<RepaintLog>(new RepaintLog(out, board));
}

RepaintLog::RepaintLog(std::FILE* out, frmPingolo& board) : out_(out), board_(board), buffer_(1 << 20) {
    // This has to come before the first write to the stream. The buffer is a member, so it
    // outlives the fclose in the destructor's body, which still flushes from it.
    std::setvbuf(out_, buffer_.data(), _IOFBF, buffer_.size());
    board_.installEventFilter(this);
}

RepaintLog::~RepaintLog() {
    board_.removeEventFilter(this);
    std::fclose(out_);
}

bool RepaintLog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint || watched != &board_ || board_.game().module.GameOver) return false;
    const std::int64_t now = board_.host().startNanos() / 1000 + board_.host().nanos() / 1000;
    if (board_.size() != size_) {
        size_ = board_.size();
        std::fprintf(out_, "size %d %d\n", size_.width(), size_.height());
    }
    if (first_ < 0) {
        first_ = now;
        std::fprintf(out_, "# first frame at %lld us on the monotonic clock\n", static_cast<long long>(first_));
    }
    std::fprintf(out_, "%lld", static_cast<long long>(now - first_));
    for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
        std::fprintf(out_, " %d,%d,%d,%d", r.x(), r.y(), r.width(), r.height());
    std::fputc('\n', out_);
    return false;
}

}  // namespace zonkball
