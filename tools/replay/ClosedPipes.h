// SPDX-License-Identifier: GPL-3.0-or-later
// A write to a closed pipe (`zonkball 2>&1 | true`, `zonkball-replay FILE |
// head`, a terminal that has gone) fails with EPIPE rather than ending the
// program: a message to a closed stderr costs nothing, and a program whose
// output's reader has gone ends as it chooses.
#pragma once

namespace zonkball {

// A handler that does nothing, not SIG_IGN: an ignored signal would stay
// ignored in every program started from this one (System Info's tool).
void surviveClosedPipes();

}  // namespace zonkball
