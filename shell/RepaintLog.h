// SPDX-License-Identifier: GPL-3.0-or-later
// For the fair floor of the whole-program measurement (bench/measure.sh,
// bench/empty_window.cpp): in a build configured with ZONKBALL_LOG_REPAINTS=ON
// and with ZONKBALL_REPAINT_LOG=path set at start, every paint of the board
// while a game is in play is written to that path, a line a frame: the
// microseconds since the first frame logged, then the frame's rectangles as
// x,y,w,h. The first line gives the board's size ("size W H"), the next the
// first frame's time on the system's monotonic clock (a comment, "# ..."). The
// program of a build without the option logs nothing.
#pragma once

#include <QObject>
#include <QSize>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace zonkball {

class frmPingolo;

class RepaintLog : public QObject {
public:
    // A log of the board window's paints when ZONKBALL_REPAINT_LOG names a
    // file that can be written; otherwise null.
    static std::unique_ptr<RepaintLog> fromEnvironment(frmPingolo& board);
    ~RepaintLog() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RepaintLog(std::FILE* out, frmPingolo& board);

    std::FILE* out_;
    frmPingolo& board_;
    std::vector<char> buffer_;  // the file's buffer: written out as it fills, and at the end
    std::int64_t first_ = -1;   // the first frame's time, in microseconds
    QSize size_;                // the board's size last written
};

}  // namespace zonkball
