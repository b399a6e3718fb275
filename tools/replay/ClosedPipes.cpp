// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClosedPipes.h"

#include <csignal>

namespace zonkball {

namespace {

// Gives SIGPIPE a handler, so that the failed write returns to its caller.
void onBrokenPipe(int) {}

}  // namespace

void surviveClosedPipes() {
    struct sigaction action {};
    action.sa_handler = onBrokenPipe;
    sigemptyset(&action.sa_mask);
    // Calls the signal interrupts are restarted where possible.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGPIPE, &action, nullptr);
}

}  // namespace zonkball
