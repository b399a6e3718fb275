// SPDX-License-Identifier: GPL-3.0-or-later
// The board window's game let go on, as the program's event loop lets it,
// until it waits for nothing more: its explosion over, its question
// answered, its high-score name given.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include "frmPingolo.h"

namespace zonkball::testing {

// False when the game still waits after `ms` milliseconds.
inline bool settle(frmPingolo& board, int ms = 5000) {
    QElapsedTimer since;
    since.start();
    while (board.game().waiting() && since.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // And once more, as the program's loop comes round after an answer (the
    // box it came from goes then).
    QCoreApplication::processEvents();
    return !board.game().waiting();
}

}  // namespace zonkball::testing
