// SPDX-License-Identifier: GPL-3.0-or-later
// The replay's output: the board's state after a tick, as one compact JSON
// object on one line (docs/REPLAY.md lists the keys).
#pragma once

#include <string>
#include <vector>

#include "base/Module.h"
#include "board/Board.h"

namespace zonkball {

// The line, with its newline; `cues` are the wave files the tick played.
std::string stateLine(const Board& board, const ModuleState& module, const std::vector<std::string>& cues);

}  // namespace zonkball
